#pragma once

#include "platform/scene/Fields.h"

namespace velmor {

/// The attribute as a `T`, or `value` when the element lacks it.
template <class T>
T Attribute(const TemplateElement& element, const std::string& name, T value) {
    if (const std::string* text = element.Find(name)) ParseField(value, element.Leaf(name, *text));
    return value;
}

}  // namespace velmor
