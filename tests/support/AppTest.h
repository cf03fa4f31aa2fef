#pragma once

#include <gmock/gmock.h>

#include "app/shell/Game.h"
#include "app/shell/StartMain.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/device/DeviceInfo.h"
#include "shared/core/Guard.h"
#include "shared/core/RestartHooks.h"
#include "shared/core/WallClock.h"
#include "support/HostTest.h"

namespace velmor {

/// The whole app, started as a player starts it, in the test's own data folder.
class AppTest : public HostTest {
protected:
    ~AppTest() override { Quit(); }

    void Start(std::function<void(StartMain&)> change = [](StartMain&) {}) {
        WallClock::Set(now.Ticks());
        game.emplace(GameOptions{.dataDir = _dataFolder, .seed = 1, .changes = {std::move(change)}});
        _dataFolder = DeviceInfo::Current().persistentDataPath;
        Step();
    }

    /// Past the loading screen, with the lobby's entry queue under way.
    void StartInLobby(bool skipTutorial = true) {
        Start([=](StartMain& start) { start.jumpGreenTourguide = skipTutorial; });
        ASSERT_TRUE(WaitUntil([&] { return !TryFind("LoadingUI"); }));
        Wait(1.5f);
    }

    /// A normal quit; after it the process is as new, apart from the data folder.
    void Quit() {
        if (game) {
            EXPECT_THAT(AssetLibrary::Resources().Missing(), testing::IsEmpty());
        }
        game.reset();
        EXPECT_THAT(Faults::Take(), testing::IsEmpty());
        RestartHooks::RunAll();
    }

    DateTime now{2030, 3, 6, 12, 0, 0, DateTimeKind::Utc};
    std::optional<Game> game;

private:
    std::string _dataFolder;
};

}  // namespace velmor
