#pragma once

#include <array>

#include "platform/scene/Node.h"

namespace velmor {

enum class UIType : std::uint8_t {
    UIRoot,
    Node,
    Image,
    Button,
    Text,
    Toggle,
    Slider,
    InputField,
    ScrollView,
    RawImage,
    Scrollbar,
    Dropdown,
    MultiItem,
    Custom
};
DESCRIBE_ENUM(UIType, "MyUITools.UIType", UIRoot, Node, Image, Button, Text, Toggle, Slider, InputField, ScrollView,
              RawImage, Scrollbar, Dropdown, MultiItem, Custom)

/// Tells a generator of view bindings to expose this node, and how.
class UITypeSign : public Component {
public:
    TEMPLATE_FIELDS(Component, Type, IsAddFunction, BaseClass, NameSpace, ClassName, IsPublic, IsOverride, SavePath,
                    CustomType)

    /// All fields, as hexadecimal text.
    std::string Serialize() const;
    /// Throws on malformed or short text; the fields that were read by then keep their new values.
    void Deserialize(std::string_view data);

    UIType Type = UIType::Node;
    bool IsAddFunction = true;
    std::string BaseClass;
    std::string NameSpace;
    std::string ClassName;
    bool IsPublic = false;
    bool IsOverride = false;
    std::string SavePath;
    std::string CustomType;
};

/// What that generator knows about the kinds of node.
class MUTC {
public:
    /// These get an event handler.
    static constexpr std::array needAddFunTypes{UIType::Button,     UIType::Toggle,     UIType::Slider,
                                                UIType::InputField, UIType::ScrollView, UIType::Scrollbar,
                                                UIType::Dropdown};
    /// These start a class of their own.
    static constexpr std::array needSetBaseClassTypes{UIType::UIRoot, UIType::MultiItem};

    /// A marker that is gone counts for nothing.
    static bool CheckObjIsSignRootObj(const std::vector<Ref<UITypeSign>>& signs);
};

}  // namespace velmor
