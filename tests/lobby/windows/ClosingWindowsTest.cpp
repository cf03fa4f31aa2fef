/*
 * Closes each of the lobby windows listed below and taps the map's settings button a tenth of a
 * second later, while the window is still fading. The test is written once and run for a table of
 * windows, each with its asset, the path of its closing button and the time it needs to open. It
 * passes when the settings are open and the closed window is gone.
 */
#include "app/defines/UITypeDefine.h"
#include "framework/ui/NodeExtention.h"
#include "framework/ui/UIManager.h"
#include "support/AppTest.h"

namespace velmor {
namespace {

struct ClosingWindow {
    std::string name;
    GameAssetPtr address;
    /// The button that ends the window, tapped once it has opened.
    std::string closer;
    // Seconds from opening until the closer is tapped. The daily bonus needs 3, since its button
    // stays off while the total counts up.
    float opening = 1;
};

// GoogleTest finds this by its name and uses it in failure messages, in place of the parameter's
// raw bytes.
void PrintTo(const ClosingWindow& window, std::ostream* out) {
    *out << window.name;
}

struct ClosingWindows : AppTest, testing::WithParamInterface<ClosingWindow> {
    ClosingWindows() { StartInLobby(); }
};

// From the moment its close begins, a window lets taps through to the map while it fades.
TEST_P(ClosingWindows, ATapSoonAfterTheCloseReachesTheMap) {
    const ClosingWindow& window = GetParam();
    UIManager::I().OpenUI(window.address);
    Wait(window.opening);
    Tap(window.closer);
    Wait(0.1f);
    Tap("TopBar/Set");
    Wait(1);
    // The settings open and stay, even when they were the window that was closing.
    EXPECT_TRUE(NodeExtention::GetUIIsOpen(UIManager::I().GetUI(UITypeDefine::GameSetUI)));
    // The settings are left out here, because the tap has just opened them again.
    EXPECT_FALSE(window.address != UITypeDefine::GameSetUI && UIManager::I().GetUI(window.address));
}

// The name becomes part of the test's name, so it must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Windows, ClosingWindows,
    testing::Values(ClosingWindow{"Vip", UITypeDefine::GameVipUI, "GameVipUI/Content/Close"},
                    ClosingWindow{"Store", UITypeDefine::GameChargeUI, "GameChargeUI/Content/CloseButton"},
                    ClosingWindow{"Quests", UITypeDefine::QuestUI, "QuestUI/Content/CloseButton"},
                    ClosingWindow{"Settings", UITypeDefine::GameSetUI, "GameSetUI/Content/Close"},
                    ClosingWindow{"Profile", UITypeDefine::ProfileUI, "ProfileUI/Content/Close"},
                    ClosingWindow{"Leaderboard", UITypeDefine::RankUI, "RankUI/Content/CloseButton"},
                    ClosingWindow{"MoreGames", UITypeDefine::MoreGameUI, "MoreGameUI/Content/Close"},
                    ClosingWindow{"FreeRewards", UITypeDefine::AdEarnUI, "AdEarnUI/Content/Close"},
                    ClosingWindow{"Quit", UITypeDefine::QuitUI, "QuitUI/Content/No"},
                    ClosingWindow{"Rate", UITypeDefine::GameRateUI, "RateGameUI/Content/No"},
                    ClosingWindow{"QuestFinished", UITypeDefine::QuestFinihTipUI, "QuestFinihTipUI/Content/Ok"},
                    ClosingWindow{"DailyBonus", UITypeDefine::DailyBounsUI, "DailyBounsUI/Content/CollectButton", 3},
                    ClosingWindow{"LevelUp", UITypeDefine::PlayerLevelUpUI, "PlayerLevelUpUI/Content/OkButton", 1.5f}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace velmor
