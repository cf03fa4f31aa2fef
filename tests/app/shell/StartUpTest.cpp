/*
 * Starts the game itself, again and again with different settings, and checks what a start must
 * get right: how long the loading screen stays and how it fits the window, which servers and
 * options apply, and what becomes of saves that are damaged or cannot be written. Start takes a
 * function that changes StartMain before the game runs; the data folder outlives Quit within a
 * test, so a second start sees what the first one left. Coin amounts are traced from the 2,000 of
 * a new player, which makes each total tell which saves reached the disk.
 */
#include <CLI/CLI.hpp>
#include <fstream>

#include "app/defines/ProjectDefine.h"
#include "app/defines/UITypeDefine.h"
#include "app/player/PDM.h"
#include "app/player/PlayerGD.h"
#include "framework/AppConfigs.h"
#include "framework/storage/AccountDataManager.h"
#include "framework/ui/CameraViewAdjust.h"
#include "framework/ui/UIManager.h"
#include "platform/device/SafeFile.h"
#include "platform/widgets/Camera.h"
#include "support/AppTest.h"
#include "support/PhoneAds.h"

namespace velmor {
namespace {

using StartUp = AppTest;

/// A device whose interstitials can come, though none loads in a test: the loading screen waits its whole time.
void OnAPhone(StartMain&) {
    // The StartMain parameter goes unused: it is there so that Start can take this function like
    // the ones that set options.
    AdNetworks::Current().mobileAds = std::make_shared<PhoneAds>();
}

TEST_F(StartUp, LoadsOverTheLevelMapAndHandsOverBehindTheCover) {
    Start(OnAPhone);
    EXPECT_EQ(AppConst::Channel, GameChannel::Amazon);
    EXPECT_FALSE(TryFind("LevelMapUI"));
    Step(74);
    EXPECT_EQ(TextOf("LoadPart/Percent"), "50%");
    // Find succeeds here, so the map is already loaded beneath the loading screen; it just must
    // not take taps yet.
    EXPECT_FALSE(CanTap(*Find("LevelItems/Level1")));
    Show("loading");

    ASSERT_TRUE(WaitUntil([&] { return !TryFind("LoadingUI"); }, 3.2f));
    EXPECT_TRUE(TryFind("CloudEffect"));
    Wait(0.3f);
    Show("cover");
    Wait(1.5f);
    EXPECT_FALSE(TryFind("CloudEffect"));
    // A dialog greets the player in this start. The table of cases below sets jumpGreenTourguide,
    // and there the map's own Level1 can be tapped at this point.
    EXPECT_TRUE(CanTap(*Find("7/Content/Yes")));
    Show("welcome");
}

TEST_F(StartUp, APlayerWithoutAdsWaitsOneSecond) {
    Start(OnAPhone);
    // Set after the start, while the loading screen is up: the condition is looked at during the
    // wait and not just once at its beginning.
    PlayerGD::w().IsBuyRemoveAd = true;
    EXPECT_TRUE(WaitUntil([&] { return !TryFind("LoadingUI"); }, 1.8f));
}

// What comes first after the loading screen takes taps once that and the cover after it have gone: the map, or on the
// Google channel the consent.
TEST_F(StartUp, OnlyWhereInterstitialsCanComeDoesTheLoadingScreenWaitForOne) {
    // The seconds run from the start until firstTap can be tapped, so they include the cover where
    // there is one. The slowest start without interstitials, 2.4, stays well below the quickest
    // with them, 5, so the two kinds cannot be mistaken for each other.
    struct Case {
        const char* device;
        std::function<void(StartMain&)> change;
        const char* firstTap;
        float fewestSeconds;
        float mostSeconds;
    };
    const auto onGoogle = [](StartMain& start) { start.channel = GameChannel::Google; };
    const std::vector<Case> cases{
        {"a desktop", [](StartMain&) {}, "LevelItems/Level1", 1.5f, 2.4f},
        {"a desktop on the Google channel", onGoogle, "WelcomeUI/Content/Accept", 1, 2.4f},
        {"the switch that turns adverts off", [](StartMain& start) { start.isCloseAds = true; }, "LevelItems/Level1",
         1.5f, 2.4f},
        {"a phone", OnAPhone, "LevelItems/Level1", 5.5f, 6.4f},
        {"a phone on the Google channel",
         [&](StartMain& start) {
             OnAPhone(start);
             onGoogle(start);
         },
         "WelcomeUI/Content/Accept", 5, 6.4f},
    };
    for (const Case& each : cases) {
        Start([&](StartMain& start) {
            start.jumpGreenTourguide = true;
            each.change(start);
        });
        // The condition counts its own calls, one per frame, and the frames are turned into
        // seconds. This measures game time, so the speed of the machine running the test does not
        // matter. The limit of 8 lies above the largest bound, 6.4, so that a start slightly too
        // slow is reported with its seconds.
        int frames = 0;
        const auto takesTaps = [&] {
            ++frames;
            const Ref<Node> target = TryFind(each.firstTap);
            return target && CanTap(*target);
        };
        ASSERT_TRUE(WaitUntil(takesTaps, 8)) << each.device;
        const float seconds = static_cast<float>(frames) * FrameSeconds;
        EXPECT_GE(seconds, each.fewestSeconds) << each.device;
        EXPECT_LE(seconds, each.mostSeconds) << each.device;
        // The next case needs a start of its own, with nothing of this one still running.
        Quit();
    }
}

TEST_F(StartUp, AtEveryShapeTheLoadingScreensSkyFillsTheWindowWithThePalmAndCastleWholeAtItsCorners) {
    Start(OnAPhone);
    // From 4.4 times as wide as high down to half as wide as high, changed while the game runs.
    // The two frames after each change give the camera and the layout time to follow.
    for (const Vec2 screen : {Vec2{1334, 500}, {3000, 1000}, {4400, 1000}, {3440, 1440}, {1334, 750}, {700, 1400}}) {
        Scene::Current().screenSize = screen;
        Step(2);
        const std::string shape = fmt::format("{}x{}", screen.x, screen.y);
        const Rect window = Camera::MainVisibleWorld();
        EXPECT_LT((CameraViewAdjust::I()->VisibleFrame().Size() - window.Size()).Length(), 0.5) << shape;
        const Rect sky = Find("LoadingUI/Background")->WorldBounds();
        // Half a unit is taken off the far corner, so that rounding at the edge does not fail the
        // check.
        EXPECT_TRUE(sky.Contains(window.Min()) && sky.Contains(window.Max() - Vec2{0.5f, 0.5f})) << shape;
        const Rect palm = Find("LoadingUI/Content/Palm")->WorldBounds();
        const Rect castle = Find("LoadingUI/Content/Castle")->WorldBounds();
        EXPECT_TRUE(window.Contains(palm.Min()) && window.Contains(palm.Max())) << shape;
        EXPECT_TRUE(window.Contains(castle.Min()) && window.Contains(castle.Max())) << shape;
        EXPECT_LT(palm.x - window.x, 40) << shape;
        EXPECT_LT(window.XMax() - castle.XMax(), 40) << shape;
        // The larger of the two lower edges is compared, which bounds both pictures with one
        // check.
        EXPECT_LT(std::max(palm.y, castle.y) - window.y, 60) << shape;
    }
    Show("loading-wide");
}

// The whole wait is about five seconds. The condition begins to hold at 4.8, and at 5.6 the cover
// must not have come yet, though the five seconds are over: the second counts from the moment the
// condition holds and ends near 5.8.
TEST_F(StartUp, AConditionThatHoldsLateStillGetsItsFullSecond) {
    Start(OnAPhone);
    Wait(4.8f);
    PlayerGD::w().IsBuyRemoveAd = true;
    Wait(0.8f);
    EXPECT_FALSE(TryFind("CloudEffect"));
    EXPECT_TRUE(WaitUntil([&] { return !TryFind("LoadingUI"); }, 1));
}

TEST_F(StartUp, TheServerChoiceSetsHostsAndPorts) {
    struct Case {
        ServerIP choice;
        const char* host;
        const char* resourceHost;
        int port;
    };
    // The choice picks one entry of the list, but Remote keeps its resource host on the local
    // machine. The resource port lies 101 below the server's: 5321 gives 5220 and 15321 gives
    // 15220.
    for (const Case& each : {Case{ServerIP::Remote, "r", "127.0.0.1", 5321},
                             {ServerIP::LocalStab, "s", "s", 15321},
                             {ServerIP::LocalDevelop, "d", "d", 5321}}) {
        Start([&](StartMain& start) {
            AppConst::ServersIps = {"r", "s", "d"};
            start.serverIp = each.choice;
        });
        EXPECT_EQ(AppConst::WebServerIp, each.host);
        EXPECT_EQ(AppConst::ResServerIp, each.resourceHost);
        EXPECT_EQ(AppConst::ServerPort, each.port);
        EXPECT_EQ(AppConst::ResServerPort, each.port - 101);
        Quit();
    }
}

TEST_F(StartUp, AChangeJustBeforeFocusLossOrQuittingIsOnDiskUnlessDataIsCleared) {
    Start();
    PDM::ChangeCoin(123);
    PDM::SetLevelData("WaitingTable", 1, 7);
    // Read back without a frame in between, so losing focus must write the file before SetFocus
    // returns. 2,000 + 123 makes the 2123 looked for below.
    Scene::Current().SetFocus(false);
    std::ifstream file(AccountDataManager::gameDataFile());
    EXPECT_THAT(std::string(std::istreambuf_iterator<char>(file), {}),
                testing::AllOf(testing::HasSubstr("\"CoinCount\":2123"), testing::HasSubstr("WaitingTable")));
    // Changed after the save on focus loss and followed directly by Quit, so it is the save on
    // quitting that has to carry this coin: 2,124 at the next start.
    PDM::ChangeCoin(1);
    Quit();

    Start();
    EXPECT_EQ(PlayerGD::r().CoinCount, 2124);
    Quit();
    Start([](StartMain& start) { start.isClearnData = true; });
    EXPECT_EQ(PlayerGD::r().CoinCount, 2000);
}

TEST_F(StartUp, DamagedSavesAndSettingsAreKeptByteForByteAndThePlayerIsToldOnce) {
    Start();
    Scene::Current().SetFocus(false);
    const std::string folder = DeviceInfo::Current().persistentDataPath;
    // Both the main save and its copy are garbled, so neither can stand in for the other. The
    // three texts differ, which lets the search below tell which of them was kept.
    const std::map<std::string, std::string> garbled{{AccountDataManager::gameDataFile(), "\x07 main garbled"},
                                                     {AccountDataManager::dataFileCopy(), "\x05 copy garbled"},
                                                     {folder + "/preferences.json", "{\"datakey_100\": "}};
    Quit();
    // Written after Quit, since quitting saves once more and would replace the damage with good
    // data.
    for (const auto& [file, bytes] : garbled) SafeFile::Replace(file, bytes);

    StartInLobby();
    EXPECT_THAT(TextOf("ErrorTip/Content/TipInfo"),
                testing::AllOf(testing::HasSubstr("saved game could not be read"),
                               testing::HasSubstr("settings could not be read"),
                               testing::EndsWith("What could not be read is kept in the game's data folder.")));
    Tap("ErrorTip/Content/Buttons/OK");
    Wait(2);
    // Gathers the contents of all files under the folder, whatever their names: the test demands
    // that the bytes survive, not where they are put.
    std::set<std::string> kept;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        const Bytes content = SafeFile::Read(entry.path());
        kept.emplace(content.begin(), content.end());
    }
    for (const auto& [file, bytes] : garbled) EXPECT_TRUE(kept.contains(bytes)) << file;
    Quit();

