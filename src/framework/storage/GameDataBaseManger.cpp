/*
 * Names, deletes and stores the tables that the header's templates read and change. They share one
 * map by key, whose entries carry their own serialiser, so SaveAll can store a table without
 * knowing its row type.
 */
#include "framework/storage/GameDataBaseManger.h"

#include <fmt/core.h>

#include "framework/storage/AccountDataManager.h"
#include "shared/core/RestartHooks.h"

namespace velmor {

std::string GameDataBaseManger::DBKey(const std::string& databaeName, int index) {
    return fmt::format("GameDataBase_{}_{}", databaeName, index);
}

void GameDataBaseManger::CleranDB(const std::string& databaeName, int typeIndex) {
    const std::string key = DBKey(databaeName, typeIndex);
    // The cached table goes too, or the next SaveAll would store it again.
    allDataBaseCahe().erase(key);
    AccountDataManager::DeleteKey(key);
}

void GameDataBaseManger::SaveAll(bool isClearn) {
    for (const auto& [key, table] : allDataBaseCahe()) Store(key, table.serialise());
    if (isClearn) allDataBaseCahe().clear();
}

std::map<std::string, GameDataBaseManger::CachedTable>& GameDataBaseManger::allDataBaseCahe() {
    static std::map<std::string, CachedTable> tables;
    static const RestartHook forgetTables([] { tables.clear(); });
    return tables;
}

void GameDataBaseManger::Store(const std::string& key, Bytes bytes) {
    AccountDataManager::SetBytes(key, std::move(bytes));
}

}  // namespace velmor
