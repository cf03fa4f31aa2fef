/*
 * Expands a template by walking its parsed elements with a set of variables and writing plain
 * elements to an output list. Each element has its variables filled in first, then its styles,
 * then its children; an include then expands the other file and lays itself over the result. An
 * included file sees its own parameters and the variables common to all files, not those of the
 * file that includes it. Parsed files and styles are kept between calls, while the depth and
 * element counts belong to one call of Expand.
 */
#include "platform/assets/TemplateExpander.h"

#include <algorithm>
#include <pugixml.hpp>

#include "platform/scene/Fields.h"

namespace velmor {
namespace {

// Bounds the nesting within one file as well as the nesting of the expansion, which runs on
// through includes.
constexpr int DeepestNesting = 100;
constexpr int MostElements = 200'000;

/// Turns parsed XML into elements that know their line.
class XmlReader {
public:
    XmlReader(std::string file, const Bytes& bytes) : _file(std::move(file)), _bytes(bytes) {}

    TemplateElement Read() {
        pugi::xml_document document;
        const auto result =
            document.load_buffer(_bytes.data(), _bytes.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!result) ElementAt(result.offset).Fail(result.description());
        return Convert(document.document_element(), 0);
    }

private:
    /// Offsets only grow, so the lines are counted once.
    TemplateElement ElementAt(std::ptrdiff_t offset) {
        for (; _counted < std::min(offset, std::ssize(_bytes)); ++_counted) _line += _bytes[_counted] == '\n';
        return {.file = _file, .line = _line};
    }

    TemplateElement Convert(pugi::xml_node xml, int depth) {
        // Taken before the children are converted, which keeps the offsets growing.
        TemplateElement element = ElementAt(xml.offset_debug());
        if (depth > DeepestNesting) element.Fail("nested too deeply");
        element.tag = xml.name();
        element.text = xml.text().get();
        for (const auto& attribute : xml.attributes())
            element.attributes.emplace_back(attribute.name(), attribute.value());
        for (const auto& child : xml.children()) {
            if (child.type() == pugi::node_element) element.children.push_back(Convert(child, depth + 1));
        }
        return element;
    }

