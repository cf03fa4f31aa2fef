#pragma once

#include <string>

#include "shared/core/Callback.h"

namespace velmor {

/// The player's changes that wait for the next frame to be put into the account store.
/// They are run early whenever waiting could lose them: on focus loss, on quitting and before an account switch.
class PendingSaves {
public:
    /// Runs `save` in the next frame. While a save of that name waits, the new one only takes its place.
    static void Request(const std::string& name, Action save);
    static void Cancel(const std::string& name);
    /// Runs the waiting save of that name now, if there is one.
    static void Run(const std::string& name);

    /// Runs every waiting save now, also those that they request.
    static void RunAll();
    /// `RunAll`, then writes the account's file and the preferences.
    static void WriteToDisk();
};

}  // namespace velmor
