#include <span>

#include "app/defines/UITypeDefine.h"
#include "app/player/PlayerGD.h"
#include "app/player/PlayerGOD.h"
#include "bingo/engine/BingoEngine.h"
#include "framework/ui/NodeExtention.h"
#include "framework/ui/UIManager.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/WindowFrame.h"
#include "support/AppTest.h"
#include "ui/tutorial/GuideHand.h"
#include "ui/tutorial/TouristGuideManager.h"

namespace velmor {
namespace {

/// Every tap of the tutorial, in order. A path starts with the number of its step.
constexpr std::array TutorialTaps{"7/Content/Yes", "1/Hole",        "4/Content/Ok",   "2/Play", "17/Hole",
                                  "16/Hole",       "3/Hole",        "3/Hole",         "3/Hole", "3/Hole",
                                  "8/Content/Ok",  "10/Content/Ok", "13/Content/Home"};
constexpr std::array RewardPopupButtons{"Content/OkButton", "Buttons/OK", "Content/Later"};
/// What takes a player through one round where the tutorial points at nothing.
constexpr std::array UnguidedTaps{"BingoRuler/Content/Close", "BetSelectUI/Content/PlayNow", "Level1", "EndGameButton",
                                  "SummaryUI/Content/Lobby"};

/// A new player, who only ever taps.
struct NewPlayer : AppTest {
    Ref<Node> WithinReach(const char* path) const {
        for (const Ref<Node>& node : FindAll(path)) {
            if (node->Get<Button>() && CanTap(*node)) return node;
        }
        return {};
    }

    /// Looks for a second first, as a window may be about to cover the button; `look` sees what is tapped then.
    bool TapFirstOf(std::span<const char* const> paths, const std::function<void(const char*)>& look = {}) {
        for (const char* path : paths) {
            if (!WithinReach(path)) continue;
            Wait(1);
            if (const Ref<Node> button = WithinReach(path)) {
                if (look) look(path);
                Tap(*button);
            }
            Wait(0.6f);
            return true;
        }
        return false;
    }

    /// False when the tutorial has stalled before it.
    bool Reach(const char* path) {
        for (int tries = 0; tries < 120 && !WithinReach(path); ++tries) {
            if (!TapFirstOf(RewardPopupButtons)) Wait(0.5f);
        }
        return static_cast<bool>(WithinReach(path));
    }

    /// `look` sees each step as soon as it can be tapped, and `settled` a second later, just before the tap.
    void FollowTutorial(std::size_t taps, const std::function<void(const char*)>& look = {},
                        const std::function<void(const char*)>& settled = {}) {
        for (const char* const& path : std::span(TutorialTaps).first(taps)) {
            ASSERT_TRUE(Reach(path)) << path;
            if (look) look(path);
            TapFirstOf({&path, 1}, settled);
        }
    }

    bool IsBackOnTheMap() const { return WithinReach("Level1") && !TryFind("SummaryUI"); }

    /// Follows the tutorial to the rules' GOT IT and taps it half a second after it can be, so the rules begin to fade.
    void CloseTheRulesLesson() {
        for (const char* path : std::span(TutorialTaps).first(3)) {
            ASSERT_TRUE(Reach(path)) << path;
            Wait(0.5f);
            Tap(path);
        }
    }

