#pragma once

#include <fmt/core.h>

#include <functional>
#include <map>
#include <string>

#include "framework/storage/AccountDataManager.h"
#include "framework/storage/StoredValue.h"
#include "shared/core/Errors.h"
#include "shared/json/JsonHelper.h"

namespace velmor {

template <class T>
constexpr bool StoredTable = false;
template <class Key, class Value>
constexpr bool StoredTable<std::map<Key, Value>> = true;

/// Reads the JSON that an account has stored. Text that cannot be decoded is taken from the backup copy where that
/// holds a version that can be; otherwise the value begins anew. Either way the damaged text is copied to a key ending
/// in ".damaged", so that what takes its place does not wipe it out.
///
/// The game stores a record with all its members, never as an empty text or null; so these, and an object that names
/// none of the record's members, are damage too, and only a missing key is a new record. A table is stored as an
/// object, "{}" when it is empty, so an empty text or null is damage there too. (A list may be stored as an empty
/// text, which stands for an empty one.) Nor does it store a member in place of one of the record's own under a name
/// one byte away, as a flipped byte would, which would leave that member at its default.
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
        const Decoded<T> decoded = Attempt<T>(text, DecodeAll<T>);
        if (decoded.value) return *decoded.value;
        const std::optional<std::string> backupText = backup ? backup() : std::nullopt;
        if (backupText) {
            if (std::optional<T> restored = Attempt<T>(*backupText, DecodeAll<T>).value) {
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
        if constexpr (StoredTable<T>) {
            if (!json.HasValue()) Throw<JsonError>("no table is stored");
        }
        if constexpr (DescribedRecord<T>) {
            if (!json.HasValue()) Throw<JsonError>("no record is stored");
            const T blank{};
            bool namesAMember = false;
            ForEachField(blank, [&](std::string_view name, const auto&) {
                namesAMember = namesAMember || JsonMapping::FindMember(json, name);
            });
            if (!namesAMember) Throw<JsonError>("none of the record's members is stored");
        }
        return ReadAll<T>(json);
    }

    template <class T>
    static T DecodeAll(const std::string& text) {
        return ReadAll<T>(JsonText::Parse(text));
    }

    template <class T>
    static T ReadAll(const Any& json) {
        T value = JsonHelper::FromValue<T>(json);
        RequireAllRead(json, JsonMapping::Write(value));
        return value;
    }

    /// Throws where `stored` has a member that `read`, what was made of it, has not, and whose name is one byte away
    /// from one that `stored` lacks. Other members that reading passes over are of older versions, and are no damage.
    static void RequireAllRead(const Any& stored, const Any& read) {
        if (const auto* members = stored.Peek<AnyMap>(); members && read.Is<AnyMap>()) {
            for (const auto& [name, member] : *members) {
                if (const Any* found = JsonMapping::FindMember(read, name)) {
                    RequireAllRead(member, *found);
                    continue;
                }
                for (const auto& [known, unused] : *read.Peek<AnyMap>()) {
                    if (!JsonMapping::FindMember(stored, known) && OneByteApart(name, known))
                        Throw<JsonError>(fmt::format("\"{}\" is stored in place of \"{}\"", name, known));
                }
            }
        } else if (const auto* items = stored.Peek<AnyList>(); items && read.Is<AnyList>()) {
            const AnyList& readItems = *read.Peek<AnyList>();
            if (items->size() != readItems.size()) return;  // a set, which drops repeated entries
            for (std::size_t i = 0; i < items->size(); ++i) RequireAllRead((*items)[i], readItems[i]);
        }
    }

    static bool OneByteApart(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        std::size_t differ = 0;
        for (std::size_t i = 0; i < a.size(); ++i) differ += a[i] != b[i];
        return differ == 1;
    }
};

}  // namespace velmor
