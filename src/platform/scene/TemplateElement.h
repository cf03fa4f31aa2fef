#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmor {

/// A mistake in a template. The message begins with the file and line.
struct TemplateError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One XML element of a template, and where it was written.
struct TemplateElement {
    std::string tag;
    std::string text;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<TemplateElement> children;
    std::string file;
    int line = 0;

    const std::string* Find(std::string_view attribute) const;
    /// Fails when the attribute is missing.
    const std::string& Get(std::string_view attribute) const;
    void Set(const std::string& attribute, std::string value);

    /// An element `<name>value</name>` that stands where this one does; attributes are read through these.
    TemplateElement Leaf(std::string name, std::string value) const;
    /// The attributes as leaves, then the child elements.
    std::vector<TemplateElement> Members() const;

    [[noreturn]] void Fail(std::string_view problem) const;
};

/// The pieces between separators, without surrounding blanks; none for a blank text.
std::vector<std::string> SplitList(std::string_view text, char separator);

}  // namespace velmor