    void PlayOneRound() {
        const int before = PlayerGOD::r().PlayBingoTimes;
        for (int tries = 0; PlayerGOD::r().PlayBingoTimes == before || !IsBackOnTheMap(); ++tries) {
            ASSERT_LT(tries, 600) << "stalled";
            if (!TapFirstOf(TutorialTaps) && !TapFirstOf(RewardPopupButtons) && !TapFirstOf(UnguidedTaps)) Wait(0.5f);
        }
    }
};

TEST_F(NewPlayer, TheTutorialLeadsThroughAWonRoundBackToTheMapAndIsNotOfferedAgain) {
    StartInLobby(false);
    ASSERT_NO_FATAL_FAILURE(FollowTutorial(TutorialTaps.size()));
    ASSERT_TRUE(WaitUntil([&] { return IsBackOnTheMap(); }));
    Wait(2);
    EXPECT_FALSE(TryFind("BetSelectUI"));
    EXPECT_EQ(Require(BingoEngine::LastEngine).GetNRR(ItemType::Bingo), 1);
    const auto wealth = [] { return std::pair(PlayerGD::r().CoinCount, PlayerGD::r().DiamonCount); };
    const auto left = wealth();

    Quit();
    StartInLobby(false);
    EXPECT_TRUE(IsBackOnTheMap());
    EXPECT_EQ(wealth(), left);
    EXPECT_EQ(PlayerGOD::r().PlayBingoTimes, 1);
    for (const char* path : TutorialTaps) EXPECT_TRUE(TouristGuideManager::IsFinished(std::stoi(path))) << path;
}

TEST_F(NewPlayer, WhoDeclinesTheTutorialStillMeetsTheStoreLesson) {
    StartInLobby(false);
    ASSERT_TRUE(Reach("7/Content/No"));
    TapFirstOf(std::array{"7/Content/No"});
    EXPECT_FALSE(TouristGuideManager::IsFinished(10));
    PlayOneRound();
    EXPECT_TRUE(TouristGuideManager::IsFinished(10) && TouristGuideManager::IsFinished(13));
}

TEST_F(NewPlayer, ChoosesCardsAtOnceAfterTheRulesLesson) {
    StartInLobby(false);
    ASSERT_NO_FATAL_FAILURE(CloseTheRulesLesson());
    // The lesson and the rules under it fade together, and neither takes the next tap.
    Wait(0.1f);
    Tap("BetSelectUI/Content/CardList/Cards4");
    EXPECT_TRUE(Find("Cards4/Select")->IsActive());
}

// Asked for again as they fade, the rules give way to the bet lesson that their close offers, whose spots point at the
// bet window: "?" waits until the lesson is over.
TEST_F(NewPlayer, TheRulesAskedForAgainAsTheyFadeGiveWayToTheBetLesson) {
    StartInLobby(false);
    ASSERT_NO_FATAL_FAILURE(CloseTheRulesLesson());
    Wait(0.1f);
    Tap("BetSelectUI/Content/RulerButton");
    Wait(1);
    const std::vector<UIManager::UIItemPtr>& open = UIManager::I().OpenScreens();
    ASSERT_GE(open.size(), 2u);
    EXPECT_EQ(open.back()->asset->assetName, "2");
    EXPECT_EQ(open[open.size() - 2]->asset->assetName, "BetSelectUI");
    EXPECT_EQ(UIManager::I().StateOf(UITypeDefine::BingoRuler), ScreenState::Closed);
    Show("the-bet-lesson-over-the-bet-window");
}

// From the press on PLAY NOW, the bet lesson takes no tap.
TEST_F(NewPlayer, TheBetLessonTakesNoTapOnceItsButtonIsPressed) {
    StartInLobby(false);
    ASSERT_NO_FATAL_FAILURE(FollowTutorial(3));
    ASSERT_TRUE(Reach("2/Play"));
    const Ref<Node> lesson = Find("2");
    Tap("2/Play");
    EXPECT_FALSE(NodeExtention::GetUIIsOpen(lesson));
    EXPECT_TRUE(LetTapsThrough::IsSet(lesson));
}

/// Each bubble with its host beside it, each lit spot, and each hand, of one tutorial step as it stands; and each
/// bubble and each host on its own, which is what covers the screen.
struct GuideParts {
    std::vector<Rect> bubbles, covers, spots, hands;

    explicit GuideParts(const Node& step) { Gather(step); }

    void Gather(const Node& node) {
        for (const Ref<Node>& child : node.Children()) {
            if (!child->IsActive()) continue;
            if (const Ref<Node> host = child->Find("Host")) {
                bubbles.push_back(Around(child->WorldBounds(), *host));
                covers.insert(covers.end(), {child->WorldBounds(), host->WorldBounds()});
            }
            if (child->Find("Frame")) spots.push_back(child->WorldBounds());
            if (child->Name() == "Hand") hands.push_back(GuideHand::Reach(*child));
            Gather(*child);
        }
    }

    static Rect Around(const Rect& bubble, const Node& host) {
        const Rect owl = host.WorldBounds();
        return Rect::FromCorners({std::min(bubble.x, owl.x), std::min(bubble.y, owl.y)},
                                 {std::max(bubble.XMax(), owl.XMax()), std::max(bubble.YMax(), owl.YMax())});
    }
};

bool Holds(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.XMax() <= outer.XMax() && inner.YMax() <= outer.YMax();
}

struct NewPlayerOnScreen : NewPlayer, testing::WithParamInterface<Vec2> {
    ~NewPlayerOnScreen() override { Scene::Current().screenSize = ReferenceSize; }

    /// What the host of the step must leave uncovered besides the spots: over the rules, every line of them.
    std::vector<Ref<Node>> AlsoInSight(int step) const {
        if (step == 2)
            return {Find("BetSelectUI/Content/RulerButton"), Find("BetSelectUI/Content/Background/LevelNameImage")};
        std::vector<Ref<Node>> lines;
        if (step == 4) {
            for (const Ref<Text>& text : Find("BingoRuler/Content/ClassRuler")->GetAllBelow<Text>())
                lines.push_back(text->GetNode());
        }
        return lines;
    }

