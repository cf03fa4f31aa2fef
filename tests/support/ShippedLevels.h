#pragma once

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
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

/// The level of the room of that `SpecialName`, for a test of one room's own rules.
inline int ShippedLevelNamed(std::string_view specialName) {
    for (const GameLevelConfig& row : ShippedLevels()) {
        if (row.SpecialName == specialName) return row.Level;
    }
    throw std::invalid_argument(fmt::format("the level table has no room {}", specialName));
}

/// The `SpecialName` of a room, which names its cases in a test made for each room.
inline std::string ShippedRoomName(int level) {
    for (const GameLevelConfig& row : ShippedLevels()) {
        if (row.Level == level) return row.SpecialName;
    }
    return fmt::format("Level{}", level);
}

/// Names the cases of a test made for each room after the rooms.
inline std::string NamedByRoom(const testing::TestParamInfo<int>& info) {
    return ShippedRoomName(info.param);
}

/// The player level at which every room of the shipped table is open.
inline int LevelThatOpensEveryRoom() {
    int level = 1;
    for (const GameLevelConfig& row : ShippedLevels()) level = std::max(level, row.UnlockLevel);
    return level;
}

}  // namespace velmor
