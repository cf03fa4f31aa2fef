#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace velmor {

class StartMain;

/// What the command line or a settings file can say about a run of the game.
struct GameOptions {
    /// Teaches a command line these options; parsing it then fills them in.
    void AddTo(CLI::App& commandLine);

    /// The user's data folder when empty.
    std::string dataDir;
    std::optional<std::uint32_t> seed;
    /// Applied, before the first frame, to the start scene's settings and to the deployment values.
    std::vector<std::function<void(StartMain&)>> changes;
};

}  // namespace velmor
