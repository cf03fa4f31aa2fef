/*
 * Checks the slots kit in two layers: bare engines built from strings of letters, and a whole
 * screen built from the SlotMachine template. In the first, MakeEngine turns letters into reels
 * and match types, and Wins reduces what a matcher finds to readable keys. In the second,
 * Controller runs a Machine, Screen shows it, and SlotGame wires them together in a fixed order.
 * The machine's strips hold no paying symbol, so a win there comes only from symbols locked into
 * the window.
 */
#include "kits/RegisterKits.h"
#include "kits/slots/SlotsGameMainUI.h"
#include "support/FrameworkTest.h"

namespace velmor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Engine = SlotsEngine<ReelItem>;
using PayLine = SlotsPayLine<ReelItem>;

/// "*" is wild and "$" a scatter.
Symbol<ReelItem> Sym(char letter) {
    if (letter == '*') return std::make_shared<ReelItem>(ReelItemType::Wild, true);
    return std::make_shared<ReelItem>(letter == '$' ? ReelItemType::Scatter : ReelItemType(letter - 'A' + 1));
}

/// An engine that shows the given reels, each of which is also its strip. A run pays its length.
template <class E = Engine>
std::shared_ptr<E> MakeEngine(const std::vector<std::string>& reels) {
    // The first string sets the row count, so the others need at least as many letters: {"ABC",
    // "DDD"} gives two reels of three rows.
    const auto engine = std::make_shared<E>(std::vector(reels.size(), SizeOf(reels[0])));
    SlotsCoreTools::Foreach(*engine, [&](int reel, int row, const auto&) {
        engine->SetItem(reel, row, std::make_shared<MatchItem<ReelItem>>(0, 0, Sym(reels[reel][row])));
        engine->Reels[reel]->ReelItems.push_back(Sym(reels[reel][row]));
    });
    for (const auto& [letter, count] : {std::pair{'A', 3}, {'A', 4}, {'B', 1}, {'*', 5}}) {
        engine->AddMatchTypes({std::make_shared<LineMatchType<ReelItem>>(Sym(letter), count, count)});
    }
    return engine;
}

// Matches the window as it stands, without a spin. A win with a match type yields that type's key,
// such as "3_A"; another yields its own key and item count, such as "bonus 4".
std::vector<std::string> Wins(IMatcher<ReelItem>&& matcher, Engine& engine) {
    SpinResult<ReelItem> result(nullptr);
    std::vector<std::string> keys;
    for (const auto& win : matcher.DoMatch(engine, result)) {
        keys.push_back(win->MatchType ? win->MatchType->Key() : fmt::format("{} {}", win->Key, win->Items.size()));
    }
    return keys;
}

std::string Window(const Engine& engine, int reel) {
    std::string keys;
    for (const auto& cell : engine.Reels[reel]->ResultItems) keys += cell->Id()->GetStringKey();
    return keys;
}

TEST(Slots, WildsMatchByTheirMasks) {
    const ReelItem wild(ReelItemType::Wild, WildMask::Wild1 | WildMask::Wild3, true);
    // plum answers to Wild2, which the wild lacks, while fig keeps the default mask. The two plums
    // differ in mask but match by key.
    const CustomReelItem<std::string> plum("plum", WildMask::Wild2), fig("fig"), otherPlum("plum");
    EXPECT_FALSE(plum.Matches(&wild) || plum.Matches(&fig) || plum.Matches(nullptr));
    EXPECT_TRUE(fig.Matches(&wild) && wild.Matches(&fig) && plum.Matches(&otherPlum));
    EXPECT_EQ(SlotsCoreTools::GetLineMatchKey(plum, 3), "3_plum");
}

TEST(Slots, StripsWrapLocksHoldAndTheTenthTryStands) {
    // Refuses each result, so a spin ends only when its tries run out.
    struct Picky : Engine {
        using Engine::Engine;
        bool ResultEvaluate(const SpinInputPtr&, SpinResult<ReelItem>& result) override {
            result.AddData("try", ++tries);
            return false;
        }
        int tries = 0;
    };
    const auto engine = MakeEngine<Picky>({"ABC", "DDD"});
    // Stop 2 on the strip ABC puts C in row 0, then the strip wraps to A and B.
    engine->Reels[0]->SpinReel(2);
    EXPECT_EQ(Window(*engine, 0), "CAB");

    engine->SetLockMap(true, {{1, 0, Sym('E')}});
    // True replaces the locks held so far and false adds to them, so E and F both stay and only
    // the middle row comes from the strip.
    engine->SetLockMap(false, {{1, 2, Sym('F')}});
    EXPECT_EQ(engine->Spin(nullptr)->GetData("try", 0), 10);
    EXPECT_EQ(Window(*engine, 1), "EDF");
    engine->SetLockMap(true, {});
    engine->Spin(nullptr);
    EXPECT_EQ(Window(*engine, 1), "DDD");
    EXPECT_THROW(engine->AddMatchTypes({std::make_shared<BaseMatchType>("3_A", 1)}), std::invalid_argument);
}

