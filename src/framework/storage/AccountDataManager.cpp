// Opening, writing and closing the account's files. The entries are in AccountDataEntries.cpp.

#include "framework/storage/AccountDataManager.h"

#include "framework/AppConst.h"
#include "framework/LogFailure.h"
#include "framework/SchudleManger.h"
#include "framework/storage/AccountState.h"
#include "platform/device/SafeFile.h"
#include "shared/core/Guard.h"
#include "shared/core/RestartHooks.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;

constexpr int WriteDiskRate = 15;  // frames
constexpr float BackupDelay = 1;
/// Between the tries of a write that failed, so that the game is on disk within seconds of the disk taking it again.
constexpr float RetryDelay = 3;

AccountState state;
const RestartHook forgetAccount([] { state = {}; });

/// What stands at the path of a save file or of its copy.
struct Found {
    /// `Forbidden`: this process may not open it, as when its mode or its owner says so. It may well be whole.
    enum class Kind { Missing, Sound, Unusable, Forbidden };
    Kind kind = Kind::Missing;
    std::optional<SaveFile> content;  // when sound
    std::string why;                  // when unusable or forbidden
};

/// Whatever stands there is expected: a damaged or huge file, a folder, a device, or one that may not be read.
Found Look(const std::string& path) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    // Only a path that leads nowhere is missing: one through a file that stands for a folder is in the way.
    if (status.type() == fs::file_type::not_found && (!error || error == std::errc::no_such_file_or_directory))
        return {};
    if (error)
        return {SafeFile::IsForbidden(error) ? Found::Kind::Forbidden : Found::Kind::Unusable, std::nullopt,
                error.message()};
    try {
        // A save is a few kilobytes, so one far larger is damage, and is not read whole.
        std::optional<SaveFile> content = SaveFile::ReadDataCache(SafeFile::Read(path, SaveFile::LargestFile));
        if (content) return {Found::Kind::Sound, std::move(content), ""};
        return {Found::Kind::Unusable, std::nullopt, "it is damaged"};
    } catch (const fs::filesystem_error& failure) {
        const Found::Kind kind = SafeFile::IsForbidden(failure.code()) ? Found::Kind::Forbidden : Found::Kind::Unusable;
        return {kind, std::nullopt, DescribeException(failure)};
    } catch (const std::exception& failure) {
        return {Found::Kind::Unusable, std::nullopt, DescribeException(failure)};
    }
}

void LeaveAsItIs(const std::string& path, const Found& found) {
    CLoger::LogWarning(fmt::format("{} may not be read ({}), so it is left as it is", path, found.why));
}

/// What cannot be read is never written over: it may be all that is left of the player's game. Whether it is out
/// of the way now, or was never there. What may not be read is not damage, and stays where it is.
bool SetAside(const std::string& path, const Found& found) {
    if (found.kind == Found::Kind::Forbidden) {
        LeaveAsItIs(path, found);
        return false;
    }
    if (found.kind != Found::Kind::Unusable) return true;
    try {
        const fs::path aside = SafeFile::SetAside(path);
        CLoger::LogWarning(
            fmt::format("{} could not be read ({}), so it was moved to {}", path, found.why, aside.string()));
        return true;
    } catch (const std::exception& error) {
        CLoger::LogWarning(
            fmt::format("{} could not be read ({}), nor moved aside: {}", path, found.why, DescribeException(error)));
        return false;
    }
}

/// Keeps at hand the values in which the copy differs from the file, in case the file's prove damaged when read.
void KeepBackupBeside(const SaveFile& content) {
    Found copy = Look(AccountDataManager::dataFileCopy());
    if (copy.kind == Found::Kind::Unusable) CLoger::LogWarning("the backup copy cannot be read: " + copy.why);
    if (!copy.content) return;
    for (auto& [key, item] : copy.content->entries) {
        // A value that the file lacks is kept too: the game removes none but in beginning anew, so it was lost.
        const auto found = content.entries.find(key);
        if (found != content.entries.end() && found->second.data == item.data) continue;
        state.backup.emplace(key, std::move(item.data));
        state.backupUnused.insert(key);
    }
}

