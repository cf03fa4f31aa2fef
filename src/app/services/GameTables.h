#pragma once

#include <string>

namespace velmor {

struct RuntimeType;

/// Connects the table reader to the game's resources.
class GameTables {
public:
    /// Reads the schema; the tables follow on demand. Without a schema the game has no tables.
    static void Load();
    /// A name with a dot is a full name; any other names a row type, and throws when there is none.
    static const RuntimeType* FindType(const std::string& name);
};

}  // namespace velmor