    /// What the spot of the step must light, where it points at a part of a screen.
    Ref<Node> PointedAt(int step) const { return step == 1 ? Find("LevelItems/Level1") : nullptr; }

    Ref<Node> StepOf(const char* path) const {
        Ref<Node> window = Find(path);
        while (window->Name() != std::to_string(std::stoi(path))) window = window->Parent();
        return window;
    }

    void ExpectComposed(const char* path) {
        const int step = std::stoi(path);
        const GuideParts parts(*StepOf(path));
        if (const Ref<Node> target = PointedAt(step)) {
            const auto lights = [&](const Rect& spot) { return Holds(spot, target->WorldBounds()); };
            EXPECT_TRUE(std::ranges::any_of(parts.spots, lights)) << path;
        }
        for (const Rect& bubble : parts.bubbles) {
            for (const Rect& spot : parts.spots) EXPECT_FALSE(bubble.Overlaps(spot)) << path;
        }
        for (const Rect& cover : parts.covers) {
            for (const Ref<Node>& node : AlsoInSight(step)) {
                EXPECT_FALSE(cover.Overlaps(node->WorldBounds())) << path << " covers " << node->Name();
            }
        }
        const Rect view = GuideHand::VisibleWorld();
        for (const Rect& hand : parts.hands) EXPECT_TRUE(Holds(view, hand)) << path;
        ExpectSceneAsDesigned(view, path);
    }

    /// In a round, the room's scene shows within the frame as on the reference screen, grown only as far as covering
    /// the frame needs: what stands near its sides, such as Sunny Park's wheel, stays in sight.
    void ExpectSceneAsDesigned(const Rect& frame, const char* path) const {
        if (!TryFind("BingoKivraGameMain")) return;
        const Rect scene = Find("UnImprotant/Background")->WorldBounds();
        const Vec2 designed{1700, 1000};  // the size of a backdrop's scene on the reference screen
        EXPECT_TRUE(Holds(scene, frame)) << path;
        EXPECT_NEAR(scene.width / designed.x, std::max({1.0f, frame.width / designed.x, frame.height / designed.y}),
                    0.001f)
            << path;
    }

    /// Once the bubbles have come in, each that is on show stands whole in view, the host's feet and all; one that
    /// waits for its turn lies beyond it.
    void ExpectHostsWhole(const char* path) {
        const Rect view = GuideHand::VisibleWorld();
        for (const Rect& bubble : GuideParts(*StepOf(path)).bubbles) {
            EXPECT_TRUE(!bubble.Overlaps(view) || Holds(view, bubble)) << path;
        }
    }
};

TEST_P(NewPlayerOnScreen, SeesEachTutorialStepAndItsScreenWholeAtAnyShape) {
    Start();
    Scene::Current().screenSize = GetParam();
    ASSERT_TRUE(WaitUntil([&] { return !TryFind("LoadingUI"); }));
    ASSERT_NO_FATAL_FAILURE(FollowTutorial(
        TutorialTaps.size(), [&](const char* path) { ExpectComposed(path); },
        [&](const char* path) { ExpectHostsWhole(path); }));
}

// From 1:2 to 3:1, and the reference screen.
INSTANTIATE_TEST_SUITE_P(Shapes, NewPlayerOnScreen,
                         testing::Values(Vec2{700, 700}, Vec2{750, 1000}, Vec2{1334, 500}, Vec2{1334, 750},
                                         Vec2{3440, 1440}, Vec2{700, 1400}, Vec2{1500, 500}));

struct NewPlayerQuitting : NewPlayer, testing::WithParamInterface<std::size_t> {};

TEST_P(NewPlayerQuitting, CanPlayOnAfterARestart) {
    StartInLobby(false);
    ASSERT_NO_FATAL_FAILURE(FollowTutorial(GetParam()));
    ASSERT_TRUE(Reach(TutorialTaps[GetParam()]));

    Quit();
    StartInLobby(false);
    PlayOneRound();
    for (const int step : {7, 17, 16, 3, 10}) EXPECT_TRUE(TouristGuideManager::IsFinished(step)) << step;
}

INSTANTIATE_TEST_SUITE_P(AtEachTap, NewPlayerQuitting, testing::Range<std::size_t>(0, TutorialTaps.size()));

}  // namespace
}  // namespace velmor
