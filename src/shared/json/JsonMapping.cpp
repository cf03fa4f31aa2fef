/*
 * Turns untyped leaf values into typed ones and opens up untyped objects and arrays for the
 * recursive `Read` in the header. A value that does not fit ends in a `JsonError`.
 */
#include "shared/json/JsonMapping.h"

#include "shared/collections/Convert.h"
#include "shared/core/Errors.h"
#include "shared/text/StringHelper.h"

namespace velmor {
namespace {

// Runs a `Convert` function and turns a standard exception from it into a `JsonError`, so that
// callers have one type to catch.
template <class T>
T Converted(const Any& json, T (*convert)(const Any&)) {
    if (!json.HasValue()) Throw<JsonError>("expected a number or a flag, found null");
    try {
        return convert(json);
    } catch (const std::exception& error) {
        Throw<JsonError>(error.what());
    }
}

}  // namespace

const Any* JsonMapping::FindMember(const Any& json, std::string_view name) {
    // The search goes on after a match in another case, since the exact one may follow: among "ID"
    // and "id", "id" finds the second. If several differ only in case, the last one visited stays.
    const Any* inOtherCase = nullptr;
    for (const auto& [key, member] : Members(json)) {
        if (key == name) return &member;
        if (StringHelper::EqualsIgnoreCase(key, name)) inOtherCase = &member;
    }
    return inOtherCase;
}

void JsonMapping::ReadScalar(const Any& json, bool& value) {
    value = Converted(json, Convert::ToBool);
}

void JsonMapping::ReadScalar(const Any& json, std::int64_t& value) {
    value = Converted(json, Convert::ToLong);
}

void JsonMapping::ReadScalar(const Any& json, float& value) {
    value = Converted(json, Convert::ToFloat);
}

void JsonMapping::ReadScalar(const Any& json, double& value) {
    value = Converted(json, Convert::ToDouble);
}

void JsonMapping::ReadScalar(const Any& json, std::string& value) {
    // Other scalars are taken by their text, so the number 5 reads as "5".
    if (json.Is<AnyMap>() || json.Is<AnyList>()) ThrowMismatch(json, "a text");
    value = json.ToString();
}

void JsonMapping::ReadScalar(const Any& json, DateTime& value) {
    // Parsed JSON holds dates as texts; a `DateTime` is found only in values built in code.
    const auto time = json.Is<DateTime>() ? json.As<DateTime>() : DateTime::TryParse(json.ToString());
    if (!time) ThrowMismatch(json, "a date");
    value = *time;
}

const AnyMap& JsonMapping::Members(const Any& json) {
    // Static, because a reference to it is returned. Null thus reads as an object without members.
    static const AnyMap none;
    if (!json.HasValue()) return none;
    if (!json.Is<AnyMap>()) ThrowMismatch(json, "an object");
    return *json.Peek<AnyMap>();
}

const AnyList& JsonMapping::Items(const Any& json) {
    static const AnyList none;
    if (!json.HasValue()) return none;
    if (!json.Is<AnyList>()) ThrowMismatch(json, "an array");
    return *json.Peek<AnyList>();
}

void JsonMapping::ThrowMismatch(const Any& json, std::string_view wanted) {
    constexpr std::size_t ShownLength = 40;
    Throw<JsonError>(fmt::format("expected {}, found {}", wanted, JsonText::Write(json).substr(0, ShownLength)));
}

}  // namespace velmor
