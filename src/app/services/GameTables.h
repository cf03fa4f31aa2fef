#pragma once

namespace velmor {

/// Connects the table reader to the game's resources.
class GameTables {
public:
    /// Reads the schema; the tables follow on demand. Without a schema the game has no tables.
    static void Load();
};

}  // namespace velmor
