#pragma once

#include <optional>
#include <utility>

#include "shared/json/JsonText.h"
#include "shared/time/DateTime.h"

namespace velmor {

/// Between typed values and the untyped ones of `JsonText`: numbers, texts, dates, enumerations, described records,
/// and optionals, shared pointers, lists, sets and maps of those. Use it through `JsonHelper`.
class JsonMapping {
public:
    template <class T>
    static Any Write(const T& value) {
        if constexpr (std::is_same_v<T, Any> || std::is_same_v<T, bool> || std::is_floating_point_v<T> ||
                      std::is_same_v<T, DateTime>) {
            return value;
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            return static_cast<std::int64_t>(value);
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            return std::string(value);
        } else if constexpr (DescribedRecord<T>) {
            AnyMap members;
            ForEachField(value,
                         [&](std::string_view name, const auto& field) { members[std::string(name)] = Write(field); });
            return members;
        } else if constexpr (requires { *value; }) {
            return value ? Write(*value) : Any();
        } else if constexpr (requires { typename T::mapped_type; }) {
            AnyMap members;
            for (const auto& [key, member] : value) members[Any(key).ToString()] = Write(member);
            return members;
        } else {
            AnyList items;
            for (const typename T::value_type& item : value) items.push_back(Write(item));
            return items;
        }
    }

    /// A record keeps the fields that `json` does not name; anything else is replaced. Null empties a text, a
    /// container, an optional or a pointer, leaves a record as it is, and is an error for a number or a date.
    template <class T>
    static void Read(const Any& json, T& value) {
        if constexpr (std::is_same_v<T, Any>) {
            value = json;
        } else if constexpr (std::is_enum_v<T>) {
            value = ReadEnum<T>(json);
        } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            value = ReadInteger<T>(json);
        } else if constexpr (requires { ReadScalar(json, value); }) {
            ReadScalar(json, value);
        } else if constexpr (DescribedRecord<T>) {
            ForEachField(value, [&](std::string_view name, auto& field) {
                if (const Any* member = FindMember(json, name)) Read(*member, field);
            });
        } else if constexpr (IsSharedPtr<T>) {
            value = json.HasValue() ? std::make_shared<typename T::element_type>() : nullptr;
            if (value) Read(json, *value);
        } else if constexpr (requires { value.has_value(); }) {
            value.reset();
            if (json.HasValue()) Read(json, value.emplace());
        } else if constexpr (requires { typename T::mapped_type; }) {
            value.clear();
            for (const auto& [key, member] : Members(json)) Read(member, value[ReadNew<typename T::key_type>(key)]);
        } else if constexpr (requires { value.clear(); }) {
            value.clear();
            for (const Any& item : Items(json)) value.insert(value.end(), ReadNew<typename T::value_type>(item));
        } else {
            int index = 0;
            for (const Any& item : Items(json)) Read(item, At(value, index++));
        }
    }

    /// The member of exactly that name, else one that differs only in case, else null.
    static const Any* FindMember(const Any& json, std::string_view name);

private:
    template <class T>
    static T ReadNew(const Any& json) {
        T value = T();
        Read(json, value);
        return value;
    }

    template <class T>
    static T ReadInteger(const Any& json) {
        std::int64_t number = 0;
        ReadScalar(json, number);
        if (!std::in_range<T>(number)) ThrowMismatch(json, "a number in range");
        return static_cast<T>(number);
    }

    template <class E>
    static E ReadEnum(const Any& json) {
        if constexpr (DescribedEnum<E>) {
            if (const auto member = EnumFromName<E>(json.ToString())) return *member;
        }
        return static_cast<E>(ReadInteger<std::underlying_type_t<E>>(json));
    }

    static void ReadScalar(const Any& json, bool& value);
    static void ReadScalar(const Any& json, std::int64_t& value);
    static void ReadScalar(const Any& json, float& value);
    static void ReadScalar(const Any& json, double& value);
    static void ReadScalar(const Any& json, std::string& value);
    static void ReadScalar(const Any& json, DateTime& value);
    static const AnyMap& Members(const Any& json);
    static const AnyList& Items(const Any& json);
    [[noreturn]] static void ThrowMismatch(const Any& json, std::string_view wanted);
};

}  // namespace velmor
