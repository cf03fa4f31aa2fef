#pragma once

// How a component's field is read from a template and carried into a deep copy.
// To support a new type, describe it (`DESCRIBE_RECORD`, `DESCRIBE_ENUM`) or declare a `ParseField` beside it.

#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/scene/Color.h"
#include "platform/scene/Geometry.h"
#include "platform/scene/TemplateElement.h"
#include "shared/core/Describe.h"
#include "shared/core/Ref.h"

namespace velmor {

class Node;

/// The nodes that a reference in a template is relative to.
struct FieldScope {
    Node& node;
    Node& root;

    /// Follows "Child/Grandchild", "../Sibling", "." or "/From/The/Root" to the node, or to its first component,
    /// that `fits`. Fails when there is none.
    Object* Resolve(const TemplateElement& source, bool (*fits)(Object&), const std::type_info& wanted) const;
};

/// From the nodes and components of an original to those of its copy.
using CopyMap = std::unordered_map<const Object*, Object*>;

void ParseField(bool& field, const TemplateElement& source);
void ParseField(int& field, const TemplateElement& source);
void ParseField(std::int64_t& field, const TemplateElement& source);
void ParseField(float& field, const TemplateElement& source);
void ParseField(std::string& field, const TemplateElement& source);
/// "x,y", or one number for both.
void ParseField(Vec2& field, const TemplateElement& source);
void ParseField(Vec3& field, const TemplateElement& source);
/// "x,y,width,height".
void ParseField(Rect& field, const TemplateElement& source);
/// "left,top,right,bottom", "sideways,upright", or one number for all.
void ParseField(Edges& field, const TemplateElement& source);
void ParseField(Color& field, const TemplateElement& source);

template <class T>
inline constexpr bool IsVector = false;
template <class T>
inline constexpr bool IsVector<std::vector<T>> = true;
template <class T>
inline constexpr bool IsOptional = false;
template <class T>
inline constexpr bool IsOptional<std::optional<T>> = true;

/// Lists are "a; b; c" or one child element an item; a record's fields are attributes or child elements.
template <class T>
void ReadField(T& field, const TemplateElement& source, const FieldScope& scope) {
    if constexpr (requires { ParseField(field, source); }) {
        ParseField(field, source);
    } else if constexpr (DescribedEnum<T>) {
        const auto value = EnumFromName<T>(source.text);
        if (!value) source.Fail("\"" + source.text + "\" is no " + TypeName(typeid(T)));
        field = *value;
    } else if constexpr (IsRef<T>) {
        using Target = typename T::Target;
        const auto fits = [](Object& object) { return dynamic_cast<Target*>(&object) != nullptr; };
        field = dynamic_cast<Target*>(scope.Resolve(source, fits, typeid(Target)));
    } else if constexpr (IsOptional<T>) {
        ReadField(field.emplace(), source, scope);
    } else if constexpr (IsVector<T>) {
        field.clear();
        for (const auto& item : SplitList(source.text, ';')) {
            ReadField(field.emplace_back(), source.Leaf(source.tag, item), scope);
        }
        for (const auto& item : source.children) ReadField(field.emplace_back(), item, scope);
    } else {
        static_assert(DescribedRecord<T>, "templates cannot express this type");
        for (const TemplateElement& member : source.Members()) {
            bool known = false;
            ForEachField(field, [&](std::string_view name, auto& inner) {
                if (name != member.tag) return;
                ReadField(inner, member, scope);
                known = true;
            });
            if (!known) member.Fail(TypeName(typeid(T)) + " has no field \"" + member.tag + "\"");
        }
    }
}

/// Points the handles that lead into the original at the same place in the copy.
template <class T>
void RemapField(T& field, const CopyMap& copies) {
    if constexpr (IsRef<T>) {
        const auto copy = copies.find(dynamic_cast<const Object*>(field.Get()));
        if (copy != copies.end()) field = dynamic_cast<typename T::Target*>(copy->second);
    } else if constexpr (IsOptional<T>) {
        if (field) RemapField(*field, copies);
    } else if constexpr (IsVector<T>) {
        for (auto& item : field) RemapField(item, copies);
    } else if constexpr (DescribedRecord<T>) {
        ForEachField(field, [&](std::string_view, auto& inner) { RemapField(inner, copies); });
    }
}

}  // namespace velmor
