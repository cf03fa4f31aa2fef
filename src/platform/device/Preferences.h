#pragma once

#include <string>

namespace velmor {

/// The small settings that belong to the device rather than to an account. They are read from the data folder on
/// first use, and written by `Save`, which the host also calls on focus loss and on exit.
class Preferences {
public:
    /// A key holds a number or a text; asking for the other kind gives the default.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetString(const std::string& key, const std::string& value);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    /// Whether the settings began anew since the last call because their file could not be read. It is kept beside
    /// them, under a name ending in ".damaged".
    static bool TakeStartedAfresh();
    /// For a text under `key` that its reader cannot understand: keeps it under the first of "key.damaged",
    /// "key.2.damaged", ... that is free or holds it already, and gives that name.
    static std::string KeepDamaged(const std::string& key, const std::string& text);

    /// Does nothing when nothing has changed, or when their file could not be read for want of permission. A failure
    /// is logged, and the next call tries again.
    static void Save();
    /// For each frame, with the seconds that have passed in real time: after a save that failed, tries again every
    /// few seconds until one goes through, since nothing else may save for a long while.
    static void TryAgainIfFailed(double realTime);
};

}  // namespace velmor
