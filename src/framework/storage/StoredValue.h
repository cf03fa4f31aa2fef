#pragma once

#include <functional>
#include <optional>
#include <string>

#include "shared/core/Bytes.h"

namespace velmor {

/// Reads what the open account has stored under a key, for a reader that may find it damaged. A value that the
/// reader cannot understand is taken from the backup copy where that holds a version that it can; otherwise the value
/// begins anew. Either way the damaged version is copied to a key ending in ".damaged", so that what takes its place
/// does not wipe it out, and a warning is logged.
class StoredValue {
public:
    /// Throws when it cannot understand what it is given.
    template <class T>
    using Decoder = std::function<void(const T& value)>;

    /// Gives `decode` the text stored under the key, and the backup copy's where it throws on that. Where it throws on
    /// both, the key is deleted and the result is false: the value begins anew. Where nothing is stored under the key,
    /// `decode` is not called: a value that was never stored is new, not damaged, whatever the copy holds.
    static bool ReadText(const std::string& key, const Decoder<std::string>& decode);
    /// The same for a block of bytes.
    static bool ReadBytes(const std::string& key, const Decoder<Bytes>& decode);

    /// For a text kept inside another value, whose reader has taken the backup copy's version in its place: keeps the
    /// damaged one aside and warns.
    static void TakeFromBackup(const std::string& name, const std::string& damaged, const std::string& error);
    /// For a text kept inside another value, of which no readable version is left: keeps it aside, and the backup
    /// copy's version where there is one, and warns.
    static void BeginAnew(const std::string& name, const std::string& damaged, const std::optional<std::string>& backup,
                          const std::string& error);

    /// Whether a value has begun anew since the last call because no readable version of it was left.
    static bool TakeStartedAfresh();
};

}  // namespace velmor
