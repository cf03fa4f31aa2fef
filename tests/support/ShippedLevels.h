#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "platform/assets/AssetSource.h"
#include "shared/tables/GameLevelConfig.h"
#include "shared/tables/TableDataMannager.h"

namespace velmor {

/// The rows of the shipped level table, read apart from the game, so that a test may be made for each room
/// before any test runs.
inline std::vector<GameLevelConfig> ShippedLevels() {
    const FolderSource content({ShippedContentFolder()});
    const auto read = [&](const std::string& name) {
        return content.Read("GameData/ExcleTable/" + name + ".bytes").value_or(Bytes());
    };
    const Bytes schema = read("Config");
    TableDataMannager tables;
    tables.InitConfig({schema.begin(), schema.end()}, read, [](const std::string& name) {
        return TypeRegistry::Find(fmt::format("{}.{}", TableRowNamespace, name));
    });
    std::vector<GameLevelConfig> levels;
    if (const auto rows = tables.GetTableRowDatas<GameLevelConfig>()) {
        for (const auto& row : *rows) levels.push_back(*row);
    }
    return levels;
}

/// The levels of the rooms whose `LevelType` is one of those given, or of all rooms.
inline std::vector<int> ShippedLevelsOf(std::initializer_list<std::string_view> types = {}) {
    std::vector<int> levels;
    for (const GameLevelConfig& row : ShippedLevels()) {
        if (types.size() == 0 || std::ranges::count(types, row.LevelType) > 0) levels.push_back(row.Level);
    }
    return levels;
}

/// The player level at which every room of the shipped table is open.
inline int LevelThatOpensEveryRoom() {
    int level = 1;
    for (const GameLevelConfig& row : ShippedLevels()) level = std::max(level, row.UnlockLevel);
    return level;
}

}  // namespace velmor
