#pragma once

#include <map>

#include "platform/assets/AssetSource.h"
#include "platform/assets/Substitution.h"
#include "platform/scene/TemplateElement.h"

namespace velmor {

/// Reads an XML file and works out its includes, repeats, parameters and styles, leaving plain elements.
/// content/README.md describes the format. Every mistake is a `TemplateError`.
class TemplateExpander {
public:
    /// The styles are those of all files below "Styles/". Every file sees the variables of the `<Params>` in
    /// "Shared/Variables.xml", when the source has one, and those given.
    explicit TemplateExpander(const AssetSource& source, Variables given = {});

    /// The file whose variables every file sees, such as what the content build learns from the tables.
    static constexpr char VariablesFile[] = "Shared/Variables.xml";

    TemplateElement Expand(const std::string& file);

private:
    using Elements = std::vector<TemplateElement>;

    const TemplateElement& Parsed(const std::string& file, const TemplateElement& requester);
    TemplateElement ExpandRoot(const TemplateElement& root, Variables variables);
    void ExpandInto(Elements& output, const TemplateElement& element, const Variables& variables);
    void ExpandRepeat(Elements& output, const TemplateElement& repeat, const Variables& variables);
    TemplateElement ExpandInclude(TemplateElement include);
    void ApplyStyles(TemplateElement& element) const;
    /// The element without its children, with its variables filled in.
    TemplateElement Substituted(const TemplateElement& element, const Variables& variables) const;

    const AssetSource& _source;
    std::map<std::string, TemplateElement> _files;
    std::map<std::string, TemplateElement> _styles;
    Variables _everywhere;
    int _depth = 0;
    int _elementCount = 0;
};

}  // namespace velmor