    StartInLobby();
    EXPECT_FALSE(TryFind("ErrorTip"));
}

// The sums tell which saves went through. 2,000 + 100 is saved; the next 10 is lost with its run,
// so 2,100 returns. Then 20 and 30 fail to be written but stay in memory, and the save after 40
// carries them along: 2,190. The last 50 is lost again.
TEST_F(StartUp, WhileNothingCanBeWrittenThePlayerIsToldOnceAndWhatWasSavedBeforeStays) {
    const auto failWrites = [](bool fail) {
        // Captured by value, because the observer is called long after failWrites has returned.
        // With fail false it lets each step pass, which is how writing is made possible again.
        SafeFile::Observe([=](SafeFile::Step step, const std::filesystem::path&) {
            if (fail && step == SafeFile::Step::Write) throw std::runtime_error("disk full");
        });
    };
    StartInLobby();
    PDM::ChangeCoin(100);
    Wait(1);
    failWrites(true);
    PDM::ChangeCoin(10);
    Quit();  // its last save fails too
    StartInLobby();
    EXPECT_EQ(PlayerGD::r().CoinCount, 2100) << "the last save that succeeded";

    failWrites(true);
    PDM::ChangeCoin(20);
    Wait(1);
    EXPECT_THAT(TextOf("ErrorTip/Content/TipInfo"), testing::HasSubstr("progress cannot be saved"));
    Tap("ErrorTip/Content/Buttons/OK");
    PDM::ChangeCoin(30);
    // Losing focus tries to save too, so this adds another failure that must not bring the message
    // back.
    Scene::Current().SetFocus(false);
    Scene::Current().SetFocus(true);
    Wait(10);
    EXPECT_FALSE(TryFind("ErrorTip")) << "told once, though the write is tried again every few seconds";
    failWrites(false);
    PDM::ChangeCoin(40);
    Wait(1);
    EXPECT_FALSE(TryFind("ErrorTip"));
    failWrites(true);
    PDM::ChangeCoin(50);
    Wait(1);
    EXPECT_THAT(TextOf("ErrorTip/Content/TipInfo"), testing::HasSubstr("progress cannot be saved"))
        << "told once more, since a save went through";
    // As a round's summary goes on to its level-up under the dialog.
    UIManager::I().OpenUI(UITypeDefine::PlayerLevelUpUI);
    Wait(1);
    Tap("ErrorTip/Content/Buttons/OK");  // in front of what opened after it, or it is told to nobody
    Quit();
    StartInLobby();
    EXPECT_EQ(PlayerGD::r().CoinCount, 2190) << "all up to the first save that could be written again";
}

TEST_F(StartUp, OptionsComeFromTheCommandLineOverASettingsFile) {
    const std::string folder = DeviceInfo::Current().persistentDataPath;
    std::filesystem::create_directories(folder);
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before parse reads it.
    std::ofstream(folder + "/settings.ini")
        << "channel = None\nopen-levels = true\nno-ads = false\nterms-url = \"https://terms.example\"\n";
    GameOptions options;
    CLI::App commandLine;
    options.AddTo(commandLine);
    // The channel is given in both places and the command line must win with google over None. The
    // other three options come from the file alone.
    commandLine.parse("--channel google --settings " + folder + "/settings.ini");
    // The game is built from the options directly, without the Start helper, so that nothing but
    // the parsed values sets the constants checked below.
    game.emplace(options);
    Step();
    EXPECT_EQ(AppConst::Channel, GameChannel::Google);
    EXPECT_TRUE(AppConfigs::IsOpenLevel);
    EXPECT_FALSE(AppConfigs::IsCloseAds);
    EXPECT_EQ(ProjectDefine::TermHttpUrl, "https://terms.example");

    EXPECT_THROW(commandLine.parse("--channel Corner"), CLI::ValidationError);
    Quit();
    // settings.ini is a plain file, so no folder can be made inside it.
    EXPECT_THROW(Game::PrepareDataFolder({.dataDir = folder + "/settings.ini/inside"}), std::runtime_error);
}

TEST_F(StartUp, ADataFolderThatCannotBeUsedIsNamedWithWhat) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(DeviceInfo::Current().persistentDataPath) / "folders";
    fs::create_directories(root);
    std::ofstream(root / "file") << "x";
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        std::string message;
    };
    // Each make puts the obstacle in place; the first two need none, as the file already exists in
    // root. The folder's path fills the placeholders, and {0} lets one path appear twice. The link
    // leads to /dev/null, which could be opened if it were followed, so the refusal must come from
    // its being a link.
    const Case cases[] = {
        {"file", [](const fs::path&) {}, "cannot write to the data folder {}: it is a file, not a folder"},
        {"file/inside", [](const fs::path&) {},
         "cannot write to the data folder {}: part of its path is a file, not a folder"},
        {"lockfolder", [](const fs::path& at) { fs::create_directories(at / ".lock"); },
         "the data folder {0} cannot be kept for one copy of the game, since {0}/.lock cannot be opened: it is a "
         "folder"},
        {"locklink",
         [](const fs::path& at) {
             fs::create_directories(at);
             fs::create_symlink("/dev/null", at / ".lock");
         },
         "the data folder {0} cannot be kept for one copy of the game, since {0}/.lock cannot be opened: it is a link"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const fs::path folder = root / each.name;
        each.make(folder);
        try {
            Game::PrepareDataFolder({.dataDir = folder});
            ADD_FAILURE() << "the folder was taken";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), fmt::format(fmt::runtime(each.message), folder.string()));
        }
    }
}

}  // namespace
}  // namespace velmor
