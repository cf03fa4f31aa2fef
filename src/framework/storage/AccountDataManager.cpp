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

AccountState state;
const RestartHook forgetAccount([] { state = {}; });

/// None when the file is missing or damaged. Throws when it cannot be read, which says nothing about its content.
std::optional<SaveFile> Load(const std::string& path) {
    return fs::exists(path) ? SaveFile::ReadDataCache(SafeFile::Read(path)) : std::nullopt;
}

/// A damaged file is never written over: it may be all that is left of the player's game.
bool SetAsideIfPresent(const std::string& path) {
    if (!fs::exists(path)) return false;
    CLoger::LogWarning("a damaged save file was moved to " + SafeFile::SetAside(path).string());
    return true;
}

/// Keeps at hand the values in which the copy differs from the file, in case the file's prove damaged when read.
void KeepBackupBeside(const SaveFile& content) {
    std::optional<SaveFile> copy;
    try {
        copy = Load(AccountDataManager::dataFileCopy());
    } catch (const std::exception& error) {
        CLoger::LogWarning("the backup copy cannot be read: " + DescribeException(error));
    }
    if (!copy) return;
    for (auto& [key, item] : copy->entries) {
        // A value that the file lacks is kept too: the game removes none but in beginning anew, so it was lost.
        const auto found = content.entries.find(key);
        if (found != content.entries.end() && found->second.data == item.data) continue;
        state.backup.emplace(key, std::move(item.data));
        state.backupUnused.insert(key);
    }
}

SaveFile ReadDataFromFile() {
    const std::string path = AccountDataManager::gameDataFile();
    if (auto content = Load(path)) {
        KeepBackupBeside(*content);
        return *content;
    }

    const std::string copyPath = AccountDataManager::dataFileCopy();
    const std::optional<SaveFile> backup = Load(copyPath);
    LogFailure([&] {
        const bool mainWasDamaged = SetAsideIfPresent(path);
        if (backup) return SafeFile::Replace(path, backup->SaveDataCache());
        if (SetAsideIfPresent(copyPath) || mainWasDamaged) state.startedAfresh = true;
    });
    return backup.value_or(SaveFile{});
}

/// The copy follows the file, but for the values that it held apart and that nobody has used yet: until a reader has
/// found the file's version sound, the copy's may be the only readable one.
void CheckWriteCopy(const std::string& copyPath) {
    if (copyPath != AccountDataManager::dataFileCopy()) return;
    std::optional<SaveFile> content = Load(AccountDataManager::gameDataFile());
    if (!content) return;
    const std::optional<SaveFile> copy = Load(copyPath);
    if (!copy) SetAsideIfPresent(copyPath);
    if (copy && copy->version >= content->version) return;
    for (const std::string& key : state.backupUnused) content->entries[key].data = state.backup.at(key);
    SafeFile::Replace(copyPath, content->SaveDataCache());
}

/// A disk that is full or closed is no mistake of the game's. The entries stay in memory, and the next save tries
/// again; the file on disk stays as it was, since it is replaced only once its successor is whole.
bool WriteFile(ByteView file) {
    try {
        SafeFile::Replace(AccountDataManager::gameDataFile(), file);
    } catch (const std::exception& error) {
        CLoger::LogWarning("the save file cannot be written: " + DescribeException(error));
        Guarded([] { state.writeFailed(++state.failedWrites); });
        return false;
    }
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
    state.backup.clear();
    state.backupUnused.clear();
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
