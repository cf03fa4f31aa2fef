#include "app/player/StoredJson.h"

#include <fmt/core.h>

#include "framework/CLoger.h"
#include "framework/storage/AccountDataManager.h"
#include "shared/core/RestartHooks.h"

namespace velmor {
namespace {

bool startedAfresh = false;
const RestartHook forgetStart([] { startedAfresh = false; });

std::string TextAt(const std::string& key) {
    return AccountDataManager::GetString(key).value_or("");
}

/// The decoder's complaint, or none when it understood the text.
std::optional<std::string> Attempt(const std::function<void(const std::string&)>& decode, const std::string& text) {
    try {
        decode(text);
        return std::nullopt;
    } catch (const std::exception& error) {
        return error.what();
    }
}

}  // namespace

bool StoredJson::TakeStartedAfresh() {
    return std::exchange(startedAfresh, false);
}

void StoredJson::ReadInto(const std::string& key, const Decoder& decode) {
    const std::string text = TextAt(key);
    const std::optional<std::string> error = Attempt(decode, text);
    if (!error) return;
    const std::optional<std::string> backup = AccountDataManager::GetBackupString(key);
    if (backup && !Attempt(decode, *backup)) return Restore(key, text, *backup, *error);
    BeginAnew(key, text, backup, *error);
    // What begins anew is what an absent value gives, and the next start must not find the damage again.
    AccountDataManager::DeleteKey(key);
}

void StoredJson::Restore(const std::string& key, const std::string& damaged, const std::string& backup,
                         const std::string& error) {
    const std::string kept = KeepAside(damaged, key);
    // Stored as it stands, so that the file holds it again before the backup copy is next refreshed.
    AccountDataManager::SetString(key, backup);
    CLoger::LogWarning(
        fmt::format("{} could not be read, so the backup copy's version is taken; the damaged text is kept as {}: {}",
                    key, kept, error));
}

void StoredJson::BeginAnew(const std::string& name, const std::string& damaged,
                           const std::optional<std::string>& backup, const std::string& error) {
    std::string kept = KeepAside(damaged, name);
    if (backup) kept += " and the backup copy's as " + KeepAside(*backup, name);
    startedAfresh = true;
    CLoger::LogWarning(
        fmt::format("{} could not be read, so it begins anew; the damaged text is kept as {}: {}", name, kept, error));
}

std::string StoredJson::KeepAside(const std::string& text, const std::string& name) {
    std::string key = name + ".damaged";
    for (int copy = 2; AccountDataManager::HasKey(key) && TextAt(key) != text; ++copy) {
        key = fmt::format("{}.{}.damaged", name, copy);
    }
    AccountDataManager::SetString(key, text);
    return key;
}

}  // namespace velmor
