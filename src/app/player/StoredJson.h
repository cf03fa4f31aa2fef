#pragma once

#include <string>

#include "shared/json/JsonHelper.h"

namespace velmor {

/// Reads the JSON that an account has stored. Text that cannot be decoded is reported and copied to a key ending in
/// ".damaged", so that the defaults that take its place do not wipe it out.
class StoredJson {
public:
    /// A new `T` when the account store has nothing usable under the key.
    template <class T>
    static T Read(const std::string& key) {
        return Decode<T>(TextAt(key), key);
    }

    /// `name` begins the key under which damaged text is kept.
    template <class T>
    static T Decode(const std::string& text, const std::string& name) {
        try {
            return JsonHelper::DecodeJosn<T>(text);
        } catch (const std::exception& error) {
            KeepAside(text, name, error);
            return T{};
        }
    }

private:
    static std::string TextAt(const std::string& key);
    static void KeepAside(const std::string& text, const std::string& name, const std::exception& error);
};

}  // namespace velmor