    std::string _file;
    const Bytes& _bytes;
    std::ptrdiff_t _counted = 0;
    int _line = 1;
};

std::optional<std::string> TakeAttribute(TemplateElement& element, std::string_view name) {
    const std::string* found = element.Find(name);
    if (!found) return std::nullopt;
    // Copied first, because the erasure destroys the string that was found.
    std::string value = *found;
    std::erase_if(element.attributes, [&](const auto& attribute) { return attribute.first == name; });
    return value;
}

int WholeNumber(const TemplateElement& element, const std::string& attribute) {
    int number = 0;
    if (const std::string* text = element.Find(attribute)) ParseField(number, element.Leaf(attribute, *text));
    return number;
}

// Each step takes the first child node of that name. The tree is already expanded, so a path can
// also lead into nodes that came from nested includes.
TemplateElement& Descendant(TemplateElement& root, const std::string& path, const TemplateElement& requester) {
    TemplateElement* node = &root;
    for (const std::string& name : SplitList(path, '/')) {
        const auto child = std::ranges::find_if(node->children, [&](const TemplateElement& candidate) {
            return candidate.tag == "Node" && candidate.Find("name") && *candidate.Find("name") == name;
        });
        if (child == node->children.end()) requester.Fail("the included template has no node \"" + path + "\"");
        node = &*child;
    }
    return *node;
}

/// Lays what an <Include> or <Edit> says over what was included.
void Overlay(TemplateElement& base, TemplateElement changes) {
    for (auto& [name, value] : changes.attributes) base.Set(name, std::move(value));
    // Later errors then point to the place that changed the element, not to the included file.
    if (!changes.attributes.empty()) std::tie(base.file, base.line) = std::tie(changes.file, changes.line);

    const std::ptrdiff_t included = std::ssize(base.children);
    for (TemplateElement& change : changes.children) {
        if (change.tag == "Edit") {
            TemplateElement& target = Descendant(base, change.Get("path"), change);
            TakeAttribute(change, "path");
            Overlay(target, std::move(change));
            continue;
        }
        // Worked out anew for each change, since adding a child can move the others. Only children
        // that were there before are matched, so two new components of one type stay two.
        const auto end = base.children.begin() + included;
        const auto same = std::ranges::find(base.children.begin(), end, change.tag, &TemplateElement::tag);
        // A component of a type that the node already has changes the first such component; nodes
        // are always added, and only <Edit> reaches an existing one.
        if (base.tag == "Node" && change.tag != "Node" && same != end) {
            Overlay(*same, std::move(change));
        } else {
            base.children.push_back(std::move(change));
        }
    }
}

}  // namespace

TemplateExpander::TemplateExpander(const AssetSource& source, Variables given)
    : _source(source), _everywhere(std::move(given)) {
    if (_source.Read(VariablesFile, 0)) {
        const TemplateElement& file = Parsed(VariablesFile, {.file = VariablesFile});
        if (file.tag != "Params") file.Fail("holds one <Params> element");
        // Keeps an existing entry, so the variables given to the constructor win over the file's.
        for (const auto& [name, value] : file.attributes) _everywhere.emplace(name, value);
    }
    for (const std::string& file : _source.List("Styles")) {
        for (TemplateElement style : Parsed(file, {.file = file}).children) {
            const std::string name = style.Get("name");
            TakeAttribute(style, "name");
            // Looks only among the styles read so far, so a style can build on those before it.
            // Its own "use" is resolved here, and an element that uses it needs no further search.
            ApplyStyles(style);
            if (!_styles.emplace(name, style).second) style.Fail("there is a style \"" + name + "\" already");
        }
    }
}

TemplateElement TemplateExpander::Expand(const std::string& file) {
    // An error skips the decrement of the depth, so both counts must start afresh here.
    _depth = _elementCount = 0;
    return ExpandRoot(Parsed(file, {.file = file}), {});
}

const TemplateElement& TemplateExpander::Parsed(const std::string& file, const TemplateElement& requester) {
    if (const auto known = _files.find(file); known != _files.end()) return known->second;
    const auto bytes = _source.Read(file);
    if (!bytes) requester.Fail("there is no file \"" + file + "\"");
    // References into a map survive later insertions, so a caller may hold one file's root while
    // its includes add others.
    return _files.emplace(file, XmlReader(file, *bytes).Read()).first->second;
}

TemplateElement TemplateExpander::ExpandRoot(const TemplateElement& root, Variables variables) {
    for (const TemplateElement& params : root.children) {
        if (params.tag != "Params") continue;
        // An argument passed in stays, and a default may use the parameters before it: with
        // size="40" half="${size/2}", an include that gives size="60" gets a half of 30.
        for (const auto& [name, value] : params.attributes)
            variables.emplace(name, Substitute(value, variables, params, _everywhere));
    }
    Elements output;
    ExpandInto(output, root, variables);
    // A root dropped by its "if" leaves none, and a root <Repeat> may leave several.
    if (output.size() != 1) root.Fail("a file holds exactly one element");
    return std::move(output.front());
}

void TemplateExpander::ExpandInto(Elements& output, const TemplateElement& element, const Variables& variables) {
    if (element.tag == "Params" || element.tag == "With") return;
    if (++_elementCount > MostElements) element.Fail("the template is too large");
    if (++_depth > DeepestNesting) element.Fail("nested too deeply; does a file include itself?");

    if (element.tag == "Repeat") {
        ExpandRepeat(output, element, variables);
    } else if (TemplateElement result = Substituted(element, variables); TakeAttribute(result, "if") != "false") {
        ApplyStyles(result);
        for (const TemplateElement& child : element.children) ExpandInto(result.children, child, variables);
        output.push_back(result.tag == "Include" ? ExpandInclude(std::move(result)) : std::move(result));
    }
    --_depth;
}

void TemplateExpander::ExpandRepeat(Elements& output, const TemplateElement& repeat, const Variables& variables) {
    const TemplateElement header = Substituted(repeat, variables);
    std::vector<const TemplateElement*> rows;
    for (const TemplateElement& child : repeat.children) {
        if (child.tag == "With") rows.push_back(&child);
    }
    // With a count as well, the rows are taken in turn, from the first again after the last.
    const int count = rows.empty() || header.Find("count") ? WholeNumber(header, "count") : SizeOf(rows);
    if (rows.empty() && !header.Find("count")) header.Fail("<Repeat> needs a count or <With> rows");
    // Rounds count as elements too, so a huge count fails before the loop even if its body is
    // empty. The clamp keeps the sum within an int.
    if ((_elementCount += std::clamp(count, 0, MostElements)) > MostElements) header.Fail("the template is too large");

    const std::string counter = header.Find("var") ? header.Get("var") : "i";
    for (int i = 0; i < count; ++i) {
        Variables inner = variables;
        // Set before the row is filled in, so a row can use the counter and may also replace it.
        // With from="3" and count="2" it is 3, then 4.
        inner[counter] = std::to_string(std::int64_t{WholeNumber(header, "from")} + i);
        if (!rows.empty()) {
            for (const auto& [name, value] : Substituted(*rows[i % rows.size()], inner).attributes) inner[name] = value;
        }
        for (const TemplateElement& child : repeat.children) ExpandInto(output, child, inner);
    }
}

TemplateElement TemplateExpander::ExpandInclude(TemplateElement include) {
    const TemplateElement& root = Parsed(include.Get("src") + ".xml", include);
    TakeAttribute(include, "src");

    Variables arguments;
    for (const TemplateElement& params : root.children) {
        if (params.tag != "Params") continue;
        for (const auto& [name, fallback] : params.attributes) {
            // Declared parameters are taken out of the include, and what is left overwrites the
            // attributes of the included root. If "size" is declared, it only fills in ${size} and
            // does not resize the root.
            if (auto value = TakeAttribute(include, name)) arguments[name] = std::move(*value);
        }
    }
    TemplateElement result = ExpandRoot(root, std::move(arguments));
    Overlay(result, std::move(include));
    return result;
}

TemplateElement TemplateExpander::Substituted(const TemplateElement& element, const Variables& variables) const {
    TemplateElement result = element.Leaf(element.tag, Substitute(element.text, variables, element, _everywhere));
    for (const auto& [name, value] : element.attributes) {
        result.attributes.emplace_back(name, Substitute(value, variables, element, _everywhere));
    }
    return result;
}

void TemplateExpander::ApplyStyles(TemplateElement& element) const {
    // Written attributes win over styles, and later styles over earlier ones.
    const auto names = SplitList(TakeAttribute(element, "use").value_or(""), ' ');
    // Goes from the last style to the first and adds only what is missing. With use="a b", where a
    // has size 10 and b has 20, the element gets 20, unless it has a size of its own.
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        const auto style = _styles.find(*name);
        if (style == _styles.end()) element.Fail("there is no style \"" + *name + "\"");
        for (const auto& attribute : style->second.attributes) {
            if (!element.Find(attribute.first)) element.attributes.push_back(attribute);
        }
    }
}

}  // namespace velmor
