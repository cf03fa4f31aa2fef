// The entries of the open account. Its files are in AccountDataManager.cpp.

#include "framework/CLoger.h"
#include "framework/storage/AccountDataManager.h"
#include "framework/storage/AccountState.h"
#include "shared/core/Errors.h"
#include "shared/time/DateTime.h"

namespace velmor {
namespace {

// Callers check isInit() first, because the map exists only while an account is open. It is
// returned by reference, so a change made through it is in the data that the next write
// serializes.
auto& Entries() {
    return Require(AccountState::Current().dataCache).entries;
}

/// A value that is read, set or deleted no longer needs the backup copy's version kept.
void Use(const std::string& key) {
    AccountState::Current().backupUnused.erase(key);
}

// Null stands both for a closed store and for a missing key, so callers handle the two alike. The
// pointer leads into the map and is dead once its entry is erased.
SaveFile::DataItem* Find(const std::string& key) {
    if (!AccountDataManager::isInit()) return nullptr;
    const auto found = Entries().find(key);
    return found == Entries().end() ? nullptr : &found->second;
}

template <class T>
void Set(const std::string& key, T value, bool immediately) {
    // An empty key is dropped without a log, even while no account is open.
    if (key.empty()) return;
    if (!AccountDataManager::isInit()) return CLoger::LogException("AccountDataManager not init");
    // Once stored, an entry that the file cannot hold would make every later write fail.
    std::size_t longest = key.size();
    // Numbers have a fixed width, so only their key is measured. A text of 65536 bytes under a
    // 10-byte key gives 65536 and throws, while one of 65535 passes.
    if constexpr (!std::is_arithmetic_v<T>) longest = std::max(longest, value.size());
    if (longest > ByteBuffer::LongestBlock)
        Throw<std::length_error>("too long for the save file: " + key.substr(0, 80));
    // Only the data is assigned, so an entry that exists keeps the time that SetKeyTime gave it.
    Entries()[key].data = std::move(value);
    Use(key);
    AccountDataManager::SaveData(immediately);
}

template <class T>
std::optional<T> Get(const std::string& key, std::optional<T> defaultValue) {
    const SaveFile::DataItem* item = Find(key);
    // A missing key returns before Use, so a value that only the backup copy holds still counts as
    // unused.
    if (!item) return defaultValue;
    Use(key);
    const T* value = std::get_if<T>(&item->data);
    // Another kind gives nothing rather than the default, which is how GetNumber tells a mismatch
    // from a missing key.
    return value ? std::optional(*value) : std::nullopt;
}

template <class T>
std::optional<T> GetBackup(const std::string& key) {
    // The lookup goes to the backup values, not to the unused keys, so the copy's value can still
    // be fetched after Get has marked the key as used.
    const auto& backup = AccountState::Current().backup;
    const auto found = AccountDataManager::isInit() ? backup.find(key) : backup.end();
    if (found == backup.end()) return std::nullopt;
    const T* value = std::get_if<T>(&found->second);
    return value ? std::optional(*value) : std::nullopt;
}

template <class T>
T GetNumber(const std::string& key, T defaultValue) {
    // The default passed on is never empty, so an empty result can only mean an entry of another
    // kind.
    if (const auto number = Get<T>(key, defaultValue)) return *number;
    Throw<InvalidCastError>(fmt::format("the entry \"{}\" is of another kind", key));
}

}  // namespace

void AccountDataManager::SetLong(const std::string& key, std::int64_t value, bool immediately) {
    Set(key, value, immediately);
}

void AccountDataManager::SetInt(const std::string& key, std::int64_t value, bool immediately) {
    // Integers share one 64-bit kind, so an entry set here can be read with GetLong as well as
    // GetInt.
    SetLong(key, value, immediately);
}

void AccountDataManager::SetDouble(const std::string& key, double value, bool immediately) {
    Set(key, value, immediately);
}

void AccountDataManager::SetFloat(const std::string& key, float value, bool immediately) {
    // Widening a float to double is exact, so GetFloat gets back the value that was set.
    SetDouble(key, value, immediately);
}

void AccountDataManager::SetString(const std::string& key, std::string value, bool immediately) {
    Set(key, std::move(value), immediately);
}

void AccountDataManager::SetBytes(const std::string& key, Bytes value, bool immediately) {
    Set(key, std::move(value), immediately);
}

std::int64_t AccountDataManager::GetLong(const std::string& key, std::int64_t defaultValue) {
    return GetNumber(key, defaultValue);
}

int AccountDataManager::GetInt(const std::string& key, int defaultValue) {
    return static_cast<int>(GetLong(key, defaultValue));
}

double AccountDataManager::GetDouble(const std::string& key, double defaultValue) {
    return GetNumber(key, defaultValue);
}

float AccountDataManager::GetFloat(const std::string& key, float defaultValue) {
    return static_cast<float>(GetDouble(key, defaultValue));
}

std::optional<std::string> AccountDataManager::GetString(const std::string& key,
                                                         std::optional<std::string> defaultValue) {
    return Get(key, std::move(defaultValue));
}

std::optional<Bytes> AccountDataManager::GetBytes(const std::string& key, std::optional<Bytes> defaultValue) {
    return Get(key, std::move(defaultValue));
}

std::optional<std::string> AccountDataManager::GetBackupString(const std::string& key) {
    return GetBackup<std::string>(key);
}

std::optional<Bytes> AccountDataManager::GetBackupBytes(const std::string& key) {
    return GetBackup<Bytes>(key);
}

bool AccountDataManager::HasUnusedBackup(const std::string& key) {
    // Closing the account leaves the set of unused keys filled until the next Init, hence the
    // check.
    return isInit() && AccountState::Current().backupUnused.contains(key);
}

bool AccountDataManager::HasKey(const std::string& key) {
    return Find(key) != nullptr;
}

void AccountDataManager::DeleteKey(const std::string& key, bool immediately) {
    if (!isInit() || Entries().empty()) return;
    Entries().erase(key);
    Use(key);
    SaveData(immediately);
}

void AccountDataManager::DeleteAll(bool immediately) {
    if (!isInit() || Entries().empty()) return;
    Entries().clear();
    // Otherwise the next refresh would carry the copy's old values into the new copy.
    AccountState::Current().backupUnused.clear();
    // A file that could not be opened may still hold a game, so it is not removed.
    if (!CannotOpen()) std::filesystem::remove(gameDataFile());
    SaveData(immediately);
}

void AccountDataManager::SetKeyTime(const std::string& key, const DateTime& time, bool immediately) {
    SaveFile::DataItem* item = Find(key);
    // A time alone creates no entry.
    if (!item) return;
    item->time = time.Ticks();
    SaveData(immediately);
}

bool AccountDataManager::CheckIsOutTime(const std::string& key, double outTime, bool isOutTimeDelete,
                                        bool immediately) {
    const SaveFile::DataItem* item = Find(key);
    if (!item) return true;
    // A negative time counts as tick 0, which makes the entry as old as it can be.
    const std::int64_t age = DateTime::Now().Ticks() - std::max<std::int64_t>(item->time, 0);
    // The limit itself is still in time: with outTime 60, an entry exactly 60 seconds old gives
    // false, and one tick more makes it outdated.
    if (outTime * TimeSpan::TicksPerSecond >= static_cast<double>(age)) return false;
    // This erases the entry that item points to, so item must not be used below.
    if (isOutTimeDelete) DeleteKey(key, immediately);
    return true;
}

}  // namespace velmor
