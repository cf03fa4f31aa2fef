#include "GameSession.h"

#include <fmt/core.h>

#include "app/shell/StartMain.h"
#include "shared/core/Guard.h"
#include "shared/core/RestartHooks.h"
#include "shared/core/WallClock.h"

namespace velmor {

GameSession::GameSession(std::function<void(StartMain&)> change) {
    WallClock::Set(WallClock::UtcTicks());
    _game.emplace(GameOptions{.dataDir = _folder.dataFolder, .seed = 1, .changes = {std::move(change)}});
}

GameSession::~GameSession() {
    _game.reset();
    // A caught mistake means the figures come from a game that did not play as it should.
    for (const std::string& fault : Faults::Take()) fmt::print(stderr, "bingo-bench: {}\n", fault);
    RestartHooks::RunAll();
}

void GameSession::WaitForMap() {
    if (!WaitUntil([&] { return TryFind("LevelMapUI") && !TryFind("LoadingUI"); }, 60))
        throw std::runtime_error("the level map never appeared");
    Wait(2);
}

void SkipTutorial(StartMain& start) {
    start.jumpGreenTourguide = true;
}

}  // namespace velmor
