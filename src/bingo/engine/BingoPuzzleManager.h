#pragma once

#include "bingo/engine/PuzzleDeatil.h"
#include "shared/core/Callback.h"
#include "shared/objects/SingleSysObj.h"

namespace velmor {

/// Hands out each level's puzzle progress, and exchanges the whole table with the web server.
class BingoPuzzleManager : public SingleSysObj<BingoPuzzleManager> {
public:
    using Outcome = Callback<void(bool succeeded)>;

    void OutInt() { isInit = true; }

    /// Starts the puzzle when the level has none yet. Null for a level that does not exist.
    PuzzleDeatilPtr GetPuzzleDetail(int level);

    /// Transfers the newer of the two tables.
    void CheckSyncPuzzleDatail(Outcome syncCallback);
    void UploadPuzzleDetail(Outcome callback);
    /// A failure leaves the local table as it is.
    void DownloadPuzzleDeatil(Outcome callback);

private:
    bool isInit = false;
};

}  // namespace velmor
