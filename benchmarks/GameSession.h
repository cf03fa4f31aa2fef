#pragma once

#include <functional>
#include <optional>

#include "app/shell/Game.h"
#include "platform/host/HeadlessHost.h"
#include "support/TempDataFolder.h"

namespace velmor {

class StartMain;

/// The real game as the driver boots it, in a data folder of its own: a new account, seeded chance, and a wall clock
/// that moves with the frames. Afterwards the game's singletons are as new again, though not the heap.
class GameSession : public HeadlessHost {
public:
    explicit GameSession(std::function<void(StartMain&)> change = [](StartMain&) {});
    ~GameSession();

    /// Past the loading screen, on the level map.
    void WaitForMap();

private:
    TempDataFolder _folder;
    std::optional<Game> _game;
};

/// Skips the tutorial, as a returning player would have finished it.
void SkipTutorial(StartMain& start);

}  // namespace velmor
