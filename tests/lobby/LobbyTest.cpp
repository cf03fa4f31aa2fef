/*
 * Plays the lobby through taps, window sizes and a restart, and reads the outcome from the nodes
 * on screen and the stored player data. The Lobby fixture starts its tests on the map, while
 * EveryRoomOpen starts the app with its own options. The shape tests set the scene's screen size,
 * step the scene and compare world rectangles of the map, the bars and the window. Values that
 * live outside the scene, such as the support address, are put back by the test that changes them.
 */
#include "app/defines/ProjectDefine.h"
#include "app/defines/UITypeDefine.h"
#include "app/player/PlayerGD.h"
#include "app/player/PlayerGOD.h"
#include "app/services/NotificationManger.h"
#include "bingo/engine/ClassicBingoEngine.h"
#include "framework/res/SoundManager.h"
#include "framework/ui/CameraViewAdjust.h"
#include "framework/ui/UIManager.h"
#include "lobby/GameSetUICtrl.h"
#include "lobby/LevelMapUICtrl.h"
#include "lobby/NewThemeOpenUICtrl.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceInfo.h"
#include "platform/input/PointerRouter.h"
#include "platform/widgets/Camera.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Text.h"
#include "shared/tables/TableDataMannager.h"
#include "support/AppTest.h"

namespace velmor {
namespace {

/// From 1:2 to 4.4:1. The map follows the window to its edges at every shape; its land is as wide as 3.6:1, and
/// beyond that its own backdrop shows beside the land.
constexpr Vec2 MapShapes[] = {{750, 1000}, {700, 1400},  {700, 700},   {1334, 750},
                              {1334, 500}, {3440, 1440}, {3000, 1000}, {4400, 1000}};

struct Lobby : AppTest {
    Lobby() { StartInLobby(); }

    /// The part of the window that the land covers: all its height, and as much of its width as the land has.
    Rect LandFrame() const {
        // The land is taken to stand centred on the window, so a window wider than the land leaves
        // an equal strip on either side.
        const Rect window = Camera::MainVisibleWorld();
        const float width = std::min(window.width, Find("Contaner/Land")->Size().x);
        return {window.Center().x - width / 2, window.y, width, window.height};
    }

