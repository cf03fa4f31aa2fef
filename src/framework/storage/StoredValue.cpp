#include "framework/storage/StoredValue.h"

#include <fmt/core.h>

#include <optional>

#include "framework/CLoger.h"
#include "framework/storage/AccountDataManager.h"
#include "shared/core/RestartHooks.h"

namespace velmor {
namespace {

bool startedAfresh = false;
const RestartHook forgetStart([] { startedAfresh = false; });

/// How each kind of value is stored, and how the log speaks of it.
template <class T>
struct Kind;

template <>
struct Kind<std::string> {
    static constexpr const char* Called = "text is";
    static std::optional<std::string> Stored(const std::string& key) { return AccountDataManager::GetString(key); }
    static std::optional<std::string> Backup(const std::string& key) {
        return AccountDataManager::GetBackupString(key);
    }
    static void Store(const std::string& key, std::string value) {
        AccountDataManager::SetString(key, std::move(value));
    }
};

template <>
struct Kind<Bytes> {
    static constexpr const char* Called = "bytes are";
    static std::optional<Bytes> Stored(const std::string& key) { return AccountDataManager::GetBytes(key); }
    static std::optional<Bytes> Backup(const std::string& key) { return AccountDataManager::GetBackupBytes(key); }
    static void Store(const std::string& key, Bytes value) { AccountDataManager::SetBytes(key, std::move(value)); }
};

/// The decoder's complaint, or none when it understood the value.
template <class T>
std::optional<std::string> Attempt(const StoredValue::Decoder<T>& decode, const T& value) {
    try {
        decode(value);
        return std::nullopt;
    } catch (const std::exception& error) {
        return error.what();
    }
}

/// Gives the key under which the value is kept: the first of "name.damaged", "name.2.damaged", ... that is free or
/// already holds it.
template <class T>
std::string KeepAside(const T& value, const std::string& name) {
    std::string key = name + ".damaged";
    for (int copy = 2; AccountDataManager::HasKey(key) && Kind<T>::Stored(key) != value; ++copy) {
        key = fmt::format("{}.{}.damaged", name, copy);
    }
    Kind<T>::Store(key, value);
    return key;
}

template <class T>
void WarnOfBackupTaken(const std::string& name, const T& damaged, const std::string& error) {
    const std::string kept = KeepAside(damaged, name);
    CLoger::LogWarning(
        fmt::format("{} could not be read, so the backup copy's version is taken; the damaged {} kept as {}: {}", name,
                    Kind<T>::Called, kept, error));
}

template <class T>
void Restore(const std::string& key, const T& damaged, const T& backup, const std::string& error) {
    WarnOfBackupTaken(key, damaged, error);
    // Stored as it stands, so that the file holds it again before the backup copy is next refreshed.
    Kind<T>::Store(key, backup);
}

template <class T>
void StartAfresh(const std::string& name, const T& damaged, const std::optional<T>& backup, const std::string& error) {
    std::string kept = KeepAside(damaged, name);
    if (backup) kept += " and the backup copy's as " + KeepAside(*backup, name);
    startedAfresh = true;
    CLoger::LogWarning(fmt::format("{} could not be read, so it begins anew; the damaged {} kept as {}: {}", name,
                                   Kind<T>::Called, kept, error));
}

/// A value that the file lacks and the copy holds was lost from the file (a byte of its key flipped, say), since the
/// game removes none but in beginning anew: the copy's is taken where it reads, and a value never stored is new.
template <class T>
void TakeMissing(const std::string& key, const StoredValue::Decoder<T>& decode) {
    if (!AccountDataManager::HasUnusedBackup(key)) return;
    const std::optional<T> backup = Kind<T>::Backup(key);
    if (!backup || Attempt(decode, *backup)) return;
    CLoger::LogWarning(fmt::format("{} is missing from the save file, so the backup copy's version is taken", key));
    Kind<T>::Store(key, *backup);
}

template <class T>
bool Read(const std::string& key, const StoredValue::Decoder<T>& decode) {
    if (!AccountDataManager::HasKey(key)) {
        TakeMissing(key, decode);
        return true;
    }
    const T value = Kind<T>::Stored(key).value_or(T());
    const std::optional<std::string> error = Attempt(decode, value);
    if (!error) return true;
    const std::optional<T> backup = Kind<T>::Backup(key);
    if (backup && !Attempt(decode, *backup)) {
        Restore(key, value, *backup, *error);
        return true;
    }
    StartAfresh(key, value, backup, *error);
    // What begins anew is what an absent value gives, and the next start must not find the damage again.
    AccountDataManager::DeleteKey(key);
    return false;
}

}  // namespace

bool StoredValue::ReadText(const std::string& key, const Decoder<std::string>& decode) {
    return Read(key, decode);
}

bool StoredValue::ReadBytes(const std::string& key, const Decoder<Bytes>& decode) {
    return Read(key, decode);
}

void StoredValue::TakeFromBackup(const std::string& name, const std::string& damaged, const std::string& error) {
    WarnOfBackupTaken(name, damaged, error);
}

void StoredValue::BeginAnew(const std::string& name, const std::string& damaged,
                            const std::optional<std::string>& backup, const std::string& error) {
    StartAfresh(name, damaged, backup, error);
}

bool StoredValue::TakeStartedAfresh() {
    return std::exchange(startedAfresh, false);
}

}  // namespace velmor
