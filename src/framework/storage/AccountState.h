#pragma once

#include "framework/storage/SaveFile.h"
#include "shared/core/Event.h"

namespace velmor {

/// What the source files of `AccountDataManager` share. Nothing else includes this.
struct AccountState {
    static AccountState& Current();

    std::string nowUserId;
    /// Present while an account is open.
    std::optional<SaveFile> dataCache;
    /// The call-once keys of the batched write and of the backup refresh.
    int writeKey = 0;
    int backupKey = 0;
    /// An account began anew because its file and its copy were both damaged; both were set aside.
    bool startedAfresh = false;
    Event<> closing;
    Event<> opened;
};

}  // namespace velmor
