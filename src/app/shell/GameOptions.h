#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace velmor {

/// What the command line or a settings file can say about a run of the game.
struct GameOptions {
    /// Teaches a command line these options; parsing it then fills them in.
    void AddTo(CLI::App& commandLine);

    /// The user's data folder when empty.
    std::string dataDir;
    std::optional<std::uint32_t> seed;
};

}  // namespace velmor
