/*
 * Plays rounds in rooms that have rules of their own and checks that what a card shows agrees with
 * what its rule decided. A test starts a round and stops the ball caller, so that it alone chooses
 * the daubs and the balls, then waits for the pictures and compares the card's nodes with its
 * panel data. Other tests swap in a view that throws, or a card with a part renamed, and check
 * that the round is still decided and that the failure turns up in `Faults`. Such a view is
 * registered with `ComponentType` before `StartRound` needs it by name.
 */
#include "bingo/engine/rooms/RoomData.h"
#include "bingo/screens/QVEnvets.h"
#include "bingo/screens/rooms/BingoSlotsPanelCtrl.h"
#include "bingo/screens/rooms/KillDragonPanelCtrl.h"
#include "bingo/screens/rooms/MapleLeafPanelCtrl.h"
#include "bingo/screens/rooms/MayaCivilizationPanelCtrl.h"
#include "framework/MessageManger.h"
#include "framework/NumberExtention.h"
#include "platform/render/DrawOrder.h"
#include "platform/widgets/Image.h"
#include "support/GameScreenTest.h"
#include "support/ShippedLevels.h"

namespace velmor {

/// A pyramid room whose explorer has gone missing: every animation of a daub fails as it is planned.
class LostExplorerPanelCtrl : public MayaCivilizationPanelCtrl {
protected:
    void AddNodeSelectAnimationTask(const Ref<Sequence>&, const NodeSelectResultPtr&) override {
        throw MissingObjectError("the explorer is gone");
    }
};

/// A dragon's room whose lost card cannot show that it is lost.
class DragonWithoutLossPanelCtrl : public KillDragonPanelCtrl {
public:
    void ShowLoseEffect(bool, Action) override { throw MissingObjectError("the lost card's cover is gone"); }
};

/// A room whose sounds cannot be played.
template <class Room>
class Soundless : public Room {
protected:
    // The sound's name goes into the message, so a test can tell from the fault which sound was
    // asked for.
    void PlaySpecilSound(const std::string& name) override { throw MissingObjectError("no sound " + name); }
};
// Each template instance gets a plain class name, because the altered card refers to its view by
// that name as text.
class SoundlessSlotsPanelCtrl : public Soundless<BingoSlotsPanelCtrl> {};
class SoundlessMapleLeafPanelCtrl : public Soundless<MapleLeafPanelCtrl> {};

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class RoomViewTest : public GameScreenTest {
protected:
    // The rooms whose own rules are tried below.
    static inline const int Maple = ShippedLevelNamed("MapleLeaf");
    static inline const int Slots = ShippedLevelNamed("BingoSlots");
    static inline const int Maya = ShippedLevelNamed("MayaCivilization");
    static inline const int Gems = ShippedLevelNamed("DiamonPoint");
    static inline const int Dragon = ShippedLevelNamed("KillDragon");
    static inline const int Treasure = ShippedLevelNamed("KingSolomon");
    static inline const int Street = ShippedLevelNamed("WallStreet");

    // Stopping the caller keeps stray balls out of the test. The wait lets the start of the round
    // play out before the first daub.
    void Enter(int level, int cards = 1) {
        StartRound(cards, level);
        Caller().Stop();
        Wait(2.5f);
    }

    Ref<Node> Part(std::string_view path) const { return Card().GetNode()->Find(path); }
    // The rule's own count, read from the panel data and not from the screen, so that the display
    // can be checked against it.
    int Counter() const { return QVPCD::GetCollectData<int>(Card().PanelData.get()); }
    bool IsWon() const { return Card().PanelData->PanelSate == PanelSate::BingoRight; }

    /// Daubs in a scattered order, faster than any room animates.
    void Daub(int count) {
        // 7 and 25 share no factor, so i * 7 % 25 visits every cell once: 0, 7, 14, 21, 3 and so
        // on. Cells that are already daubed do not use up `count`, and a win ends the loop early,
        // so `Daub(25)` means "until won".
        for (int i = 0; i < 25 && count > 0 && !IsWon(); ++i) {
            if (IsDaubed(Cell(i * 7 % 25))) continue;
            Force({i * 7 % 25});
            Wait(0.2f);
            --count;
        }
    }

    static int ActiveChildren(const Ref<Node>& node) {
        return static_cast<int>(std::ranges::count_if(node->Children(), [](auto& child) { return child->IsActive(); }));
    }
};

class EveryRoomViewTest : public RoomViewTest, public testing::WithParamInterface<int> {};

TEST_P(EveryRoomViewTest, AWonCardCelebratesOnceDespiteHurriedDaubsAndAModeSwitch) {
    Enter(GetParam(), 4);
    Daub(8);
    Wait(3);
    Show("room-" + std::to_string(GetParam()));
    // The mode switch follows only 0.2 seconds after the second of these daubs, while their
    // pictures may still be playing.
    Daub(2);
    // The flag changes before the message goes out, so a listener that reads it finds the new
    // mode.
    PlayerGOD::w().IsSmallCardModel = false;
    MessageManger::SendMessage(QVEnvets::CardShowModelChange, false);
    Wait(1);
    Show("room-big-" + std::to_string(GetParam()));
    Daub(25);
    // The second card gets all its remaining daubs in one frame. The loop does not stop at a win,
    // so it also tries whether daubs that come after the deciding one start a second celebration.
    for (const BingoGridNodePtr& cell : Card(1).Grid->AllNodes) {
        if (!IsDaubed(cell)) Card(1).SelectNode(cell, BCCDAF::Nst_Tools);
    }
    Wait(45);
    Show("room-end-" + std::to_string(GetParam()));
    for (const int card : {0, 1}) {
        // A celebration stays in the container after it has played, so the count at the end tells
        // how many were started: one on a won card, none on any other.
        const auto celebrations = std::ranges::count_if(Card(card).TempContaner->Children(),
                                                        [](auto& child) { return child->Name() == "BingoEffect"; });
        EXPECT_EQ(celebrations, Card(card).PanelData->PanelSate == PanelSate::BingoRight ? 1 : 0) << "card " << card;
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, EveryRoomViewTest, testing::ValuesIn(ShippedLevelsOf({"SpecialBingo"})), NamedByRoom);

TEST_F(RoomViewTest, GemsEndOnTheCellsThatTheRuleGaveThem) {
    Enter(Gems);
    Daub(5);
    Wait(8);
    EXPECT_EQ(ActiveChildren(Part("DimmonContaner")), 25);
    for (const Ref<Node>& gem : Part("DimmonContaner")->Children()) {
        if (!gem->IsActive()) continue;
        // The cell is looked up by where the gem lies, not by its place among the children, since
        // a gem may have moved to another cell. Its name is the number of its kind, which must be
        // the kind that the rule holds for that cell.
        const BingoGridNodePtr cell = Card().Grid->GetNodeByLocalPos(gem->LocalPosition());
        EXPECT_EQ(gem->Name(), std::to_string(QVPCD::GetSpecilType(Require(cell).NodeData)));
    }
    EXPECT_EQ(TextOf("CollectPart/Point"), fmt::format("<color=white>{}</color>/300", Card().PanelData->GetA<int>()));
}

TEST_F(RoomViewTest, LeavesAgreeWithTheRuleWhenNeighboursAreDaubedInAHurry) {
    Enter(Maple);
    // These four cells form a two by two block and are daubed at once, so each has neighbours that
    // change with it.
    Force({0, 1, 5, 6});
    Wait(5);
    ASSERT_EQ(Part("MapleContaner")->ChildCount(), 25);
    for (int i = 0; i < 25; ++i) {
        const Ref<Node> stack = Part("MapleContaner")->Child(i);
        // The two leaves of a stack read as bits: the first counts 1 and the second 2, so both
        // together stand for 3.
        EXPECT_EQ(stack->Child(0)->IsActive() + 2 * stack->Child(1)->IsActive(), Cell(i)->NodeData->GetA<int>()) << i;
    }
    // Each picture stands for ten leaves: counts 1 to 10 show child 0, and 11 to 20 show child 1.
    EXPECT_TRUE(Part("ColletPart/Collects")->Child((Counter() - 1) / 10)->IsActive());
}

TEST_F(RoomViewTest, TreasureIsCountedToTheRulesTotal) {
    Enter(Treasure);
    Daub(16);
    Wait(1.8f);
    ASSERT_GT(Counter(), 0);
    EXPECT_EQ(TextOf("CollectPart/Point"),
              "<color=white>" + NumberExtention::ToMoneyStr(Counter()) + "</color>/10,000");
}

TEST_F(RoomViewTest, TheReelsDaubTheirNumbers) {
    Enter(Slots);
    int slot = 0;
    while (QVPCD::GetSpecilType(Cell(slot)->NodeData) != CellKind::Slot) ++slot;
    Force({slot});
    Wait(6);
    // The slot's cell keeps the cells that its reels daub as its own data. A hidden number is the
    // sign that the daub has reached the screen.
    for (const BingoNodePtr& linked : Cell(slot)->NodeData->GetA<BingoNodes>())
        EXPECT_FALSE(Card().BingoNodeToGridNode(linked)->numberText->IsActive());
}

TEST_F(RoomViewTest, ReelNumbersShowOnlyInTheirWindows) {
    Enter(Slots);
    int slot = 0;
    while (QVPCD::GetSpecilType(Cell(slot)->NodeData) != CellKind::Slot) ++slot;
    Force({slot});
    const std::vector<Ref<Node>> windows = Part("SlotsMachine/Reels")->Children();
    int drawn = 0;
    // Six seconds are stepped frame by frame instead of waited for, because a number that leaves
    // its window for a single frame would be missed by a check at the end.
    for (int frame = 0; frame < 6 / HeadlessHost::FrameSeconds; ++frame) {
        Step();
        VisitGraphics(Scene::Current().Top(), [&](const OrderedGraphic& item) {
            for (const Ref<Node>& window : windows) {
                if (!item.graphic->GetNode()->IsInside(*window)) continue;
                ++drawn;
                const Rect shown = window->WorldBounds();
                // The next line reads the clip, so it must be there. A failure here leaves only
                // the lambda, and the visit goes on with the next graphic.
                ASSERT_TRUE(item.state.clip) << frame;
                // The intersection equals the clip only if the clip lies wholly within the window.
                EXPECT_EQ(item.state.clip->Intersection(shown), *item.state.clip) << frame;
            }
        });
    }
    // Without this the test would pass if no graphic were ever found inside a window.
    EXPECT_GT(drawn, 0);
}

TEST_F(RoomViewTest, NineBallsWithoutADaubLoseTheDuel) {
    Enter(Dragon);
    for (int ball = 0; ball < 9; ++ball) {
        // The caller is stopped, so each ball is called by hand, and no cell is daubed in between.
        Caller().DoCallNumber();
        Wait(0.6f);
    }
    Wait(3);
    Show("room-7-lost");
    EXPECT_EQ(Card().PanelData->PanelSate, PanelSate::BingoError);
    EXPECT_EQ(Part("CollectPart/Attackers/Player/Power/PowerValue")->Get<Image>()->FillAmount(), 0);
    EXPECT_TRUE(WaitUntil([&] { return IsOver(); }));
}

// The rule's own daubs come at the end of the room's pictures of the daub that made them, and must not be lost with
// a sound.
TEST_F(RoomViewTest, ReelsWithoutTheirSoundStillDaubTheirNumbers) {
    ComponentType::Register<SoundlessSlotsPanelCtrl>();
    StartRound(1, Altered(Slots, "SoundlessSlots", "BingoSlotsPanelCtrl", "SoundlessSlotsPanelCtrl"));
    // `Enter` takes only a shipped level's number, so a round on an altered level repeats its
    // steps here.
    Caller().Stop();
    Wait(2.5f);
    int slot = 0;
    while (QVPCD::GetSpecilType(Cell(slot)->NodeData) != CellKind::Slot) ++slot;
    Force({slot});
    Wait(6);
    for (const BingoNodePtr& linked : Cell(slot)->NodeData->GetA<BingoNodes>()) {
        // The rule's daub is asserted first: if it never happened, its missing mark would say
        // nothing about the picture.
        ASSERT_TRUE(IsDaubed(Card().BingoNodeToGridNode(linked)));
        EXPECT_TRUE(Card().BingoNodeToGridNode(linked)->selected->IsActive()) << "reel daub of " << linked->Number;
    }
    EXPECT_THAT(Faults::Take(), Contains(HasSubstr("no sound 4spin")));
}

TEST_F(RoomViewTest, LeavesWithoutTheirSoundStillDaubTheNeighboursAndAreCounted) {
    ComponentType::Register<SoundlessMapleLeafPanelCtrl>();
    StartRound(1, Altered(Maple, "SoundlessMaple", "MapleLeafPanelCtrl", "SoundlessMapleLeafPanelCtrl"));
    Caller().Stop();
    Wait(2.5f);
    Force({0, 1, 5, 6});
    Wait(5);
    for (int i = 0; i < 25; ++i) {
        if (IsDaubed(Cell(i))) {
            EXPECT_TRUE(Cell(i)->selected->IsActive() || Cell(i)->autoSelected->IsActive()) << "daub of cell " << i;
        }
    }
    // A count of 0 would also pick child 0 below, as (0 - 1) / 10 is 0 in integer division, so the
    // check needs a real count.
    ASSERT_GT(Counter(), 0);
    EXPECT_TRUE(Part("ColletPart/Collects")->Child((Counter() - 1) / 10)->IsActive()) << "leaves counted";
    EXPECT_THAT(Faults::Take(), Contains(HasSubstr("no sound 6maple")));
}

TEST_F(RoomViewTest, ALostDuelWhoseCoverFailsStillEndsTheRound) {
    ComponentType::Register<DragonWithoutLossPanelCtrl>();
    StartRound(1, Altered(Dragon, "DragonWithoutLoss", "KillDragonPanelCtrl", "DragonWithoutLossPanelCtrl"));
    Caller().Stop();
    for (int ball = 0; ball < 9; ++ball) {
        Caller().DoCallNumber();
        Wait(0.6f);
    }
    Wait(3);
    EXPECT_EQ(Card().PanelData->PanelSate, PanelSate::BingoError);
    // The result must stand before anything is waited for; the tip on screen may follow later.
    EXPECT_TRUE(IsOver()) << "decided as it was lost";
    EXPECT_TRUE(WaitUntil([&] { return bool(TryFind("GameOverTip")); }, 10)) << "and ended on screen";
    // `ElementsAre` with one matcher also demands that the failed cover is the only fault of the
    // round.
    EXPECT_THAT(Faults::Take(), ElementsAre(HasSubstr("the lost card's cover is gone")));
}

TEST_F(RoomViewTest, AnInstantBingoDuringTheDragonsStrikeWinsTheDuel) {
    Enter(Dragon);
    // A cell without a kind is chosen, so the instant bingo does not replace an item that the
    // duel's rule uses.
    int plain = 0;
    while (QVPCD::GetSpecilType(Cell(plain)->NodeData) != CellKind::None) ++plain;
    Cell(plain)->NodeData->ChangeItemType(ItemKind(ItemType::BingoTool));
    for (int ball = 0; ball < 3; ++ball) Caller().DoCallNumber();
    // The daub has to come while the strike is still playing, so the wait is kept short.
    Wait(0.3f);
    Force({plain});
    Wait(2);
    EXPECT_TRUE(IsWon());
    EXPECT_TRUE(Part("CollectPart/WinLose")->IsActive());
    EXPECT_TRUE(WaitUntil([&] { return IsOver(); }));
}

TEST_F(RoomViewTest, ARoomWhoseAnimationFailsStillWinsAndEndsTheRound) {
    ComponentType::Register<LostExplorerPanelCtrl>();
    StartRound(1, Altered(Maya, "LostExplorer", "MayaCivilizationPanelCtrl", "LostExplorerPanelCtrl"));
    Caller().Stop();
    Wait(2.5f);
    // The rule decides the win without the animations, each of which throws as it is planned.
    Daub(25);
    ASSERT_TRUE(IsWon());
    EXPECT_TRUE(WaitUntil([&] { return IsOver(); }, 10));
    EXPECT_THAT(Faults::Take(), Contains(HasSubstr("the explorer is gone")));
}

/// The pyramid room with its pyramid gone, whose reaction to a daub of the pyramid's cell therefore fails: that daub
/// made first, before the daubs that the room then animates in turn, or last, as the one that wins.
enum class PyramidDaub { First, Last };

class ReactionFailsTest : public RoomViewTest, public testing::WithParamInterface<PyramidDaub> {};

TEST_P(ReactionFailsTest, TheCardStillWinsAndTheRoundEnds) {
    const PyramidDaub order = GetParam();
    // Only the object's name changes in the card, so the room's usual view runs and fails when it
    // looks for the pyramid.
    StartRound(1, Altered(Maya, "MayaWithoutPyramid", "name=\"Pyramid\"", "name=\"Lost\""));
    Caller().Stop();
    Wait(2.5f);
    int pyramid = 0;
    while (QVPCD::GetSpecilType(Cell(pyramid)->NodeData) != CellKind::Pyramid) ++pyramid;
    if (order == PyramidDaub::First) Force({pyramid});
    // The pyramid's cell is left out, whether it has been daubed already or is kept for last.
    for (int i = 0; i < 25 && !IsWon(); ++i) {
        if (i == pyramid || IsDaubed(Cell(i))) continue;
        Force({i});
        Wait(0.2f);
    }
    if (order == PyramidDaub::Last) {
        // The other 24 cells must not have won the card yet, or the pyramid's daub would not be
        // the deciding one.
        ASSERT_FALSE(IsWon());
        Force({pyramid});
    }
    EXPECT_TRUE(WaitUntil([&] { return IsOver(); }, 20));
    EXPECT_TRUE(IsWon());
    EXPECT_THAT(Faults::Take(), Contains(HasSubstr("MissingObjectError")));
}

INSTANTIATE_TEST_SUITE_P(Pyramid, ReactionFailsTest, testing::Values(PyramidDaub::First, PyramidDaub::Last));

/// The dragon's room with a part of its card gone, by the name that the card gives it: the knight, or the banner
/// that ends the duel.
class DuelWithoutTest : public RoomViewTest, public testing::WithParamInterface<const char*> {};

TEST_P(DuelWithoutTest, TheDragonStillWinsAndTheRoundEnds) {
    const std::string part = GetParam();
    StartRound(1, Altered(Dragon, "DragonWithout" + part, "name=\"" + part + "\"", "name=\"Lost\""));
    Caller().Stop();
    Wait(2.5f);
    // The search ends at cell 24 at the latest, which is then daubed whatever its kind.
    int sword = 0;
    while (sword < 24 && QVPCD::GetSpecilType(Cell(sword)->NodeData) != CellKind::Sword) ++sword;
    Force({sword});  // its flight at the knight is planned first
    Wait(3);
    for (int ball = 0; ball < 9; ++ball) {
        Caller().DoCallNumber();
        Wait(0.6f);
    }
    Wait(3);
    EXPECT_EQ(Card().PanelData->PanelSate, PanelSate::BingoError);
    EXPECT_TRUE(WaitUntil([&] { return IsOver(); }));
    // The fault must name the part that was taken away, which ties it to this card and not to some
    // other failure.
    EXPECT_THAT(Faults::Take(), Contains(HasSubstr(part)));
}

INSTANTIATE_TEST_SUITE_P(Parts, DuelWithoutTest, testing::Values("Player", "WinLose"));

TEST_F(RoomViewTest, NeighbouringGroundSharesNoEdge) {
    Enter(Street);
    Force({0, 1});
    Wait(1);
    EXPECT_FALSE(Cell(0)->background->Find("right")->IsActive());
    // Two separate cells would show four edges each, 8 in all. The shared edge is hidden on both
    // sides, which leaves 6.
    EXPECT_EQ(ActiveChildren(Cell(0)->background) + ActiveChildren(Cell(1)->background), 6);
}

}  // namespace
}  // namespace velmor