void CannotSave() {
    CLoger::LogWarning("the saved game cannot be opened, so nothing is saved until the game starts again");
    state.cannotOpen = state.cannotOpenUntold = true;
}

SaveFile ReadDataFromFile() {
    const std::string path = AccountDataManager::gameDataFile();
    Found main = Look(path);
    if (main.content) {
        KeepBackupBeside(*main.content);
        return *std::move(main.content);
    }

    const std::string copyPath = AccountDataManager::dataFileCopy();
    Found copy = Look(copyPath);
    if (main.kind == Found::Kind::Forbidden) {
        // It may hold a later game than the copy, so nothing takes its place: the copy's is played, and not saved.
        LeaveAsItIs(path, main);
        CannotSave();
        return copy.content ? *std::move(copy.content) : SaveFile{};
    }
    const bool mainAside = SetAside(path, main);
    if (copy.content) {
        // Until what stands at the file's path is out of the way, every write fails and the player is told so.
        state.fileInTheWay = !mainAside;
        if (mainAside) {
            try {
                SafeFile::Replace(path, copy.content->SaveDataCache());
            } catch (const std::exception& error) {
                CLoger::LogWarning("the backup copy cannot be put in the save file's place: " +
                                   DescribeException(error));
            }
        }
        return *std::move(copy.content);
    }
    if (!mainAside || !SetAside(copyPath, copy)) {
        // A save that can be neither read nor moved aside may hold the player's game: nothing is written over it.
        CannotSave();
    } else if (main.kind != Found::Kind::Missing || copy.kind != Found::Kind::Missing) {
        state.startedAfresh = true;
    }
    return {};
}

/// The copy follows the file, but for the values that it held apart and that nobody has used yet: until a reader has
/// found the file's version sound, the copy's may be the only readable one.
void CheckWriteCopy(const std::string& copyPath) {
    if (copyPath != AccountDataManager::dataFileCopy()) return;
    std::optional<SaveFile> content = Look(AccountDataManager::gameDataFile()).content;
    if (!content) return;
    const Found copy = Look(copyPath);
    if (copy.content && copy.content->version >= content->version) return;
    if (copy.kind == Found::Kind::Forbidden) {
        // Said once for the account: it follows every write of the file, which is written as ever.
        if (!std::exchange(state.copyLeftAlone, true)) LeaveAsItIs(copyPath, copy);
        return;
    }
    if (!SetAside(copyPath, copy)) return;
    for (const std::string& key : state.backupUnused) content->entries[key].data = state.backup.at(key);
    SafeFile::Replace(copyPath, content->SaveDataCache());
}

void SaveDataAction();

/// Nothing else may change for a long while, as on a round's summary, so a failed write does not wait for the next.
void RetryLater() {
    SchudleManger::I().CallOnce(
        state.retryKey,
        [] {
            // The key stays taken until the scheduler's pass has dropped this call, and would swallow the next try.
            state.retryKey = NextIdentityKey();
            if (AccountDataManager::isInit() && state.failedWrites > 0) SaveDataAction();
        },
        RetryDelay);
}

/// A disk that is full or closed is no mistake of the game's. The entries stay in memory, and the write is tried
/// again every few seconds until one goes through; the file on disk stays as it was, since it is replaced only once
/// its successor is whole.
bool WriteFile(ByteView file) {
    const std::string path = AccountDataManager::gameDataFile();
    try {
        // What would be taken for damage when it is read is not written.
        if (file.size() > SaveFile::LargestFile) throw std::length_error("the save is larger than a save file may be");
        if (state.fileInTheWay) {
            CLoger::LogWarning("what could not be read was moved to " + SafeFile::SetAside(path).string());
            state.fileInTheWay = false;
        }
        SafeFile::Replace(path, file);
    } catch (const std::exception& error) {
        // The tries of one run of failures say the same: the first is logged, and the number with the end of the run.
        if (state.failedWrites == 0) CLoger::LogWarning("the save file cannot be written: " + DescribeException(error));
        Guarded([] { state.writeFailed(++state.failedWrites); });
        RetryLater();
        return false;
    }
    if (state.failedWrites > 0)
        CLoger::LogWarning(
            fmt::format("the save file is written again, after {} writes that failed", state.failedWrites));
    state.failedWrites = 0;
    return true;
}

