#pragma once

#include <optional>

#include "app/shell/GameOptions.h"
#include "platform/scene/Scene.h"

namespace velmor {

/// One run of the app: the start scene, waiting for a host to step it. Its end is a normal quit.
class Game {
public:
    /// Throws, with one plain sentence, when the game cannot start.
    explicit Game(const GameOptions& options);
    ~Game();

    /// The constructor's first step, for a host that wants to fail before it opens a window. It keeps the data folder
    /// for this process until it ends, and throws while another copy of the game holds it, before anything there is
    /// read or written. It also throws, saying why in a player's words, for a folder that cannot be written or held.
    static void PrepareDataFolder(const GameOptions& options);
    /// Throws when the content that ships with the game is missing, when its last build failed, or when one of its
    /// tables does not read.
    static void CheckContent();

private:
    std::optional<Scene> _scene;
};

}  // namespace velmor
