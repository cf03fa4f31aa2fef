/*
 * Drives the UI manager through opening, hiding, delayed closing and destroying screens. The
 * screens and callbacks write into one shared string, `trace`, and the tests compare it to fix the
 * order of component hooks, close callbacks and answers to openers. Other tests read the sorting
 * orders, the current screen and the state of a screen. OnStart waits for the next frame, so
 * whether a test steps one decides if "start" appears.
 */
#include "framework/ui/UIManager.h"

#include "framework/ui/NodeExtention.h"
#include "framework/ui/ScreenLayers.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Graphic.h"
#include "support/FrameworkTest.h"

namespace velmor {
namespace {

using testing::ElementsAre;

std::string trace;

}  // namespace

/// A screen's controller that notes what happens to it.
class TracedScreen : public Component {
    void OnCreate() override {
        Note("create");
        NodeExtention::AddWillCloseCallback(GetNode(), {this, [this](Ref<Node>) { Note("will-close"); }});
        NodeExtention::AddCloseCallback(GetNode(), {this, [this](Ref<Node>) { Note("close"); }});
    }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    static void Note(const std::string& event) { trace += event + " "; }
};

/// A part of a screen that fails as the screen starts.
class BrokenStart : public Component {
    void OnStart() override { throw std::runtime_error("broken"); }
};

namespace {

class UIManagerTest : public FrameworkTest {
protected:
    UIManagerTest() {
        ComponentType::Register<TracedScreen, BrokenStart>();
        // The string outlives a single test, so what an earlier one left is dropped.
        trace.clear();
        // The screens share one layout. The canvas's 105 shows that an order is reduced to its
        // place within a band, the hidden group that inactive parts are moved too, and the canvas
        // on another sorting layer that such parts are left alone.
        for (const std::string name : {"Map", "Shop", "Popup", "Loading"}) {
            assets->files["UI/" + name + ".xml"] = R"(<Node fill="0"><TracedScreen/><Canvas sortingOrder="105"/>
                <Node name="Hidden" active="false"><SortingGroup sortingOrder="7"/></Node>
                <Node name="Above"><Canvas sortingLayer="1" sortingOrder="3"/></Node></Node>)";
        }
    }

    // Reading empties the string, so each check covers what happened since the last.
    static std::string Trace() { return std::exchange(trace, ""); }
    int OrderOf(const GameAssetPtr& screen) { return ui.GetUI(screen)->Get<Canvas>()->sortingOrder; }
    std::vector<int> Orders() { return {OrderOf(map), OrderOf(shop), OrderOf(popup)}; }

