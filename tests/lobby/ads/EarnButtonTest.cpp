/*
 * Checks when the lobby offers its button for free rewards and when the window behind it pays
 * coins for installed apps. The first test restarts the game with another clock time and player
 * level for each question. The second puts a fake device class in front of the desktop's, flips
 * its answer about installed apps, and compares the coins before and after the player returns to
 * the game.
 */
#include "app/defines/UITypeDefine.h"
#include "app/player/PlayerGD.h"
#include "app/services/SDKManager.h"
#include "app/shell/AppInstallManager.h"
#include "framework/AppConfigs.h"
#include "framework/ui/UIManager.h"
#include "platform/device/DeviceBridge.h"
#include "platform/scene/Scene.h"
#include "support/AppTest.h"
#include "support/LogRecorder.h"

namespace velmor {
namespace {

using EarnButton = AppTest;

TEST_F(EarnButton, AppearsAfterThreeDaysAndFromLevelThree) {
    StartInLobby();
    PlayerGD::w().GameRateSate = 1;  // or the rate prompt would cover the map
    const DateTime installed = now;
    // The game is quit before the clock moves, so each answer comes from a fresh start. Three days
    // are 72 hours after the first start: 71.9 is too early, 72.1 fails on level 2 alone, and 72.2
    // with level 3 passes.
    const auto isOffered = [&](double hours, int level) {
        PlayerGD::w().PlayerLevel = level;
        Quit();
        now = installed.AddHours(hours);
        StartInLobby();
        return static_cast<bool>(TryFind("Bottom/AdEarn"));
    };
    EXPECT_FALSE(isOffered(71.9, 3));
    EXPECT_FALSE(isOffered(72.1, 2));
    ASSERT_TRUE(isOffered(72.2, 3));
    Tap("Bottom/AdEarn");
    Wait(0.5f);
    EXPECT_TRUE(CanTap(*Find("AdEarnUI/Content/Video/Watch")));
}

/// A device on which every promoted app is installed once the test says so.
struct Phone : BridgeClass {
    Any Call(const std::string& method, const BridgeArguments& arguments) override {
        return method == "IsInstallApp" ? Any(installed) : desktop->Call(method, arguments);
    }

    bool installed = false;
    // Opened while the phone is being built, before Register files the phone under the same name,
    // so forwarded calls reach the desktop's class.
    BridgeClassPtr desktop = DeviceBridge::Open(SDKManager::DeviceClassName);
};

TEST_F(EarnButton, PaysForInstallsOnlyOnReturningFromAnIconAndThenOffersNoMore) {
    StartInLobby();
    const auto phone = std::make_shared<Phone>();
    DeviceBridge::Register(SDKManager::DeviceClassName, phone);
    SDKManager::I().Init();
    UIManager::I().OpenUI(UITypeDefine::AdEarnUI);
    Wait(0.5f);
    std::vector<Ref<Node>> icons;
    for (int i = 0; i < SizeOf(AppInstallManager::m_PackageNames); ++i)
        icons.push_back(Find("AdEarnUI/Content/InstallApp/AppList/App" + std::to_string(i)));
    const Ref<Node> noneLeft = Find("AdEarnUI/Content/InstallApp")->Find("NoInstall");
    const auto storeVisits = [](const LogRecorder& log) {
        return std::ranges::count_if(
            log.lines, [](const std::string& line) { return line.find("market://") != std::string::npos; });
    };
    const std::int64_t coins = PlayerGD::r().CoinCount;

    // Leaving and returning without having tapped an icon pays nothing, although the apps are now
    // installed.
    phone->installed = true;
    Scene::Current().SetFocus(false);
    Step();
    Scene::Current().SetFocus(true);
    Wait(1);
    EXPECT_EQ(PlayerGD::r().CoinCount, coins);
    EXPECT_TRUE(icons[0]->IsActive());

    // The icons were set up again on the first return, and still open the page once. A desktop has no app store:
    // the game says so, and logs it as a warning, not at the default level.
    phone->installed = false;
    // At Exception the warning is filtered out and the count is 0. At Warning it must be exactly
    // 1: had setting the icons up again attached a second handler, one tap would log two visits.
    for (const LogLevel level : {LogLevel::Exception, LogLevel::Warning}) {
        AppConfigs::logLevel = level;
        LogRecorder log;
        Tap(*icons[1]);
        Wait(1);
        EXPECT_EQ(storeVisits(log), level == LogLevel::Warning ? 1 : 0);
        EXPECT_THAT(TextOf("ErrorTip/Content/TipInfo"), testing::HasSubstr("no app store"));
        Show("earn-no-store");
        Tap("ErrorTip/Content/Buttons/OK");
        Wait(0.6f);
    }
    EXPECT_EQ(PlayerGD::r().CoinCount, coins);

    phone->installed = true;
    Tap(*icons[2]);
    Step(2);
    EXPECT_EQ(PlayerGD::r().CoinCount, coins) << "paid before the half second";
    Wait(1);
    // One tap on icon 2 pays for all the apps found installed: 4 at 3000 coins each make 12000.
    EXPECT_EQ(PlayerGD::r().CoinCount, coins + 4 * 3000);
    for (const Ref<Node>& icon : icons) EXPECT_FALSE(icon->IsActive()) << icon->Name();
    EXPECT_TRUE(noneLeft->IsActive());
}

}  // namespace
}  // namespace velmor