TEST(Slots, APaylinePaysItsLongestRunAtItsExactLength) {
    // Each case has one symbol per reel, the line's row on each reel and the expected wins. In
    // AA*BA the wild extends two A to three before B ends the run; in **AAC the leading wilds
    // count as A, which makes four. Five A pay nothing, because no type has that length. Row 9
    // lies outside the one-row window and ends the run where it stands.
    const std::tuple<std::string, std::vector<int>, std::vector<std::string>> cases[] = {
        {"AA*BA", {0, 0, 0, 0, 0}, {"3_A"}},    {"**AAC", {0, 0, 0, 0, 0}, {"4_A"}},
        {"*****", {0, 0, 0, 0, 0}, {"5_Wild"}}, {"AAAAA", {0, 0, 0, 0, 0}, {}},
        {"AAAAA", {0, 0, 0, 9, 0}, {"3_A"}},    {"AAAAA", {9, 0, 0, 0, 0}, {}}};
    for (const auto& [symbols, rows, wins] : cases) {
        std::vector<std::string> reels;
        for (const char letter : symbols) reels.emplace_back(1, letter);
        const auto engine = MakeEngine(reels);
        const auto line = std::make_shared<PayLine>(1, rows);
        engine->AddPayLines({line});
        engine->RemoveLines({1});
        engine->AddPayLines({line});
        EXPECT_EQ(Wins(LineMatcher<ReelItem>(), *engine), wins) << symbols;
    }
}

TEST(Slots, WaysAndScattersPayOffTheLines) {
    // Without lines, each combination of matching cells on neighbouring reels counts. A has 1 x 2
    // x 1 cells, hence two wins of three; B stops at one, as the second reel has none.
    EXPECT_THAT(Wins(NoLineMatcher(), *MakeEngine({"AB", "AA", "CA"})), ElementsAre("3_A", "3_A", "1_B"));
    const auto scatters = [](int reel) {
        // A reel or row of -1 stands for any, so a reel of 2 limits the search to the last reel.
        return ItemsMatcher<ReelItem>("bonus", 5, {{reel, -1, Sym('$')}},
                                      [](const auto& matcher) { return matcher.MatcheHit.size() >= 3; });
    };
    const auto engine = MakeEngine({"$A", "B*", "$$"});
    // Three scatters and the wild make four hits. The last reel alone has two, too few for the
    // condition.
    EXPECT_THAT(Wins(scatters(-1), *engine), ElementsAre("bonus 4"));
    EXPECT_THAT(Wins(scatters(2), *engine), IsEmpty());
}

struct Machine : SlotsMachine<ReelItem> {
    using SlotsMachine::SlotsMachine;
    void ReadConfigs() override { MachineConfigs = std::make_shared<AnyMap>(AnyMap{{"BetList", "[1, 3, 500]"}}); }
    void InitEngine() override { Engine = MakeEngine({"CDE", "DEF", "EFG"}); }
    void AddPayLines() override {
        Engine->AddPayLines(
            {std::make_shared<PayLine>(1, std::vector{0, 2, 0}), std::make_shared<PayLine>(2, std::vector{1, 1, 9})});
    }
    void AddMachter() override { Engine->AddMatcher(std::make_shared<LineMatcher<ReelItem>>()); }
};

struct Controller : SlotsGameMain<Controller, ReelItem> {
    void CreateMachine() override {
        Machine = std::make_shared<velmor::Machine>("letters");
        Machine->InitMachine();
    }
    bool CheckCanSpin(const SpinInputPtr&) override { return GameMainState == SGMState::ReadingSpin; }
    // Takes one second: the spinners run for half of it, then have 0.3 seconds to come to rest
    // within the other half. The win is set last, after the reels have stopped.
    Routine SpinReels(SpinResultPtr<ReelItem> result) override {
        const auto spinners = OwnNode().GetAllBelow<ISlotReelSpinner>();
        for (const auto& spinner : spinners) spinner->StartSpin(900);
        co_await WaitSeconds(0.5f);
        for (const auto& spinner : spinners) spinner->StopSpin(0.3f, false);
        co_await WaitSeconds(0.5f);
        TotalWinCount = static_cast<std::int64_t>(result->PayOutSum) * LineBetCount();
    }
};

struct Screen : SlotsGameMainUI<Screen, Controller, ReelItem> {
    using SlotsGameMainUI::SlotsGameMainUI;
};

struct Listener : Object {
    static HandlerTable<Listener> Handlers() {
        using enum SGMEvent;
        return {
            {&Listener::Hear, LocalMsgHanderAttribute(SpinStart, SpinFail, AutoSpinGroupSuspend, AutoSpinGroupFinish,
                                                      FreeSpinGroupFinish, ReSpinGroupFinish)}};
    }
    void Hear(SGMEvent id, const Any&) { heard.push_back(id); }
    std::vector<SGMEvent> heard;
};

