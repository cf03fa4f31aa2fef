#pragma once

#include "shared/core/Bytes.h"
#include "shared/json/JsonMapping.h"
#include "shared/text/StringHelper.h"

namespace velmor {

struct RuntimeType;

/// The one way in and out of JSON, for every type that `JsonMapping` lists. Bad text throws `JsonError`.
/// Enumerations are written as numbers, map keys as texts, absent values as null, fields in their described order.
class JsonHelper {
public:
    /// "" when `src` itself is absent.
    template <class T>
    static std::string ToJson(const T& src) {
        const Any value = ToValue(src);
        return value.HasValue() ? JsonText::Write(value) : "";
    }

    /// "" and "null" give `T()`: ask for an `optional` or a `shared_ptr` to tell them from an empty record.
    /// `Any`, `AnyMap` and `AnyList` read untyped. A record's `EndInit()`, if it has one, runs before it is returned.
    template <class T>
    static T DecodeJosn(std::string_view json) {
        return FromValue<T>(JsonText::Parse(json));
    }

    template <class T>
    static T FromBytes(ByteView datas) {
        return DecodeJosn<T>(StringHelper::Utf8ToString(datas));
    }

    /// For a type that is known only at run time. "" and "null" give none.
    static Any DecodeJosn(std::string_view json, const RuntimeType& type);
    static Any FromBytes(const RuntimeType& type, ByteView datas);

    /// Sets the fields that the text names, and gives their names.
    template <DescribedRecord T>
    static std::vector<std::string> PopulateObject(std::string_view json, T& target) {
        const Any value = JsonText::Parse(json);
        JsonMapping::Read(value, target);
        std::vector<std::string> present;
        ForEachField(target, [&](std::string_view name, const auto&) {
            if (JsonMapping::FindMember(value, name)) present.emplace_back(name);
        });
        return present;
    }

    /// A copy that shares nothing with the original.
    template <class T>
    static T Clone(const T& t) {
        return DecodeJosn<T>(ToJson(t));
    }

    /// The untyped form, which is how a record or an enumeration goes into an `AnyMap` that will be written.
    template <class T>
    static Any ToValue(const T& src) {
        return JsonMapping::Write(src);
    }

    template <class T>
    static T FromValue(const Any& value) {
        T result = T();
        if (!value.HasValue()) return result;
        JsonMapping::Read(value, result);
        if constexpr (requires { result.EndInit(); }) result.EndInit();
        if constexpr (requires { result->EndInit(); }) result->EndInit();
        return result;
    }
};

}  // namespace velmor
