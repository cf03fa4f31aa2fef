/*
 * Holds the level tables in use by key, and queues their text to be stored through
 * AccountDataManager.
 */
#include "app/player/LevelTables.h"

#include "app/player/PendingSaves.h"
#include "framework/storage/AccountDataManager.h"
#include "shared/core/RestartHooks.h"

namespace velmor {
namespace {

std::map<std::string, Any> playerLevelDataCache;
const RestartHook forgetCache([] { playerLevelDataCache.clear(); });

}  // namespace

void LevelTables::ForgetTables() {
    playerLevelDataCache.clear();
}

Any& LevelTables::Cached(const std::string& key) {
    return playerLevelDataCache[key];
}

void LevelTables::SaveLater(const std::string& key, Callback<std::string()> toText) {
    // The text is made when the save runs, so changes to the table after the request are included.
    if (!key.empty()) PendingSaves::Request(key, [key, toText] { AccountDataManager::SetString(key, toText()); });
}

}  // namespace velmor
