#pragma once

#include <filesystem>

namespace velmor {

/// Reads, before the game starts, every table that ships with it as the game will read it. A table that is cut
/// short, garbled, of another shape or empty is a broken install: the game would start without its rooms or its
/// bets, and show a black screen or a map that cannot be played.
class ShippedTables {
public:
    /// Throws, in one line that names the file, when a table does not read.
    static void Check(const std::filesystem::path& contentFolder);
};

}  // namespace velmor
