/*
 * Replaces each "${...}" in a text by a variable's value or the result of a calculation.
 * `Substitute` cuts out the expressions, `ValueOf` first tries each as a variable's name, and
 * `Arithmetic` works out the others by recursive descent. What cannot be worked out is reported
 * through the template element at hand.
 */
#include "platform/assets/Substitution.h"

#include <fmt/core.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>

namespace velmor {
namespace {

// The nearer scope hides `everywhere`.
const std::string* Find(std::string_view name, const Variables& variables, const Variables& everywhere) {
    for (const Variables* scope : {&variables, &everywhere}) {
        if (const auto variable = scope->find(name); variable != scope->end()) return &variable->second;
    }
    return nullptr;
}

// Each level removes from `_rest` what it has read. `Sum` calls `Product`, which calls `Factor`,
// so products bind tighter. The loops group equal signs from the left: 10-4-3 is 6-3 = 3.
class Arithmetic {
public:
    Arithmetic(std::string_view text, const Variables& variables, const Variables& everywhere,
               const TemplateElement& where)
        : _text(text), _rest(text), _variables(variables), _everywhere(everywhere), _where(where) {}

    double Evaluate() {
        constexpr std::size_t longest = 400;  // bounds the recursion
        if (_text.size() > longest) Fail();
        const double value = Sum();
        // Leftover text, as in "2 3", is an error, and so is a result that is not finite, such as
        // that of 1/0.
        if (!_rest.empty() || !std::isfinite(value)) Fail();
        return value;
    }

private:
    double Sum() {
        double value = Product();
        while (const char sign = TakeOneOf("+-")) value += sign == '+' ? Product() : -Product();
        return value;
    }

    double Product() {
        double value = Factor();
        while (const char sign = TakeOneOf("*/%")) {
            const double other = Factor();
            value = sign == '*' ? value * other : sign == '/' ? value / other : std::fmod(value, other);
        }
        return value;
    }

    double Factor() {
        // A minus or a function takes just the next factor: "floor 7/2" is 7/2 = 3.5, while
        // "floor(7/2)" is 3.
        if (TakeOneOf("-")) return -Factor();
        if (TakeOneOf("(")) {
            const double value = Sum();
            if (!TakeOneOf(")")) Fail();
            return value;
        }
        const std::string_view word = TakeWord();
        // Variables come before functions, and here their values must be plain numbers, since they
        // are not evaluated.
        if (const std::string* variable = Find(word, _variables, _everywhere)) return Number(*variable);
        if (word == "floor") return std::floor(Factor());
        if (word == "abs") return std::abs(Factor());
        if (word == "sin") return std::sin(Factor() * std::numbers::pi / 180);
        if (word == "cos") return std::cos(Factor() * std::numbers::pi / 180);
        return Number(word);
    }

    double Number(std::string_view word) const {
        double value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // The whole word must be used up, so "12px" and an empty word fail.
        if (error != std::errc{} || end != word.data() + word.size()) Fail();
        return value;
    }

    // Returns 0 when none of the signs follows, which ends the callers' loops. Spaces are skipped
    // even then, so `TakeWord` starts at the word.
    char TakeOneOf(std::string_view signs) {
        while (_rest.starts_with(' ')) _rest.remove_prefix(1);
        if (_rest.empty() || signs.find(_rest.front()) == std::string_view::npos) return 0;
        const char sign = _rest.front();
        _rest.remove_prefix(1);
        return sign;
    }

    std::string_view TakeWord() {
        // A "-" ends a word, so a name with a hyphen is found only by `ValueOf`, when it is the
        // whole expression.
        const std::string_view word = _rest.substr(0, _rest.find_first_of(" +-*/%()"));
        _rest.remove_prefix(word.size());
        return word;
    }

    [[noreturn]] void Fail() const { _where.Fail(fmt::format("cannot work out ${{{}}}", _text)); }

    std::string_view _text;
    std::string_view _rest;
    const Variables& _variables;
    const Variables& _everywhere;
    const TemplateElement& _where;
};

std::string ValueOf(std::string_view expression, const Variables& variables, const Variables& everywhere,
                    const TemplateElement& where) {
    // An exact name gives the text as it stands, so values that are no numbers can be inserted
    // too.
    if (const std::string* variable = Find(expression, variables, everywhere)) return *variable;
    const double value = Arithmetic(expression, variables, everywhere, where).Evaluate();
    // Rounded to four decimals: 2/3 gives 0.6667.
    return fmt::format("{}", std::round(value * 1e4) / 1e4 + 0.0);  // adding zero turns -0 into 0
}

}  // namespace

std::string Substitute(std::string_view text, const Variables& variables, const TemplateElement& where,
                       const Variables& everywhere) {
    std::string result;
    for (auto open = text.find("${"); open != std::string_view::npos; open = text.find("${")) {
        const auto close = text.find('}', open);
        if (close == std::string_view::npos) where.Fail("\"${\" is never closed");
        result.append(text.substr(0, open))
            .append(ValueOf(text.substr(open + 2, close - open - 2), variables, everywhere, where));
        // Only the rest of the given text is searched, so a "${" inside an inserted value stays as
        // it is. In "x${1/2}y", `open` is 1 and `close` is 6: the expression is 3 long, and "y"
        // remains.
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

}  // namespace velmor
