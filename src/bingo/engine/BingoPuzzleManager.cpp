/*
 * Supplies the puzzle state of each level and keeps the player's table of it in step with a copy
 * on the web server. GetPuzzleDetail answers from the level data or makes an entry from the
 * level's config row. CheckSyncPuzzleDatail compares two version numbers and transfers the whole
 * table one way or the other. The version that lags is raised only once the transfer has
 * succeeded.
 */
#include "bingo/engine/BingoPuzzleManager.h"

#include "app/defines/ProjectDefine.h"
#include "app/player/PDM.h"
#include "app/player/PlayerData.h"
#include "app/player/PlayerGD.h"
#include "app/player/PlayerGOD.h"
#include "bingo/engine/QVPCD.h"
#include "framework/CLoger.h"
#include "framework/net/WWWResouceMannager.h"
#include "shared/net/MessageItem.h"
#include "shared/objects/FunHelper.h"

namespace velmor {
namespace {

using PuzzleTable = std::map<int, PuzzleDeatilPtr>;
constexpr const char* TableKey = SampleDataKey::puzzleDetailData;

/// None when the game id, which a server supplies, could not stand in a URL's path or a form's field name.
std::optional<std::string> PlayerFileName() {
    const std::string& id = PlayerData::r().GameId;
    const auto isUnsafe = [](unsigned char c) {
        // The unsigned parameter matters: bytes above 0x7f pass, where a signed char would make
        // them negative and so less than a space.
        return c <= ' ' || c == 0x7f || std::string_view("/\\?#%\"'").find(static_cast<char>(c)) != std::string::npos;
    };
    if (id.empty() || std::ranges::any_of(id, isUnsafe)) return std::nullopt;
    return fmt::format("{}_{}.txt", TableKey, id);
}

/// What the web server sends is not ours to get right, so a reply that cannot be read is only a failed transfer.
template <class T>
std::optional<T> DecodeReply(std::string_view json) {
    try {
        return JsonHelper::DecodeJosn<std::optional<T>>(json);
    } catch (const std::exception& error) {
        CLoger::LogWarning(std::string("what the web server sent could not be read: ") + error.what());
        return std::nullopt;
    }
}

bool AdoptTable(const Bytes& json) {
    const auto table = DecodeReply<PuzzleTable>(StringHelper::Utf8ToString(json));
    // One null or unsound entry rejects the whole table, and the cached one is replaced only after
    // this check. A table without entries passes.
    const auto isSound = [](const auto& entry) { return entry.second && entry.second->IsSound(); };
    return table && std::ranges::all_of(*table, isSound) &&
           PDM::SetCacheLevelData(TableKey, std::make_shared<PuzzleTable>(*table));
}

}  // namespace

PuzzleDeatilPtr BingoPuzzleManager::GetPuzzleDetail(int level) {
    auto puzzle = PDM::GetLevelData<PuzzleDeatilPtr>(TableKey, level);
    // An unsound stored puzzle is replaced by a fresh one from the config; null comes back only if
    // the level has no row.
    if (puzzle && puzzle->IsSound()) return puzzle;

    const LevelConfigPtr row = QVPCD::GetBigLevelConfig(level);
    if (!row) return nullptr;
    puzzle = std::make_shared<PuzzleDeatil>(row->Puzzle1Count);
    PDM::SetLevelData(TableKey, level, puzzle);
    return puzzle;
}

void BingoPuzzleManager::CheckSyncPuzzleDatail(Outcome syncCallback) {
    const std::int64_t server = PlayerGD::r().ServerPuzzleVersion;
    const std::int64_t local = PlayerGOD::r().LocalPuzzleVersion;
    // With server 7 and local 5 the table is downloaded and local becomes 7; with local 9 it is
    // uploaded and server becomes 9. After a failure the versions still differ, so the next check
    // tries again.
    if (server == local) {
        FunHelper::SafeInvoke(syncCallback, true);
    } else if (server > local) {
        DownloadPuzzleDeatil([=](bool succeeded) {
            if (succeeded) PlayerGOD::w().LocalPuzzleVersion = server;
            syncCallback(succeeded);
        });
    } else {
        UploadPuzzleDetail([=](bool succeeded) {
            if (succeeded) PlayerGD::w().ServerPuzzleVersion = local;
            syncCallback(succeeded);
        });
    }
}

void BingoPuzzleManager::DownloadPuzzleDeatil(Outcome callback) {
    const auto file = PlayerFileName();
    if (!file) return FunHelper::SafeInvoke(callback, false);
    WWWResouceMannager::I().RequestWebServer(
        ProjectDefine::DownloadGameFileUrl() + *file, [=](bool ok, const Bytes& body) {
            // The player may have changed while the request ran, and the reply must not land in
            // another player's table. AdoptTable comes last in the condition because it writes to
            // the cache.
            const bool isSamePlayer = PlayerFileName() == file;
            FunHelper::SafeInvoke(callback, ok && isSamePlayer && AdoptTable(body));
        });
}

void BingoPuzzleManager::UploadPuzzleDetail(Outcome callback) {
    const auto table = PDM::GetCacheLevelData<PuzzleDeatilPtr>(TableKey);
    const auto file = PlayerFileName();
    // An empty table is not sent but reported as a failure, so ServerPuzzleVersion is not raised
    // for it.
    if (!file || table->empty()) return FunHelper::SafeInvoke(callback, false);

    const std::string json = JsonHelper::ToJson(*table);
    WWWResouceMannager::I().UpLoadFile(ProjectDefine::UploadGameFileUrl(), Bytes(json.begin(), json.end()), *file,
                                       [=](bool ok, const std::string& text) {
                                           // A completed transfer is not enough: the reply must
                                           // also be readable and carry an SC of 1.
                                           const auto reply = ok ? DecodeReply<MessageItem>(text) : std::nullopt;
                                           FunHelper::SafeInvoke(callback, reply && reply->SC == 1);
                                       });
}

}  // namespace velmor
