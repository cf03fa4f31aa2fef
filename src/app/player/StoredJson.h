#pragma once

#include <functional>
#include <string>

#include "framework/storage/AccountDataManager.h"
#include "framework/storage/StoredValue.h"
#include "shared/json/JsonHelper.h"

namespace velmor {

/// Reads the JSON that an account has stored. Text that cannot be decoded is taken from the backup copy where that
/// holds a version that can be; otherwise the value begins anew. Either way the damaged text is copied to a key ending
/// in ".damaged", so that what takes its place does not wipe it out.
///
/// The game stores a record with all its members, never as an empty text or null; so these, and an object that names
/// none of the record's members, are damage too, and only a missing key is a new record. (A list or a table may be
/// stored as an empty text, which stands for an empty one.)
class StoredJson {
public:
    /// A new `T` when neither the account store nor its backup copy has anything usable under the key.
    template <class T>
    static T Read(const std::string& key) {
        T value{};
        StoredValue::ReadText(key, [&value](const std::string& text) { value = DecodeWhole<T>(text); });
        return value;
    }

    /// The value that the backup copy holds under the key, where it differs from the file's and can be decoded.
    template <class T>
    static std::optional<T> ReadBackup(const std::string& key) {
        const std::optional<std::string> text = AccountDataManager::GetBackupString(key);
        return text ? Attempt<T>(*text, DecodeWhole<T>).value : std::nullopt;
    }

    /// For JSON kept inside another value. `backup` gives the same text as the backup copy holds it, if it can, which
    /// is taken where `text` cannot be decoded. `name` begins the key under which damaged text is kept.
    template <class T>
    static T Decode(const std::string& text, const std::string& name,
                    const std::function<std::optional<std::string>()>& backup = {}) {
        const Decoded<T> decoded = Attempt<T>(text, JsonHelper::DecodeJosn<T>);
        if (decoded.value) return *decoded.value;
        const std::optional<std::string> backupText = backup ? backup() : std::nullopt;
        if (backupText) {
            if (std::optional<T> restored = Attempt<T>(*backupText, JsonHelper::DecodeJosn<T>).value) {
                StoredValue::TakeFromBackup(name, text, decoded.error);
                return *std::move(restored);
            }
        }
        StoredValue::BeginAnew(name, text, backupText, decoded.error);
        return T{};
    }

    /// Whether a value has begun anew since the last call because no readable version of it was left.
    static bool TakeStartedAfresh() { return StoredValue::TakeStartedAfresh(); }

private:
    template <class T>
    struct Decoded {
        std::optional<T> value;
        std::string error;  // why there is no value
    };

    template <class T, class Decoder>
    static Decoded<T> Attempt(const std::string& text, const Decoder& decode) {
        try {
            return {decode(text), ""};
        } catch (const std::exception& error) {
            return {std::nullopt, error.what()};
        }
    }

    template <class T>
    static T DecodeWhole(const std::string& text) {
        const Any json = JsonText::Parse(text);
        if constexpr (DescribedRecord<T>) {
            if (!json.HasValue()) throw JsonError("no record is stored");
            const T blank{};
            bool namesAMember = false;
            ForEachField(blank, [&](std::string_view name, const auto&) {
                namesAMember = namesAMember || JsonMapping::FindMember(json, name);
            });
            if (!namesAMember) throw JsonError("none of the record's members is stored");
        }
        return JsonHelper::FromValue<T>(json);
    }
};

}  // namespace velmor