// Builds a playable slot screen. The fields of Screen are filled before InitUI and the spinners
// added before InitGameMain; the reel items and win lines follow the game's own set-up.
class SlotGame : public FrameworkTest {
protected:
    SlotGame() {
        RegisterKits();
        root = AssetLibrary::Resources().LoadTemplate("SlotMachine")->Clone(Find("Canvas"));
        game = root->Add<Controller>();
        Screen& ui = screen.emplace(game, game);
        ui.ReelItemTemplates.assign(3, root->Find("Item"));
        ui.ShowReelItem = [](Symbol<ReelItem> symbol, Ref<Node> item) {
            item->GetBelow<Text>()->SetText(symbol->GetStringKey());
        };
        ui.TotalBetText = Find("TotalBet")->Get<Text>();
        ui.TotalWinText = Find("Win")->Get<Text>();
        ui.BetAddButton = Find("More")->Get<Button>();
        ui.BetReduceButton = Find("Less")->Get<Button>();
        ui.MaxBetButton = Find("Max")->Get<Button>();
        ui.InitUI();
        ui.AddInitSpinner(Find("Reels"));
        game->InitGameMain();
        ui.InitReelSpinners();
        ui.InitWinLineEffects(root->Find("Line"), root, 20);
    }

    Ref<Node> root;
    Ref<Controller> game;
    std::optional<Screen> screen;
    SpinInputPtr paid = std::make_shared<SpinInput>(SlotSpinType::Cost, 1);
};

TEST_F(SlotGame, RunsFromTheBetToTheWinLine) {
    game->InitLineBets(400, 2);  // 2 is as near to 1 as to 3
    Step(2);
    // The line bet falls to 1, and two lines make 2. The later totals are 3 x 2 = 6 and 500 x 2 =
    // 1,000.
    EXPECT_EQ(TextOf("TotalBet"), "2");
    EXPECT_FALSE(screen->BetReduceButton->IsInteractable());
    Tap("More");
    Step(2);
    EXPECT_EQ(TextOf("TotalBet"), "6");
    Tap("Max");
    Step(2);
    EXPECT_EQ(TextOf("TotalBet"), "1,000");

    game->Machine->SetLockMap(true, {{0, 0, Sym('A')}, {1, 2, Sym('A')}, {2, 0, Sym('A')}});
    game->Spin(paid);
    Step(2);
    // The bet is at its maximum and could be lowered, so it is the spin that switches the button
    // off.
    EXPECT_FALSE(screen->BetReduceButton->IsInteractable());
    Wait(1.3f);
    Show("slot-machine");
    EXPECT_EQ(TextOf("Win"), "1,500");
    EXPECT_TRUE(screen->BetReduceButton->IsInteractable());
    screen->ForeachSpinnerItem([&](int reel, int row, Ref<Node> item) {
        const std::string symbol = game->Engine().GetItem(reel, row)->Id()->GetStringKey();
        EXPECT_EQ(item->GetBelow<Text>()->GetText(), symbol);
        EXPECT_EQ(item->GetBelow<ClipPlayer>()->IsPlaying(), symbol == "A");
    });
    const Ref<LineStrip> won = screen->WinLineEffects[1], lost = screen->WinLineEffects[2];
    EXPECT_TRUE(won->IsRunning() && !lost->IsRunning());
    EXPECT_EQ(lost->Points().size(), 4u);
    ASSERT_EQ(won->Points().size(), 5u);
    EXPECT_LT((won->Points()[2] - screen->GetSpinnerItem(1, 2)->WorldPosition()).Length(), 0.1f);
    EXPECT_EQ(won->Points()[1] - won->Points()[0], (Vec2{20, 0}));

    game->Spin(paid);
    Step(2);
    EXPECT_FALSE(won->IsRunning() || screen->GetSpinnerItem(1, 2)->GetBelow<ClipPlayer>()->IsPlaying());
}

TEST_F(SlotGame, ALineIsDrawnThroughTheItemsThatAreThere) {
    screen->SpinerReelItems.pop_back();  // as if the last reel had no spinner
    screen->InitWinLineEffects(root->Find("Line"), root, 20);
    const auto points = screen->WinLineEffects[1]->Points();
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[2], screen->GetSpinnerItem(1, 2)->WorldPosition());
}

TEST_F(SlotGame, ReportsRefusedSpinsAndFinishedGroups) {
    using enum SGMEvent;
    Listener listener;
    MessageManger::I().AddEvent(&listener);
    game->StartAutoSpin(paid, 1);
    game->StartFreeSpinGroup(paid, 1);  // waits for the running spin
    game->Spin(paid);

    // The same input is checked twice, first marked as a re-spin and then without that mark; the
    // end of the re-spins must be reported once, ahead of the other groups.
    SpinInput free(SlotSpinType::Free, 0);
    free.IsAuto = free.IsReSpin = true;
    game->CheckSpinType(free);
    free.IsReSpin = false;
    game->CheckSpinType(free);
    Step(3);
    EXPECT_THAT(listener.heard, ElementsAre(SpinStart, AutoSpinGroupSuspend, SpinFail, ReSpinGroupFinish,
                                            AutoSpinGroupFinish, FreeSpinGroupFinish));
}

}  // namespace
}  // namespace velmor