    // Closes and reopens the map, because rooms unlock when it is entered, not when the level
    // changes. The wait leaves time for the unlocking and the scroll to finish.
    void EnterAgain() {
        UIManager::I().Close(UITypeDefine::LevelMapUI, false, true);
        UIManager::I().OpenUI(UITypeDefine::LevelMapUI);
        Wait(3);
    }
};

TEST_F(Lobby, OneRoomUnlocksAtEachEntryAndIsScrolledIntoView) {
    EXPECT_TRUE(SoundManager::I().MusicIsPlaying("BingoVelmor/Sound/bg_1"));
    EXPECT_FALSE(TryFind("Level2/LevelItem/LockObj"));
    EXPECT_EQ(TextOf("Level3/LevelItem/LockObj"), "Lv.4");
    // The height at which room 1 rests at the start is the mark that a later room must reach when
    // it is scrolled into view.
    const float firstRoomHeight = CenterOf(*Find("Level1")).y;

    PlayerGD::w().PlayerLevel = 7;
    // The level is raised once, yet room 3 is still shut after the entry that opens room 4: the
    // higher room comes first, and the other waits for the next entry.
    for (const int room : {4, 3}) {
        EXPECT_FALSE(LevelMapUICtrl::CheckLlevelIsOpen(room));
        EnterAgain();
        EXPECT_TRUE(LevelMapUICtrl::CheckLlevelIsOpen(room));
        EXPECT_FALSE(TryFind(fmt::format("Level{}/LevelItem/LockObj", room)));
        EXPECT_NEAR(CenterOf(*Find(fmt::format("Level{}", room))).y, firstRoomHeight, 1);
    }
    // With both open, the map rests on room 3, the one opened last, and not on the higher room 4.
    EnterAgain();
    EXPECT_NEAR(CenterOf(*Find("Level3")).y, firstRoomHeight, 1);
    Show("map-unlocked");
}

struct EveryRoomOpen : AppTest {};

TEST_F(EveryRoomOpen, ShowsNoPadlock) {
    Start([](StartMain& start) {
        start.jumpGreenTourguide = true;
        start.isOpenLevel = true;
    });
    ASSERT_TRUE(WaitUntil([&] { return !TryFind("LoadingUI"); }));
    Wait(1.5f);
    const int rooms = SizeOf(*TableDataMannager::I().GetTableRowDatas<GameLevelConfig>());
    // Shows that the map has been built as far as its last room; without this, the search for
    // padlocks would also pass on an empty map.
    EXPECT_TRUE(TryFind(fmt::format("Level{}/LevelItem", rooms)));
    EXPECT_THAT(FindAll("LevelItem/LockObj"), testing::IsEmpty());
}

TEST_F(Lobby, TheMapHasASlotForEachRoomAndArtAsLongAsItsSlots) {
    const int rooms = SizeOf(*TableDataMannager::I().GetTableRowDatas<GameLevelConfig>());
    EXPECT_EQ(Find("LevelItems")->ChildCount(), rooms);
    const Ref<Node> land = Find("Contaner/Land");
    float length = 0;
    for (const Ref<Node>& tile : land->Children()) {
        // Art at its sprite's own size is neither stretched nor squeezed, so the sums below
        // measure the real pictures.
        EXPECT_EQ(tile->Size(), Require(tile->Get<Image>()->GetSprite()).size) << tile->Name();
        // Its sides, drawn apart, make up the land's width with it.
        float width = tile->Size().x;
        for (const char* side : {"Left", "Right"}) {
            const Ref<Node> part = tile->Find(side);
            EXPECT_EQ(part->Size(), Require(part->Get<Image>()->GetSprite()).size) << tile->Name() << " " << side;
            width += part->Size().x;
        }
        EXPECT_NEAR(width, land->Size().x, 0.01f) << tile->Name();
        length += tile->Size().y;
    }
    EXPECT_NEAR(length, land->Size().y, 0.01f);
    // The last room's name stays clear of the top bar when the map is scrolled to its end.
    const Rect top = Find(fmt::format("Level{}", rooms))->WorldBounds();
    EXPECT_GT(Find("Contaner")->WorldBounds().YMax() - top.YMax(), 120);
}

TEST_F(Lobby, ARoomOpensFromTheFootOfItsName) {
    const Rect name = Find("Level1/Name")->WorldBounds();
    // The point lies halfway across the name and 15% of the way up from its lower edge. Tap wants
    // screen coordinates, so it is converted from world ones.
    Tap(Camera::MainWorldToScreen().Point(name.At({0.5f, 0.15f})));  // below the picture's frame
    Wait(1);
    EXPECT_TRUE(TryFind("BetSelectUI"));
}

TEST_F(Lobby, AtAnyShapeTheBarsHugTheWindowAndTheRoomsFillItUndimmed) {
    for (const Vec2 screen : MapShapes) {
        Scene::Current().screenSize = screen;
        Step(2);
        const Rect window = Camera::MainVisibleWorld(), frame = window, land = LandFrame();
        const std::string shape = fmt::format("{}x{}", screen.x, screen.y);
        EXPECT_LT((CameraViewAdjust::I()->VisibleFrame().Size() - frame.Size()).Length(), 0.5) << shape;
        const Rect bar = Find("TopBar")->WorldBounds();
        EXPECT_NEAR(bar.YMax(), window.YMax(), 0.5) << shape;
        EXPECT_NEAR(bar.width, frame.width, 0.5) << shape;
        EXPECT_LT(Find("TopBar/Set")->WorldBounds().XMax(), frame.XMax());
        EXPECT_GT(Find("TopBar/Set")->WorldBounds().XMax(), frame.XMax() - 40) << shape;
        EXPECT_LT(Find("TopBar/PlayerHeadPic")->WorldBounds().x, frame.x + 40) << shape;
        EXPECT_LT(Find("Bottom/Collect")->WorldBounds().y, window.y + 40) << shape;
        EXPECT_GT(Find("Bottom/Collect")->WorldBounds().XMax(), frame.XMax() - 40) << shape;

        // The land and its rooms run on to the window's top and bottom, and to its sides as far as the land is wide,
        // and no band dims the map anywhere.
        const Ref<Node> map = Find("LevelPageList/Viewport/Contaner");
        // Two units inside the window's foot and two below the top bar's backing, so that the
        // probes meet the map and not the edge or the bar.
        const float low = window.y + 2, high = Find("TopBar/Backing")->WorldBounds().y - 2;
        for (const Vec2 point : {Vec2{land.Center().x, high}, Vec2{land.Center().x, low}, Vec2{land.x + 2, low},
                                 Vec2{land.XMax() - 2, high}}) {
            // The first hit is the topmost, so anything laid over the map that takes taps fails
            // here, even if it cannot be seen.
            const auto hits = PointerRouter::Raycast(Camera::MainWorldToScreen().Point(point));
            EXPECT_TRUE(!hits.empty() && hits.front()->IsInside(*map)) << shape << " at " << point.x << "," << point.y;
        }
        // Half a unit is taken off each side, so a band that just touches the edge does not count
        // as overlapping.
        const Rect within{frame.x + 0.5f, frame.y + 0.5f, frame.width - 1, frame.height - 1};
        for (const Ref<Node>& band : Find("Stage/Bands")->Children()) {
            EXPECT_FALSE(band->WorldBounds().Overlaps(within)) << shape << " " << band->Name();
        }
        // Beside the land, only the map's own backdrop is hit.
        const Vec2 beside{window.x + 2, window.Center().y};
        // Only the 4.4:1 window is wider than the land; the next widest, 3:1, is covered, and 3.5
        // lies between the two.
        EXPECT_EQ(land.Contains(beside), screen.x / screen.y < 3.5f) << shape;
        if (!land.Contains(beside)) {
            EXPECT_THAT(PointerRouter::Raycast(Camera::MainWorldToScreen().Point(beside)),
                        testing::ElementsAre(Find("LevelMapUI/Background")))
                << shape;
        }
        const Rect backdrop = Find("LevelMapUI/Background")->WorldBounds();
        const Vec2 slack{0.5f, 0.5f};
        EXPECT_TRUE(backdrop.Contains(window.Min() + slack) && backdrop.Contains(window.Max() - slack)) << shape;
        Show("map-" + shape);
    }
}

TEST_F(Lobby, AtAnyShapeTheMapScrollsFromItsFirstRoomToItsLastClearOfTheBars) {
    const int rooms = SizeOf(*TableDataMannager::I().GetTableRowDatas<GameLevelConfig>());
    const Ref<ScrollView> list = Find("LevelPageList")->Get<ScrollView>();
    const Ref<Node> map = Find("LevelPageList/Viewport/Contaner");
    // A room is its picture and the name below it: the rectangle runs from the name's foot to the
    // picture's top, at the picture's width.
    const auto whole = [&](const char* path) {
        const Ref<Node> room = Find(path);
        const Rect picture = room->WorldBounds(), name = room->Find("Name")->WorldBounds();
        return Rect::FromCorners({picture.x, name.y}, picture.Max());
    };
    // Scroll position 1 is the top of the map, where the last room lies, and 0 is the foot with
    // room 1. Each shape inherits the position set before it, so clamping is tried from both ends.
    for (const float end : {1.0f, 0.0f}) {
        for (const Vec2 screen : MapShapes) {
            // The map that the shape before left is clamped to the window's new shape, leaving no gap at either end.
            Scene::Current().screenSize = screen;
            Step(2);
            const Rect window = Camera::MainVisibleWorld();
            const std::string shape = fmt::format("{}x{} at {}", screen.x, screen.y, end);
            // Checked before the list is scrolled, since setting the position could hide a gap
            // left by the resize.
            const Rect land = map->WorldBounds();
            EXPECT_GE(land.YMax(), window.YMax() - 0.5) << shape;
            EXPECT_LE(land.y, window.y + 0.5) << shape;

            list->SetVerticalPosition(end);
            Step();
            if (end == 1) {
                const Rect last = whole(fmt::format("Level{}", rooms).c_str());
                EXPECT_LT(last.YMax(), Find("TopBar")->WorldBounds().y) << shape;
            } else {
                const Rect first = whole("Level1");
                EXPECT_GT(first.y, window.y) << shape;
                EXPECT_FALSE(first.Overlaps(Find("Bottom/Collect")->WorldBounds())) << shape;
            }
        }
    }
}

TEST_F(Lobby, WhileTheWindowIsResizedTheMapsSceneCoversItsFrameInEveryFrameDrawn) {
    for (const Vec2 screen : MapShapes) {
        Scene::Current().screenSize = screen;
        // One step, where the other shape tests take two: the backdrop must already cover the
        // frame in the first picture after a resize.
        Step();
        const Rect frame = CameraViewAdjust::I()->VisibleFrame();
        const Rect scene = Find("LevelMapUI/Background")->WorldBounds();
        const Vec2 slack{0.5f, 0.5f};
        EXPECT_TRUE(scene.Contains(frame.Min() + slack) && scene.Contains(frame.Max() - slack))
            << fmt::format("{}x{}", screen.x, screen.y);
    }
}

TEST_F(Lobby, SettingsAreStoredAtOnceAndSurviveARestart) {
    // A pending reminder, so that switching notifications off has something to withdraw.
    NotificationManger::AddNotiEvent(600, NotificationManger::SpecilBounds, "reminder");
    Tap("TopBar/Set");
    Wait(0.6f);
    Show("settings");
    EXPECT_FALSE(TryFind("Buttons/Lobby"));
    // Each tap flips a switch or makes a choice. Music goes off, the voice becomes male, and 45 is
    // lit while 20 is not, as the countdown allows one choice at a time.
    for (const char* control :
         {"MusicButton", "Voice", "NotificationButton", "AutoDaube/AutoDaube", "SmallCard", "Fast", "CountDownIn/45"})
        Tap(control);
    EXPECT_TRUE(TryFind("MusicButton/Off") && TryFind("Voice/On") && TryFind("45/On") && !TryFind("20/On"));
    EXPECT_FALSE(NotificationManger::CheckNowEventIsRepeat(600, NotificationManger::SpecilBounds));
    // The popup is still open and nothing has confirmed it, so what the next start reads must have
    // been stored without closing it.
    Quit();

    Start();
    const PlayerGOD& stored = PlayerGOD::r();
    EXPECT_FALSE(SoundManager::CanPlayMusic() || stored.CanNotifications || stored.IsShowAutoSelect ||
                 stored.IsAutoSelect || stored.IsSmallCardModel);
    EXPECT_TRUE(SoundManager::CanPlaySound() && stored.VoiceIsMale);
    EXPECT_EQ(stored.NumberCallSpeedIndex, 4);
    EXPECT_EQ(stored.CountDownInIndex, 3);
}

/// The caller is a choice of two voices, not a switch: either way both are named, and the chosen one stands lit.
TEST_F(Lobby, TheCallerChoiceNamesBothVoicesAndLightsTheChosenOne) {
    Tap("TopBar/Set");
    Wait(0.6f);
    // FEMALE is the choice at the start, and the tap at the end of the loop turns it to MALE for
    // the second round, with no wait between.
    for (const char* chosen : {"FEMALE", "MALE"}) {
        const Ref<Node> voice = Find("GameSetUI/Content/Voice");
        const Ref<Node> lit = Find("Picked");
        std::vector<std::string> names;
        for (const Ref<Text>& name : voice->GetAllBelow<Text>()) {
            names.push_back(name->GetText());
            const bool isLit = lit->WorldBounds().Contains(name->GetNode()->WorldBounds().Center());
            EXPECT_EQ(isLit, name->GetText() == chosen) << name->GetText();
        }
        EXPECT_THAT(names, testing::UnorderedElementsAre("FEMALE", "MALE")) << chosen;
        EXPECT_EQ(PlayerGOD::r().VoiceIsMale, std::string_view(chosen) == "MALE");
        Tap(*voice);
    }
}

TEST_F(Lobby, SupportWritesAMailOrSaysWhyItCannot) {
    struct Case {
        const char* name;
        std::string address;
        std::string refusal;
        DeviceProfile profile;
        const char* tip;  // none when the mail is written
    };
    const Case cases[] = {
        {"a mail app", "help@bingo.test", "", DeviceProfile::Android, nullptr},
        {"no mail app", "help@bingo.test", "xdg-open ended with 3", DeviceProfile::Android,
         "No mail app could be opened here. Please write to help@bingo.test for help."},
        {"no mail app on iOS", "help@bingo.test", "no app for mailto", DeviceProfile::Ios,
         "No mail app could be opened here. Please write to help@bingo.test for help."},
        {"no mail on the device", "help@bingo.test", "", DeviceProfile::Desktop,
         "No mail app could be opened here. Please write to help@bingo.test for help."},
        {"no address", "", "", DeviceProfile::Android, "Support by mail is not available in this version of the game."},
    };
    // The address and the device profile outlast the case that sets them, so both are set again
    // after the loop.
    const std::string address = ProjectDefine::SupportEmail;
    Tap("TopBar/Set");
    Wait(0.6f);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const auto opener = std::make_shared<RecordingUrlOpener>();
        opener->refusal = test.refusal;
        Device::Current().urlOpener = opener;
        ProjectDefine::SupportEmail = test.address;
        DeviceInfo::Current().profile = test.profile;
        Tap("Buttons/Support");
        Wait(0.5f);
        // A refused mail was still attempted and so is recorded; with no address or on the desktop
        // profile, nothing may reach the opener.
        if (test.profile != DeviceProfile::Desktop && !test.address.empty()) {
            EXPECT_THAT(opener->opened, testing::ElementsAre(testing::StartsWith("mailto:help@bingo.test?subject=")));
        } else {
            EXPECT_THAT(opener->opened, testing::IsEmpty());
        }
        if (!test.tip) {
            EXPECT_FALSE(TryFind("ErrorTip"));
            continue;
        }
        EXPECT_EQ(TextOf("ErrorTip/Content/TipInfo"), test.tip);
        Show(std::string("support-") + test.name);
        // The tip is dismissed and waited out, or the next case could find it still on screen.
        Tap("ErrorTip/Content/Buttons/OK");
        Wait(0.6f);
    }
    ProjectDefine::SupportEmail = address;
    DeviceInfo::Current().profile = DeviceProfile::Android;
}

TEST_F(Lobby, TheNewRoomPopupAnswersOnceWithThePlayedRoomRestored) {
    // The popup borrows the global room configuration: it is room 3 while the popup is open and
    // must be the played one again before the callback runs.
    const auto played = ClassicBingoEngine::LevelConfig;
    std::vector<bool> answers;
    NewThemeOpenUICtrl::Show(1, 3, [&](bool playNow) {
        answers.push_back(playNow);
        EXPECT_EQ(ClassicBingoEngine::LevelConfig, played);
    });
    Wait(0.6f);
    Show("new-room");
    EXPECT_EQ(ClassicBingoEngine::LevelConfig->Level, 3);
    Tap("NewThemeOpenUI/Content/PlayNow");
    EXPECT_EQ(ClassicBingoEngine::LevelConfig, played) << "the summary beneath takes taps from now on";
    // This second tap falls where Later stands and must add no answer, so the list ends with the
    // single true.
    Tap(CenterOf(*Find("Later")));  // on its way out, the popup lets the tap through
    Wait(0.1f);
    // The settings open only if the closing popup no longer holds back taps meant for the lobby.
    Tap("TopBar/Set");
    Wait(1);
    EXPECT_THAT(answers, testing::ElementsAre(true));
    EXPECT_FALSE(TryFind("NewThemeOpenUI"));
    EXPECT_TRUE(TryFind("GameSetUI"));
}

}  // namespace
}  // namespace velmor
