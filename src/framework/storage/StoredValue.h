#pragma once

#include <functional>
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

    /// Gives `decode` the text stored under the key ("" when there is none), and the backup copy's where it throws
    /// on that. Where it throws on both, the key is deleted and the result is false: the value begins anew.
    static bool ReadText(const std::string& key, const Decoder<std::string>& decode);
    /// The same for a block of bytes, which is empty when there is none.
    static bool ReadBytes(const std::string& key, const Decoder<Bytes>& decode);

    /// For a text kept inside another value, which has no backup of its own: keeps it aside and warns.
    static void BeginAnew(const std::string& name, const std::string& damaged, const std::string& error);

    /// Whether a value has begun anew since the last call because no readable version of it was left.
    static bool TakeStartedAfresh();
};

}  // namespace velmor