    UIManager& ui = UIManager::I();
    // Writes "early" if the callback comes before the screen counts as open and hangs under the
    // root.
    const UIManager::OpenCallback opened = [](Ref<Node> screen) {
        trace += NodeExtention::GetUIIsOpen(screen) && screen->Parent() == UIManager::UIRoot() ? "opened " : "early ";
    };
    const GameAssetPtr map = std::make_shared<UIGameAsset>("UI/", "Map", true, true);
    const GameAssetPtr shop = std::make_shared<GameAsset>("UI/Shop", "Shop");
    const GameAssetPtr popup = std::make_shared<GameAsset>("UI/", "Popup");
    // The false keeps this screen out of the bands: its canvas stays at the 105 of its file.
    const GameAssetPtr loading = std::make_shared<UIGameAsset>("UI/", "Loading", false);
};

TEST_F(UIManagerTest, HooksAndCallbacksComeInOrderThroughOpeningHidingAndDestroying) {
    ui.OpenUI(shop, opened);
    Step();
    EXPECT_EQ(Trace(), "create enable opened start ");
    const Ref<Node> first = ui.GetUI(shop);
    EXPECT_EQ(first->Size(), ReferenceSize);

    ui.Close(shop, false, false);
    // Closing a hidden screen runs its close callbacks again, but there is nothing left to
    // disable.
    ui.Close(shop, false, false);
    EXPECT_EQ(Trace(), "close disable close ");
    ui.OpenUI(shop, opened);
    // The second opening calls its callback without enabling the screen again. Neither opening
    // repeats "create" or "start", as the hidden instance is reused.
    ui.OpenUI(shop, opened);
    Step();
    EXPECT_EQ(Trace(), "enable opened opened ");
    EXPECT_EQ(ui.GetUI(shop), first);

    ui.Close(shop, false, true);
    // The screen is already destroyed, so this call leaves no trace.
    ui.Close(shop, true, true);
    EXPECT_EQ(Trace(), "close disable destroy ");
    EXPECT_FALSE(first || ui.GetUI(shop) || ui.NowUI);
    ui.OpenUI(shop, opened);
    EXPECT_EQ(Trace(), "create enable opened ");
}

TEST_F(UIManagerTest, EachOpenScreenHasABandOfOrders) {
    for (const auto& screen : {map, shop, popup, loading}) ui.OpenUI(screen);
    // A band is 100 orders wide. The canvas's 105 keeps its last part, 5, and is added to the
    // bases 0, 100 and 200; in the same way the hidden group's 7 becomes 207.
    EXPECT_THAT(Orders(), ElementsAre(5, 105, 205));
    EXPECT_EQ(OrderOf(loading), 105);
    EXPECT_TRUE(ui.GetUI(popup)->Get<Canvas>()->overrideSorting);
    EXPECT_EQ(ui.GetUI(popup)->Find("Hidden")->Get<SortingGroup>()->sortingOrder, 207);
    EXPECT_EQ(ui.GetUI(popup)->Find("Above")->Get<Canvas>()->sortingOrder, 3);

    // Opening an open screen brings it to the front. It takes the next band, 300, and band 0 stays
    // empty until a close numbers the bands anew: map then has 205, shop 5 and popup 105.
    ui.OpenUI(map);
    EXPECT_THAT(Orders(), ElementsAre(305, 105, 205));
    EXPECT_EQ(ui.GetUI(map)->SiblingIndex(), 3);
    ui.Close(loading, true, true);
    EXPECT_THAT(Orders(), ElementsAre(205, 5, 105));

    // A part added later is moved by its screen's base, here 200 - 5 = 195. The result may lie
    // below the band.
    const Ref<Node> added = Build(R"(<Node><Canvas sortingOrder="-5"/></Node>)");
    ui.UpdateUIRenderIndex(map, added);
    EXPECT_EQ(added->Get<Canvas>()->sortingOrder, 195);
}

TEST_F(UIManagerTest, AScreenKeepsToItsLayerBehindTheDevicesPromptAndTheTipLayer) {
    ui.OpenUI(map);
    ui.OpenUI(shop);
    // A prompt of the device's stands outside the canvas, above all of the game, as the dialog of the tip layer does
    // above the screens: a screen opened meanwhile covers neither.
    Build(R"(<Node><Canvas sortingOrder="32050"/><Node><Image/><WindowFrame/></Node></Node>)");
    ui.OpenUI(popup);
    EXPECT_THAT(Orders(), ElementsAre(5, 105, 205));
    EXPECT_EQ(ScreenLayers::Of(OrderOf(popup)), ScreenLayer::Screens);
    // The close moves shop and popup down to the first two bands, so map returns in the third and
    // not above the prompt.
    ui.Close(map, true, true);
    ui.OpenUI(map);
    EXPECT_THAT(Orders(), ElementsAre(205, 5, 105));
}

TEST_F(UIManagerTest, TheLayersStandInTheirOrderAndTheScreensBandsNeverLeaveTheirs) {
    const std::vector layers{ScreenLayer::Screens, ScreenLayer::Beside,  ScreenLayer::Loading,
                             ScreenLayer::Tips,    ScreenLayer::Adverts, ScreenLayer::DevicePrompts};
    for (size_t i = 0; i < layers.size(); ++i) {
        const int floor = ScreenLayers::Floor(layers[i]);
        EXPECT_EQ(ScreenLayers::Of(floor), layers[i]);
        // The order just below a floor belongs to the layer before, so the layers meet without
        // gaps.
        if (i > 0) {
            EXPECT_EQ(ScreenLayers::Of(floor - 1), layers[i - 1]);
        }
    }
    EXPECT_EQ(ScreenLayers::BandBase(2), 200);
    // A thousand bands of 100 would run far past the layer. The base is held back so that the last
    // band ends exactly where the layer does.
    const int last = ScreenLayers::BandBase(1000) + ScreenLayers::BandSize - 1;
    EXPECT_EQ(ScreenLayers::Of(last), ScreenLayer::Screens);
    EXPECT_EQ(ScreenLayers::Of(last + 1), ScreenLayer::Beside);
}

TEST_F(UIManagerTest, AScreenOpensBehindTheWindowOfAnOverlayBesideTheScreensSoThatItsQuestionStaysInFront) {
    ui.OpenUI(map);
    // Unlike the device's prompt, this overlay hangs under the same root as the screens. Its 20000
    // must still not count as the highest screen, or the next band would lie above it.
    const Ref<Node> overlay = Build(
        R"(<Node><Canvas overrideSorting="true" sortingOrder="20000"/><Node><Image/><WindowFrame/></Node></Node>)");
    overlay->SetParent(UIManager::UIRoot());
    ui.OpenUI(shop);
    ui.OpenUI(popup);
    EXPECT_THAT(Orders(), ElementsAre(5, 105, 205));
}

TEST_F(UIManagerTest, TheCurrentScreenIsSettledBeforeCloseCallbacksWhichMayOpenAndCloseOthers) {
    ui.OpenUI(map);
    ui.OpenUI(shop);
    EXPECT_EQ(std::pair(ui.NowUI, ui.NowMajorUI), std::pair(shop, map));
    // Within the callback the closing screen is still active but no longer counts as open, and map
    // is already current. The callback then changes both current screens, and the outer close must
    // not write over them when it goes on.
    NodeExtention::AddCloseCallback(ui.GetUI(shop), [this](Ref<Node> screen) {
        EXPECT_EQ(ui.NowUI, map);
        EXPECT_TRUE(screen->IsActive() && !NodeExtention::GetUIIsOpen(screen));
        ui.Close(map, true, true);
        ui.OpenUI(popup);
    });
    ui.Close(shop, true, true);
    EXPECT_EQ(std::pair(ui.NowUI, ui.NowMajorUI), std::pair(popup, GameAssetPtr()));
    EXPECT_EQ(UIManager::UIRoot()->ChildCount(), 1);
}

TEST_F(UIManagerTest, ADelayedCloseHappensOnceAndReopeningEndsItFirst) {
    for (const bool isDestroy : {false, true}) {
        ui.OpenUI(shop);
        Step();
        Trace();
        ui.DelayColse(shop, 0.5f, isDestroy, isDestroy);
        // The second request leaves the running close as it is: "will-close" appears once.
        ui.DelayColse(shop, 0.5f, isDestroy, isDestroy);
        Wait(0.4f);
        EXPECT_EQ(ui.NowUI, shop);
        // Shown again as it was, the window would vanish when its close came.
        ui.OpenUI(shop, opened);
        // The original moment of closing, 0.5 seconds, passes in this wait. The reopened window
        // must survive it.
        Wait(0.3f);
        // Reopening first runs the rest of the close. If that destroys the window, a new instance
        // is created and started; otherwise the old one is enabled again, without "start".
        EXPECT_EQ(Trace(), isDestroy ? "will-close close disable destroy create enable opened start "
                                     : "will-close close disable enable opened ");
        EXPECT_TRUE(NodeExtention::GetUIIsOpen(ui.GetUI(shop)));
        ui.Close(shop, true, true);
    }
}

TEST_F(UIManagerTest, AWindowOpenedAgainWhileItClosesStandsBeneathWhatItsCloseOpened) {
    for (const bool sync : {false, true}) {
        ui.OpenUI(map);
        ui.OpenUI(shop);
        // Reopening shop ends its close, which runs this callback and opens popup in the middle of
        // the opening. Shop was asked for earlier, so it must end up below popup.
        NodeExtention::AddCloseCallback(ui.GetUI(shop), [this](Ref<Node>) { ui.OpenUI(popup); });
        ui.DelayColse(shop, 0.5f, true, true);
        // Both ways of opening have to give the same order.
        if (sync) {
            ui.OpenUISync(shop);
        } else {
            ui.OpenUI(shop);
        }
        EXPECT_EQ(ui.NowUI, popup) << sync;
        EXPECT_THAT(Orders(), ElementsAre(5, 105, 205)) << sync;
        EXPECT_LT(ui.GetUI(shop)->SiblingIndex(), ui.GetUI(popup)->SiblingIndex()) << sync;
        Wait(0.6f);
        EXPECT_TRUE(NodeExtention::GetUIIsOpen(ui.GetUI(shop))) << sync << ": the old close is over";
        // Leaves no screen behind, so the second round starts from the same bands.
        ui.CloseAll({}, true, true);
    }
}

TEST_F(UIManagerTest, ACloseThatEndedEarlyEndsNoLaterCloseAndRunsItsStepsOnce) {
    // A hidden screen keeps its instance, so the timer of its first close would find the second under way.
    ui.OpenUI(shop);
    ui.DelayColse(shop, 0.5f, false, false);
    // The first close was due at 0.5 seconds and the second is due at 1.2. The next check comes at
    // 0.7, when a timer left over from the first would have closed the screen.
    Wait(0.2f);
    ui.OpenUI(shop);
    ui.DelayColse(shop, 1, false, false);
    Wait(0.5f);
    EXPECT_EQ(ui.NowUI, shop) << "the second close has 0.7 s to go";
    Wait(0.8f);
    EXPECT_FALSE(ui.NowUI);

    ui.OpenUI(shop);
    Step();
    Trace();
    ui.DelayColse(shop, 0.5f, false, false);
    // Closing everything completes the delayed close at once, so its timer has nothing left to do
    // and adds no second "close".
    ui.CloseAll({}, false, false);
    Wait(0.6f);
    EXPECT_EQ(Trace(), "will-close close disable ");
}

TEST_F(UIManagerTest, CloseWindowTellsTheSecondsUntilTheWindowHasGone) {
    EXPECT_EQ(ui.CloseWindow(shop, {}, 0.5f), 0) << "it is not open";
    ui.OpenUI(shop);
    EXPECT_FLOAT_EQ(ui.CloseWindow(shop, {}, 0.5f), 0.5f);
    Wait(0.2f);
    // Of the 0.5 seconds, 0.2 are gone. The tolerance leaves room for time that passes in whole
    // frames.
    EXPECT_NEAR(ui.CloseWindow(shop, {}, 0.5f), 0.3f, 0.05f) << "a second call leaves the close as it is";
    Wait(0.4f);
    EXPECT_FALSE(ui.GetUI(shop));
    EXPECT_EQ(ui.CloseWindow(shop, {}, 0.5f), 0);
}

// Closed covers two cases, a hidden instance that is kept and no instance at all, so GetUI alone
// does not tell whether a screen is open.
TEST_F(UIManagerTest, EachScreenIsInOneStateAtATime) {
    const auto state = [this] { return ui.StateOf(shop); };
    EXPECT_EQ(state(), ScreenState::Closed);
    ui.OpenUI(shop);
    EXPECT_EQ(state(), ScreenState::Open);
    ui.DelayColse(shop, 0.5f, false, false);
    EXPECT_EQ(state(), ScreenState::Closing);
    ui.OpenUI(shop);
    EXPECT_EQ(state(), ScreenState::Open);
    ui.DelayColse(shop, 0.5f, false, false);
    Wait(0.6f);
    EXPECT_EQ(state(), ScreenState::Closed);
    EXPECT_TRUE(ui.GetUI(shop)) << "hidden";
    ui.OpenUI(shop);
    ui.Close(shop, true, true);
    EXPECT_EQ(state(), ScreenState::Closed);
}

TEST_F(UIManagerTest, TemporaryScreensStandApartFromTheCache) {
    std::vector<Ref<Node>> copies;
    // The type is added to the copy's root if it has none: the canvas is there already, the group
    // is added, and the canvas serves as the sorting group.
    for (const ComponentType* type :
         {&ComponentType::Of<Canvas>(), &ComponentType::Of<CanvasGroup>(), &ComponentType::Of<SortingGroup>()}) {
        ui.OpenTempUI(popup, type, [&](Ref<Node> screen) { copies.push_back(screen); });
    }
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_EQ(copies[0]->GetAll<Canvas>().size(), 1u);
    EXPECT_TRUE(copies[1]->Get<CanvasGroup>());
    EXPECT_EQ(copies[2]->GetAll<SortingGroup>().size(), 1u);  // the canvas is one

    ui.OpenUI(map);
    EXPECT_EQ(ui.OpenUISync(shop, copies[1])->Parent(), copies[1]);
    // The list names the screens to spare and is compared without regard to case, so "ui/MAP"
    // spares map. Shop is closed although it hangs under a temporary copy.
    ui.CloseAll({std::make_shared<GameAsset>("ui/", "MAP")}, true, true);
    EXPECT_FALSE(ui.GetUI(shop) || ui.GetUI(popup));
    EXPECT_EQ(ui.NowUI, map);

    Trace();
    // A copy is closed by its node, since the asset alone does not tell the copies apart. The
    // others stay.
    ui.CloseTempUI(popup, copies[1], true);
    EXPECT_EQ(Trace(), "close disable destroy ");
    EXPECT_TRUE(copies[0] && !copies[1]);
}

TEST_F(UIManagerTest, AScreenThatFailedToLoadOrWasDestroyedOpensLater) {
    const auto late = std::make_shared<GameAsset>("UI/Late/", "");
    ui.OpenUI(late, opened);
    ui.OpenUI(std::make_shared<GameAsset>("UI/", "Missing"), opened);
    // A failed load makes no screen current, and `opened` is not called, as the trace below shows.
    EXPECT_FALSE(ui.NowUI);

    int answers = 0;
    // Here a failure does reach the callback, once and with an empty item.
    ui.LoadTemplateItem<UIManager::UIItem>(late, [&](UIManager::UIItemPtr item) { answers += !item; });
    EXPECT_EQ(answers, 1);

    // Destroyed from outside, the screen runs no close callbacks. The manager must notice that its
    // instance is gone, create another and give it the first band.
    ui.OpenUISync(popup)->Destroy();
    ui.OpenUI(popup, opened);
    EXPECT_EQ(Trace(), "create enable disable destroy create enable opened ");
    EXPECT_EQ(OrderOf(popup), 5);
}

TEST_F(UIManagerTest, AWindowThatCannotBeMadeCountsAsClosedAndItsOpenerIsToldOnce) {
    assets->files["UI/Faulty.xml"] = "<Node><NoSuchPart/></Node>";
    assets->files["UI/Broken.xml"] = "<Node><TracedScreen/><BrokenStart/></Node>";
    const auto broken = std::make_shared<GameAsset>("UI/", "Broken");
    // Fails after the window has been created and enabled, so the window must be closed again
    // before its opener is told.
    const UIManager::OpenCallback throws = [](Ref<Node>) { throw std::runtime_error("half set up"); };
    struct Case {
        GameAssetPtr window;
        UIManager::OpenCallback callback;
        const char* trace;  // from opening to two frames later
        bool faults;
    };
    // The first three cases never get as far as an instance, so their trace is "told" alone. A
    // missing window or file is no fault, while an unknown part and the two exceptions are.
    for (const auto& [window, callback, expected, faults] : {
             Case{nullptr, opened, "told ", false},
             Case{std::make_shared<GameAsset>("UI/", "Missing"), opened, "told ", false},
             Case{std::make_shared<GameAsset>("UI/", "Faulty"), opened, "told ", true},
             Case{popup, throws, "create enable will-close close disable destroy told ", true},
             Case{broken, opened, "create enable opened start will-close close disable destroy told ", true},
         }) {
        const std::string name = window ? window->assetName : "absent";
        int told = 0;
        ui.OpenUIThen(window, callback, [&] { ++told, trace += "told "; });
        // The broken part fails in the first of these frames, after "opened".
        Step(2);
        EXPECT_EQ(Trace(), expected) << name;
        EXPECT_EQ(told, 1) << name;
        EXPECT_FALSE(ui.NowUI || (window && ui.GetUI(window))) << name;
        EXPECT_EQ(Faults::Take().empty(), !faults) << name;
    }
}

TEST_F(UIManagerTest, AWindowsOpenersAreToldOnceWhenItHasGone) {
    int told = 0;
    const Action tell = [&] {
        ++told;
        // The openers are told after the instance has left the manager, so one that reopens the
        // window at once does not get the old instance back.
        EXPECT_FALSE(ui.GetUI(shop)) << "a new opening gets a new instance";
    };
    ui.OpenUIThen(shop, opened, tell);
    ui.OpenUIThen(shop, opened, tell);
    Step(2);
    ui.DelayColse(shop, 0.5f, true, true);
    Wait(0.6f);
    // The window has gone already. This call must not tell the openers again.
    ui.Close(shop, true, true);
    EXPECT_EQ(Trace(), "create enable opened opened start will-close close disable destroy ");
    EXPECT_EQ(told, 2);

    // Hidden for a later opening, it has closed all the same.
    ui.OpenUIThen(popup, opened, tell);
    ui.Close(popup, false, false);
    // This opening gives nobody to tell, and the earlier opener was told when the window was
    // hidden. The count therefore rises by one and not by two.
    ui.OpenUI(popup);
    ui.CloseAll({}, false, false);
    EXPECT_EQ(told, 3);
}

TEST_F(UIManagerTest, AScreenTakesNoTapFromTheMomentItsCloseBegins) {
    struct Target : Component, ClickHandler {
        void OnPointerClick(const PointerEvent&) override { trace += "click " + GetNode()->Name() + " "; }
    };
    // Fills the root beneath the window, so a tap that the window does not take is noted here
    // instead of being lost.
    Build(R"(<Node name="Beneath" fill="0"><HitArea/></Node>)", UIManager::UIRoot())->Add<Target>();
    ui.OpenUI(popup);
    const Ref<Node> window = ui.GetUI(popup);
    window->Add<HitArea>();
    window->Add<Target>();
    Step();
    // Drops earlier notes first, so the answer holds just what this tap caused.
    const auto tapNow = [this] {
        Trace();
        Tap(ReferenceSize / 2);
        return Trace();
    };
    EXPECT_EQ(tapNow(), "click Popup ");
    ui.DelayColse(popup, 1, false, false);
    // The window stays in view for another second, but the tap already passes through to what lies
    // beneath.
    EXPECT_EQ(tapNow(), "click Beneath ");
    ui.OpenUI(popup);  // the close ends first, and the window opens afresh
    EXPECT_EQ(tapNow(), "click Popup ");
}

TEST_F(UIManagerTest, TheLockKeepsThePointerFromEveryScreen) {
    struct Target : Component, ClickHandler {
        void OnPointerClick(const PointerEvent&) override { trace += "click "; }
    };
    Build(R"(<Node fill="0"><HitArea/></Node>)", UIManager::UIRoot())->Add<Target>();
    // Locked first and released after: a lock that could not be lifted would fail in the second
    // round.
    for (const bool locked : {true, false}) {
        ui.SetLockUI(locked);
        Tap(ReferenceSize / 2);
        EXPECT_EQ(Trace(), locked ? "" : "click ");
    }
}

}  // namespace
}  // namespace velmor
