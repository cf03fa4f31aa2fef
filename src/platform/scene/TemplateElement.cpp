/*
 * Looks up and edits the attributes of a template element, and turns them into leaf elements so
 * that a reader can treat attributes and child elements alike. Lookups scan the list in order, and
 * a missing attribute ends in `Fail`, which puts the file and line before the problem.
 */
#include "platform/scene/TemplateElement.h"

#include <fmt/core.h>

#include <algorithm>

#include "shared/text/StringHelper.h"

namespace velmor {

// The pointer leads into `attributes`, so it must not be kept across a `Set`.
const std::string* TemplateElement::Find(std::string_view attribute) const {
    for (const auto& [name, value] : attributes) {
        if (name == attribute) return &value;
    }
    return nullptr;
}

const std::string& TemplateElement::Get(std::string_view attribute) const {
    const std::string* value = Find(attribute);
    if (!value) Fail(fmt::format("<{}> needs \"{}\"", tag, attribute));
    return *value;
}

void TemplateElement::Set(const std::string& attribute, std::string value) {
    // Erasing first keeps the name unique, but a replaced attribute moves to the end, and so also
    // in `Members`.
    std::erase_if(attributes, [&](const auto& old) { return old.first == attribute; });
    attributes.emplace_back(attribute, std::move(value));
}

TemplateElement TemplateElement::Leaf(std::string name, std::string value) const {
    return {.tag = std::move(name), .text = std::move(value), .file = file, .line = line};
}

std::vector<TemplateElement> TemplateElement::Members() const {
    std::vector<TemplateElement> members;
    for (const auto& [name, value] : attributes) members.push_back(Leaf(name, value));
    members.insert(members.end(), children.begin(), children.end());
    return members;
}

void TemplateElement::Fail(std::string_view problem) const {
    throw TemplateError(fmt::format("{}:{}: {}", file, line, problem));
}

std::vector<std::string> SplitList(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    if (StringHelper::Trim(text).empty()) return pieces;
    // With `<=`, a separator at the end still yields an empty last piece: "a,b," has size 4, so a
    // third round starts at 4, adds "" and leaves with start at 5.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        pieces.emplace_back(StringHelper::Trim(text.substr(start, end - start)));
        start = end + 1;
    }
    return pieces;
}

}  // namespace velmor
