#pragma once

#include <set>

#include "framework/storage/SaveFile.h"
#include "shared/core/Event.h"

namespace velmor {

/// What the source files of `AccountDataManager` share. Nothing else includes this.
struct AccountState {
    static AccountState& Current();

    std::string nowUserId;
    /// Present while an account is open.
    std::optional<SaveFile> dataCache;
    /// The call-once keys of the batched write, of the backup refresh and of the next try of a write that failed.
    int writeKey = 0;
    int backupKey = 0;
    int retryKey = 0;
    /// The values in which the backup copy differed from the file when the account was opened.
    std::map<std::string, TypedValue> backup;
    /// Those of them that have not been read, set or deleted since. Until each has, the copy keeps its own version: it
    /// may be the only readable one of a value that its reader has yet to find damaged in the file.
    std::set<std::string> backupUnused;
    /// An account began anew because its file and its copy were both damaged; both were set aside.
    bool startedAfresh = false;
    /// The file could not be read nor moved aside, and the copy was taken: each write tries to move it first.
    bool fileInTheWay = false;
    /// The file may not be read, or neither it nor its copy could be read and one of them could not be moved aside:
    /// while the account is open nothing is written, and the player is to be told so once.
    bool cannotOpen = false;
    /// The copy may not be read, so it is not refreshed, and that has been logged.
    bool copyLeftAlone = false;
    bool cannotOpenUntold = false;
    /// Writes of the file that have failed since the last one that succeeded.
    int failedWrites = 0;
    Event<int> writeFailed;
    Event<> closing;
    Event<> opened;
};

}  // namespace velmor
