/*
 * Turns the text of template elements into field values, and paths into nodes or components.
 * Single numbers go through `ParseNumber`, and comma lists through `ParseNumbers`, which calls it
 * for each piece. Each `ParseField` that can refuse its text does so before assigning, so the
 * field then keeps its old value.
 */
#include "platform/scene/Fields.h"

#include <fmt/core.h>

#include <charconv>

#include "platform/scene/Node.h"

namespace velmor {
namespace {

// Callers go on to use the parsed value straight after their check, so this must not return.
[[noreturn]] void FailAs(const TemplateElement& source, std::string_view expected) {
    source.Fail(fmt::format("{}=\"{}\" should be {}", source.tag, source.text, expected));
}

template <class Number>
Number ParseNumber(std::string_view text, const TemplateElement& source) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Three checks, as `from_chars` accepts a valid beginning: "12px" stops early, as does "1.5"
    // for a whole number. It also parses "inf" and "nan", which only the finite test refuses.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(static_cast<double>(number))) {
        FailAs(source, std::is_integral_v<Number> ? "a whole number" : "made of numbers");
    }
    return number;
}

/// Repeats the numbers given until there are `count`, which must come out even.
std::vector<float> ParseNumbers(const TemplateElement& source, std::size_t count) {
    const auto pieces = SplitList(source.text, ',');
    // The empty test comes first because a remainder by zero is undefined. For a count of 4, one,
    // two or four pieces pass and three fail.
    if (pieces.empty() || count % pieces.size() != 0) FailAs(source, fmt::format("{} numbers", count));
    std::vector<float> numbers;
    for (std::size_t i = 0; i < count; ++i) numbers.push_back(ParseNumber<float>(pieces[i % pieces.size()], source));
    return numbers;
}

}  // namespace

Object* FieldScope::Resolve(const TemplateElement& source, bool (*fits)(Object&), const std::type_info& wanted) const {
    const std::string_view path = source.text;
    // An empty path is no failure: it gives a null reference.
    if (path.empty()) return nullptr;
    const Ref<Node> target = path.starts_with('/') ? root.Find(path.substr(1)) : node.Find(path);
    if (!target) source.Fail(fmt::format("{}: there is no node \"{}\"", source.tag, path));
    // A reference to a node ends here. Otherwise components are tried in order, so a second one of
    // the same type cannot be reached by path.
    if (fits(*target)) return target.Get();
    for (const auto& component : target->Components()) {
        if (fits(*component)) return component.get();
    }
    source.Fail(fmt::format("{}: \"{}\" has no {}", source.tag, path, TypeName(wanted)));
}

void ParseField(bool& field, const TemplateElement& source) {
    // The match is exact: "True" and "1" are refused.
    if (source.text != "true" && source.text != "false") FailAs(source, "true or false");
    field = source.text == "true";
}

void ParseField(int& field, const TemplateElement& source) {
    field = ParseNumber<int>(source.text, source);
}

void ParseField(std::int64_t& field, const TemplateElement& source) {
    field = ParseNumber<std::int64_t>(source.text, source);
}

void ParseField(float& field, const TemplateElement& source) {
    field = ParseNumber<float>(source.text, source);
}

// At -O2, g++ 12 believes that the inlined replace may copy more than any object holds, between overlapping places.
// It cannot: this is a known false alarm of that compiler, which gives one or the other warning.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wstringop-overflow"
#pragma GCC diagnostic ignored "-Wrestrict"
void ParseField(std::string& field, const TemplateElement& source) {
    field = source.text;
    // Replaces a backslash followed by "n" with one newline, so four characters such as a\nb
    // become three. The search resumes at the newline just written, which cannot match again.
    for (auto at = field.find("\\n"); at != std::string::npos; at = field.find("\\n", at)) field.replace(at, 2, "\n");
}
#pragma GCC diagnostic pop

void ParseField(Vec2& field, const TemplateElement& source) {
    const auto n = ParseNumbers(source, 2);
    field = {n[0], n[1]};
}

void ParseField(Vec3& field, const TemplateElement& source) {
    // One number fills all three; two are refused, since 3 does not divide evenly by 2.
    const auto n = ParseNumbers(source, 3);
    field = {n[0], n[1], n[2]};
}

void ParseField(Rect& field, const TemplateElement& source) {
    const auto n = ParseNumbers(source, 4);
    field = {n[0], n[1], n[2], n[3]};
}

void ParseField(Edges& field, const TemplateElement& source) {
    // "10,20" repeats to 10, 20, 10, 20: 10 for left and right, 20 for top and bottom.
    const auto n = ParseNumbers(source, 4);
    field = {n[0], n[1], n[2], n[3]};
}

void ParseField(Color& field, const TemplateElement& source) {
    // Hex digits need their "#": without it "ff0000" is looked up as a name and refused.
    const auto color = Color::Parse(source.text);
    if (!color) FailAs(source, "a colour");
    field = *color;
}

}  // namespace velmor
