#pragma once

#include <string>

#include "framework/storage/StoredValue.h"
#include "shared/json/JsonHelper.h"

namespace velmor {

/// Reads the JSON that an account has stored. Text that cannot be decoded is taken from the backup copy where that
/// holds a version that can be; otherwise the value begins anew. Either way the damaged text is copied to a key ending
/// in ".damaged", so that what takes its place does not wipe it out.
class StoredJson {
public:
    /// A new `T` when neither the account store nor its backup copy has anything usable under the key.
    template <class T>
    static T Read(const std::string& key) {
        T value{};
        StoredValue::ReadText(key, [&value](const std::string& text) { value = JsonHelper::DecodeJosn<T>(text); });
        return value;
    }

    /// `name` begins the key under which damaged text is kept.
    template <class T>
    static T Decode(const std::string& text, const std::string& name) {
        try {
            return JsonHelper::DecodeJosn<T>(text);
        } catch (const std::exception& error) {
            StoredValue::BeginAnew(name, text, error.what());
            return T{};
        }
    }

    /// Whether a value has begun anew since the last call because no readable version of it was left.
    static bool TakeStartedAfresh() { return StoredValue::TakeStartedAfresh(); }
};

}  // namespace velmor
