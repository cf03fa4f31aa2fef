#include "platform/device/Preferences.h"

#include <nlohmann/json.hpp>

#include "platform/device/DeviceInfo.h"
#include "platform/device/SafeFile.h"
#include "shared/core/Guard.h"
#include "shared/core/LogSink.h"
#include "shared/core/RestartHooks.h"

namespace velmor {
namespace {

/// Seconds between the tries of a save that failed.
constexpr double RetryDelay = 3;
/// The settings, receipts and kept copies come to kilobytes, so a file far larger is damage, and is not read whole.
constexpr std::uintmax_t LargestFile = std::uintmax_t(64) << 20;

struct Store {
    std::filesystem::path file;
    nlohmann::json values = nlohmann::json::object();
    bool changed = false;
    std::optional<std::filesystem::path> setAside;
    /// The file may not be read, as its mode or owner says: it may be whole, so nothing is written over it.
    bool forbidden = false;
    /// Saves that have failed since the last one that went through, and when the next try is due.
    int failedSaves = 0;
    std::optional<double> retryAt;
};

std::optional<Store> store;
const RestartHook forgetPreferences([] { store.reset(); });

/// What cannot be understood, or read as a file at all, is moved out of the way; what cannot be moved either is left
/// as it is, and nothing is written over it.
void SetAside(const std::string& why) {
    try {
        store->setAside = SafeFile::SetAside(store->file);
        LogSink::Write(LogType::Warning,
                       "the preferences " + why + ", so they were moved to " + store->setAside->string());
    } catch (const std::exception& error) {
        store->forbidden = true;
        LogSink::Write(LogType::Warning, "the preferences " + why +
                                             ", nor moved aside, so they are not saved: " + DescribeException(error));
    }
}

void Load() {
    if (!std::filesystem::exists(store->file)) return;
    Bytes text;
    try {
        text = SafeFile::Read(store->file, LargestFile);
    } catch (const std::filesystem::filesystem_error& error) {
        if (!SafeFile::IsForbidden(error.code()))
            return SetAside("could not be read (" + DescribeException(error) + ")");
        store->forbidden = true;
        LogSink::Write(LogType::Warning,
                       "the preferences may not be read, so they start from their defaults and are not saved: " +
                           DescribeException(error));
        return;
    }
    auto values = nlohmann::json::parse(text, nullptr, false);
    if (!values.is_object()) return SetAside("are damaged");
    store->values = std::move(values);
}

nlohmann::json& Values() {
    if (!store) {
        store = Store{DeviceInfo::Current().persistentDataPath + "/preferences.json"};
        Guarded(Load);
    }
    return store->values;
}

void Set(const std::string& key, nlohmann::json value) {
    nlohmann::json& slot = Values()[key];
    if (slot == value) return;
    slot = std::move(value);
    store->changed = true;
}

}  // namespace

int Preferences::GetInt(const std::string& key, int defaultValue) {
    const auto found = Values().find(key);
    return found != Values().end() && found->is_number_integer() ? found->get<int>() : defaultValue;
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) {
    const auto found = Values().find(key);
    return found != Values().end() && found->is_string() ? found->get<std::string>() : defaultValue;
}

void Preferences::SetInt(const std::string& key, int value) {
    Set(key, value);
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

bool Preferences::TakeStartedAfresh() {
    Values();
    return std::exchange(store->setAside, std::nullopt).has_value();
}

std::string Preferences::KeepDamaged(const std::string& key, const std::string& text) {
    const auto holdsOther = [&](const std::string& name) {
        const auto found = Values().find(name);
        return found != Values().end() && *found != text;
    };
    std::string kept = key + ".damaged";
    for (int copy = 2; holdsOther(kept); ++copy) {
        kept = key + "." + std::to_string(copy) + ".damaged";
    }
    SetString(kept, text);
    return kept;
}

bool Preferences::HasKey(const std::string& key) {
    return Values().contains(key);
}

void Preferences::DeleteKey(const std::string& key) {
    if (Values().erase(key) > 0) store->changed = true;
}

void Preferences::DeleteAll() {
    Values().clear();
    store->changed = true;
}

void Preferences::Save() {
    if (!store || !store->changed || store->forbidden) return;
    store->retryAt.reset();
    // A full or closed disk is no mistake of the game's; the settings stay changed, so the next call tries again.
    try {
        SafeFile::Replace(store->file, store->values.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
        store->changed = false;
    } catch (const std::exception& error) {
        // The tries of one run of failures say the same: the first is logged, and the number with the end of the run.
        if (store->failedSaves++ == 0)
            LogSink::Write(LogType::Warning, "the preferences cannot be written: " + DescribeException(error));
        return;
    }
    if (std::exchange(store->failedSaves, 0) > 0) LogSink::Write(LogType::Warning, "the preferences are written again");
}

void Preferences::TryAgainIfFailed(double realTime) {
    if (!store || store->failedSaves == 0 || !store->changed) return;
    if (!store->retryAt) store->retryAt = realTime + RetryDelay;
    if (realTime >= *store->retryAt) Save();
}

}  // namespace velmor
