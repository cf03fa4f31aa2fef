#pragma once

#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace velmor {

/// Sets all texts named "Value" and all images named "Icon" below its node at once.
class IconValueCtrl : public Component {
public:
    TEMPLATE_FIELDS(Component, _valueTexts, _iconImages)

    /// The node's own, which is added when it has none.
    static Ref<IconValueCtrl> GetValueButtonCtrl(const Ref<Node>& object);
    /// These do nothing without a node.
    static void SetValue(const Ref<Node>& object, const std::string& text);
    static void SetIcon(const Ref<Node>& object, const SpritePtr& sprite);
    static void SetActiveValue(const Ref<Node>& object, bool active);
    static void SetActiveIcon(const Ref<Node>& object, bool active);

    /// Looks for the texts and the images, unless the template has listed them.
    void Init();
    void SetValue(const std::string& text);
    /// At the sprite's own size.
    void SetIcon(const SpritePtr& sprite);
    void SetActiveValue(bool active);
    void SetActiveIcon(bool active);

private:
    void OnCreate() override { Init(); }

    std::vector<Ref<Text>> _valueTexts;
    std::vector<Ref<Image>> _iconImages;
    bool _isInit = false;
};

}  // namespace velmor
