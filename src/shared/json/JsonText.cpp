/*
 * Goes between JSON text and untyped values by way of an nlohmann document that keeps the order of
 * members. `Parse` builds the document and `ToUntyped` walks it; `Write` goes the opposite way
 * through `FromUntyped`. Both walks recurse once per level of nesting.
 */
#include "shared/json/JsonText.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "shared/core/Errors.h"
#include "shared/text/StringHelper.h"
#include "shared/time/DateTime.h"

namespace velmor {
namespace {

using Json = nlohmann::ordered_json;

/// Keeps a hostile text from exhausting the stack.
constexpr int MaxDepth = 64;

Any ToUntyped(const Json& json) {
    if (json.is_object()) {
        AnyMap members;
        for (auto each = json.begin(); each != json.end(); ++each) members[each.key()] = ToUntyped(each.value());
        return members;
    }
    if (json.is_array()) {
        AnyList items;
        for (const Json& item : json) items.push_back(ToUntyped(item));
        return items;
    }
    if (json.is_string()) return json.get<std::string>();
    if (json.is_boolean()) return json.get<bool>();
    // 9223372036854775807 still fits and stays whole, while 9223372036854775808 becomes a
    // `double`, which may round numbers of that size.
    const bool tooLarge = json.is_number_unsigned() && !std::in_range<std::int64_t>(json.get<std::uint64_t>());
    if (json.is_number_float() || tooLarge) return json.get<double>();
    if (json.is_number()) return json.get<std::int64_t>();
    return {};
}

/// JSON has no numbers for these, so they are written as texts, which read back.
Json FromReal(double number) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    return number;
}

// Tries the types in turn and stops at the first that `value` holds. The `true` after the comma
// makes a taken value count whatever it is, 0 and false included.
template <class... Types>
bool TakeAsItIs(const Any& value, Json& json) {
    return ((value.Peek<Types>() && (json = *value.Peek<Types>(), true)) || ...);
}

Json FromUntyped(const Any& value) {
    // Starts as JSON null, which is what an absent value leaves.
    Json json;
    if (const auto* members = value.Peek<AnyMap>()) {
        // Set up front, so that an empty map gives {} and not null; the list below does the same
        // for [].
        json = Json::object();
        for (const auto& [name, member] : *members) json[name] = FromUntyped(member);
    } else if (const auto* items = value.Peek<AnyList>()) {
        json = Json::array();
        for (const Any& item : *items) json.push_back(FromUntyped(item));
    } else if (value.Is<float>()) {
        // Through its shortest text, or 0.1f would be written as 0.10000000149011612.
        json = FromReal(StringHelper::ToDouble(value.ToString()));
    } else if (value.Is<double>()) {
        json = FromReal(value.As<double>());
    } else if (value.Is<DateTime>()) {
        json = value.As<DateTime>().ToIsoString();
    } else if (value.HasValue() && !TakeAsItIs<std::string, std::int64_t, bool, int, unsigned, std::vector<int>,
                                               std::vector<std::int64_t>, std::vector<std::string>>(value, json)) {
        Throw<JsonError>("an untyped " + value.FullTypeName() + " has no JSON form");
    }
    return json;
}

}  // namespace

Any JsonText::Parse(std::string_view json) {
    // The library would reject blank text, so it is caught here and gives the same as "null".
    if (StringHelper::Trim(json).empty()) return {};
    // Called while the library parses, so too deep a text is stopped before `ToUntyped` recurses
    // through it. Returning true keeps the parsed element.
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > MaxDepth) Throw<JsonError>("the JSON text is nested too deeply");
        return true;
    };
    try {
        return ToUntyped(Json::parse(json, limitDepth));
    } catch (const Json::exception& error) {
        Throw<JsonError>(error.what());
    }
}

std::string JsonText::Write(const Any& value) {
    // -1 writes everything on one line, false leaves non-ASCII characters unescaped, and `replace`
    // puts U+FFFD for invalid UTF-8 where the default would throw.
    return FromUntyped(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace velmor