void RefreshBackupLater() {
    SchudleManger::I().CallOnce(
        state.backupKey,
        [copyPath = AccountDataManager::dataFileCopy()] {
            try {
                CheckWriteCopy(copyPath);
            } catch (const std::exception& error) {
                CLoger::LogWarning("the backup copy cannot be written: " + DescribeException(error));
            }
        },
        BackupDelay);
}

void SaveDataAction() {
    if (state.cannotOpen) return;
    std::optional<Bytes> file;
    LogFailure([&] {
        SaveFile& content = Require(state.dataCache);
        content.version = static_cast<std::int64_t>(static_cast<std::uint64_t>(content.version) + 1);
        file = content.SaveDataCache();
    });
    if (file && WriteFile(*file)) RefreshBackupLater();
}

}  // namespace

AccountState& AccountState::Current() {
    return state;
}

bool AccountDataManager::IsValidAccountId(const std::string& id) {
    return !id.empty() && id != "." && id != ".." && id.find_first_of({'/', '\\', '\0'}) == std::string::npos;
}

void AccountDataManager::Init(const std::string& useId) {
    if (isInit()) return;
    if (!IsValidAccountId(useId)) return CLoger::LogException(fmt::format("\"{}\" cannot name an account", useId));
    state.nowUserId = useId;
    state.writeKey = NextIdentityKey();
    state.backupKey = NextIdentityKey();
    state.retryKey = NextIdentityKey();
    state.backup.clear();
    state.backupUnused.clear();
    state.fileInTheWay = state.cannotOpen = state.copyLeftAlone = false;
    LogFailure([] { state.dataCache = ReadDataFromFile(); });
    Guarded(state.opened);
}

void AccountDataManager::SaveData(bool immediately) {
    if (!isInit()) return;
    if (!immediately) return SchudleManger::I().NextFrameCallOnce(state.writeKey, WriteDiskRate, &SaveDataAction);
    SchudleManger::I().RemoveNextFrame(&SaveDataAction, -1);
    // The cancelled write holds its key until the scheduler's next pass, and would swallow a request made before it.
    state.writeKey = NextIdentityKey();
    SaveDataAction();
}

void AccountDataManager::Close() {
    if (!isInit()) return;
    Guarded(state.closing);
    SaveData(true);
    state.dataCache.reset();
}

void AccountDataManager::Clearn() {
    Close();
    fs::remove_all(AccountDataDir());
}

bool AccountDataManager::isInit() {
    return state.dataCache.has_value();
}

std::string AccountDataManager::nowUserId() {
    return state.nowUserId;
}

std::int64_t AccountDataManager::version() {
    return isInit() ? state.dataCache->version : 0;
}

bool AccountDataManager::TakeStartedAfresh() {
    return std::exchange(state.startedAfresh, false);
}

bool AccountDataManager::TakeCannotOpen() {
    return std::exchange(state.cannotOpenUntold, false);
}

bool AccountDataManager::CannotOpen() {
    return isInit() && state.cannotOpen;
}

Event<>& AccountDataManager::Closing() {
    return state.closing;
}

Event<>& AccountDataManager::Opened() {
    return state.opened;
}

Event<int>& AccountDataManager::WriteFailed() {
    return state.writeFailed;
}

std::string AccountDataManager::AccountDataDir() {
    return AppConst::DataDir() + "AccountData/";
}

std::string AccountDataManager::gameDataFile() {
    return AccountDataDir() + state.nowUserId + "/gameData.gb";
}

std::string AccountDataManager::dataFileCopy() {
    return gameDataFile() + ".cp";
}

}  // namespace velmor
