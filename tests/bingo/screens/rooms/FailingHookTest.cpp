#include <regex>

#include "app/defines/UITypeDefine.h"
#include "app/player/PDM.h"
#include "app/player/PlayerGD.h"
#include "bingo/engine/BingoPowers.h"
#include "bingo/engine/BingoPuzzleManager.h"
#include "bingo/engine/rooms/RoomData.h"
#include "bingo/screens/BingoKivraClassicPanelCtrl.h"
#include "bingo/screens/ClassicSpecialPanelCtrl.h"
#include "bingo/screens/rooms/DiamonPointPanelCtrl.h"
#include "bingo/screens/rooms/KillDragonPanelCtrl.h"
#include "bingo/screens/rooms/MagicWorldPanelCtrl.h"
#include "bingo/screens/rooms/MayaCivilizationPanelCtrl.h"
#include "framework/ui/UIManager.h"
#include "lobby/LevelMapCommonLogic.h"
#include "support/GameScreenTest.h"
#include "support/LogRecorder.h"

namespace velmor {

/// The hooks of a card view that a room fills, one of which fails in the views below.
enum class Hook {
    None,
    Cells,
    Ball,
    BingoStep,
    BingoEffect,
    Landing,
    NextAnimation,
    Daub,
    FreeDaub,
    PowerDaub,
    PowerDaubLanded,
    Reaction,
    Sound,
    Stall
};

/// Which hook fails, how often it may, and how often it has.
struct Failure {
    static inline Hook hook = Hook::None;
    static inline int most = INT_MAX;
    static inline int count = 0;

    static void At(Hook at) {
        if (at != hook || count == most) return;
        ++count;
        throw std::runtime_error(fmt::format("hook {} failed", static_cast<int>(at)));
    }
};

/// A room's view whose hook `Failure::hook` throws as it is called, before it does anything.
template <class Room>
class Failing : public Room {
public:
    void DoSelectRightNode(const NodeSelectResultPtr& result) override {
        Failure::At(Hook::Daub);
        if (result->SelectType == BCCDAF::Nst_Tools) Failure::At(Hook::PowerDaub);
        Room::DoSelectRightNode(result);
    }
    void DoCallNumberThing(int number) override {
        Failure::At(Hook::Ball);
        Room::DoCallNumberThing(number);
    }
    void ShowBingoEffect(int bingoCount, bool isAutoHidden, Action hiddenCallback) override {
        Failure::At(Hook::BingoEffect);
        Room::ShowBingoEffect(bingoCount, isAutoHidden, std::move(hiddenCallback));
    }

protected:
    void InitBingoGrideNode(const BingoGridNodePtr& node, const Ref<Node>& nodeObj) override {
        Failure::At(Hook::Cells);
        Room::InitBingoGrideNode(node, nodeObj);
    }
    void ShowBingoEffect(TaskQuence& task) override {
        Failure::At(Hook::BingoStep);
        Room::ShowBingoEffect(task);
    }
    NodeSelectResultPtr NextNodeSelectAnimationResult() override {
        Failure::At(Hook::NextAnimation);
        return Room::NextNodeSelectAnimationResult();
    }
    /// Stalls as a room's reaction to the deciding daub that never goes on with its chain, and never says so.
    void DoNodeSelectSpecilAction(const NodeSelectResultPtr& result) override {
        if (Failure::hook == Hook::Stall && result->IsGameOver) return void(++Failure::count);
        Failure::At(Hook::Reaction);
        Room::DoNodeSelectSpecilAction(result);
    }
    void ShowStartFreeSeelctAction(const NodeSelectResultPtr& result) override {
        Failure::At(Hook::FreeDaub);
        Room::ShowStartFreeSeelctAction(result);
    }
    void ShowItemEffect(ItemType itemType, Vec2 pos, Action callback) override {
        Failure::At(Hook::Landing);
        Room::ShowItemEffect(itemType, pos, std::move(callback));
    }
    void PlaySpecilSound(const std::string& name) override {
        Failure::At(Hook::Sound);
        Room::PlaySpecilSound(name);
    }
    /// A power-up's daub, once its effect has landed on the cell.
    void PlayNodeSelectSound(const NodeSelectResultPtr& result) override {
        if (result->SelectType == BCCDAF::Nst_Tools) Failure::At(Hook::PowerDaubLanded);
        Room::PlayNodeSelectSound(result);
    }
};

class FailingClassicCard : public Failing<BingoKivraClassicPanelCtrl> {};
class FailingJackpotCard : public Failing<ClassicSpecialPanelCtrl> {};
class FailingMagicCard : public Failing<MagicWorldPanelCtrl> {};
class FailingPyramidCard : public Failing<MayaCivilizationPanelCtrl> {};
class FailingGemCard : public Failing<DiamonPointPanelCtrl> {};
class FailingDragonCard : public Failing<KillDragonPanelCtrl> {};

namespace {

using testing::HasSubstr;

struct Room {
    const char* name;
    int level;
    const char* view;
    const char* failingView;
    bool animatesInTurn = false;  // only such a room picks its next daub's animation
    bool hasSounds = false;       // of its own
};

/// A classic room, one with a rule, a themed one, one that animates its daubs in turn, one that holds its bingo
/// step, and one that holds it and reacts to every ball.
const Room Rooms[] = {{"Classic", 1, "BingoKivraClassicPanelCtrl", "FailingClassicCard"},
                      {"Jackpot", 11, "ClassicSpecialPanelCtrl", "FailingJackpotCard"},
                      {"Magic", 2, "MagicWorldPanelCtrl", "FailingMagicCard", false, true},
                      {"Pyramid", 5, "MayaCivilizationPanelCtrl", "FailingPyramidCard", true},
                      {"Gems", 6, "DiamonPointPanelCtrl", "FailingGemCard", false, true},
                      {"Dragon", 7, "KillDragonPanelCtrl", "FailingDragonCard", false, true}};

/// A hook, and how often it fails: at every call, unless said.
struct FailingHook {
    Hook first;
    const char* second;
    int most = INT_MAX;
};

const FailingHook Hooks[] = {{Hook::Cells, "Cells"},
                             {Hook::Ball, "Ball"},
                             {Hook::BingoStep, "BingoStep"},
                             {Hook::BingoEffect, "BingoEffect"},
                             {Hook::Landing, "Landing"},
                             {Hook::NextAnimation, "NextAnimation"},
                             {Hook::Daub, "FirstDaub", 1},  // the free centre's, which every later one follows
                             {Hook::Daub, "EveryDaub"},
                             {Hook::FreeDaub, "FreeDaub"},
                             {Hook::PowerDaub, "PowerDaub"},
                             {Hook::PowerDaubLanded, "PowerDaubLanded"},
                             {Hook::Reaction, "Reaction"},
                             {Hook::Sound, "Sound"},
                             {Hook::Reaction, "OneReaction", 1},  // the reactions after it wait for its turn
                             {Hook::Stall, "StalledPicture"}};

/// A fault that comes again in every daub is logged with its type and message once, and its repeats are counted.
void ExpectLoggedOnceThenCounted(const LogRecorder& log, int times) {
    Faults::LogRepeats();
    int logged = 0;
    int counted = 0;
    for (const std::string& line : log.lines) {
        if (line.find("failed") == std::string::npos) continue;
        std::smatch again;
        if (std::regex_search(line, again, std::regex(R"(\(again, (\d+) more times?\)$)"))) {
            counted += std::stoi(again[1]);
        } else {
            EXPECT_THAT(line, testing::MatchesRegex("std::runtime_error: hook [0-9]+ failed"));
            ++logged;
        }
    }
    EXPECT_EQ(logged, times > 0 ? 1 : 0);
    EXPECT_EQ(logged + counted, times);
}

class FailingHookTest : public GameScreenTest, public testing::WithParamInterface<std::tuple<Room, FailingHook>> {
protected:
    FailingHookTest() {
        ComponentType::Register<FailingClassicCard, FailingJackpotCard, FailingMagicCard, FailingPyramidCard,
                                FailingGemCard, FailingDragonCard>();
        PlayerGOD::w().IsAutoSelect = true;
    }
    ~FailingHookTest() override {
        Failure::hook = Hook::None;
        Failure::most = INT_MAX;
    }

    bool IsWon() const { return Card().PanelData->PanelSate == PanelSate::BingoRight; }

    /// As the player sees it: a mark on the cell, or the cell lit in a bingo.
    static bool ShowsDaubed(const BingoGridNode& cell) {
        return std::ranges::any_of(std::array{cell.selected, cell.autoSelected, cell.bingoEffect},
                                   [](const Ref<Node>& mark) { return mark && mark->IsActive(); });
    }

    std::vector<BingoGridNodePtr> CalledCells() const {
        std::vector<BingoGridNodePtr> called;
        for (const BingoGridNodePtr& cell : Card().Grid->AllNodes) {
            if (std::ranges::count(Caller().AleryCallNumbers, cell->NodeData->Number)) called.push_back(cell);
        }
        return called;
    }

    /// The meter's power-up that daubs a cell, used as the player uses it.
    void UseDaubingPower() {
        BingoPowers& meter = *engine->PowersManager;
        meter.NowUseType = {ItemType::AutoSelect1, 1};
        PDM::ChangePower(meter.NowUseType);
        meter.ChangeState(PowerState::PowerUp);
        screen->QVEngine()->UsePowerItem();
    }

    /// One round in the room, from its start to its summary: auto-daub follows the balls, then a power-up daubs a
    /// cell, and daubs made by hand in a scattered order, the first of them a free one, win the card.
    void PlayRound(const LevelConfigPtr& room, const std::string& shot) {
        const std::int64_t cardsPlayed = PlayerGD::r().TotalCardPlay;
        StartRound(1, room);
        ASSERT_TRUE(WaitUntil([&] { return CalledCells().size() >= 2; }, 60));
        Wait(0.7f);
        Show(shot);
        for (const BingoGridNodePtr& cell : CalledCells()) EXPECT_TRUE(IsDaubed(cell)) << cell->NodeData->Number;
        // The free centre's too: a daub whose picture is lost still shows on its cell.
        for (const BingoGridNodePtr& cell : Card().Grid->AllNodes) {
            EXPECT_EQ(ShowsDaubed(*cell), IsDaubed(cell)) << cell->NodeData->Number;
        }

        // The daubs below are judged after it, so a room that animates in turn plays them after its picture.
        UseDaubingPower();
        Wait(3);
        for (const BingoGridNodePtr& cell : Card().Grid->AllNodes) {
            EXPECT_EQ(ShowsDaubed(*cell), IsDaubed(cell)) << "after the power-up, " << cell->NodeData->Number;
        }
        // A card that was planned to lose is won by an instant bingo in the end.
        std::vector<BingoGridNodePtr> order;
        for (int i = 0; i < 25; ++i) order.push_back(Cell(i * 7 % 25));
        std::erase_if(order, IsDaubed);
        ASSERT_FALSE(order.empty());
        const auto plain = std::ranges::find_if(order.rbegin(), order.rend(), [](const BingoGridNodePtr& cell) {
            return QVPCD::GetSpecilType(cell->NodeData) == CellKind::None;
        });
        (plain == order.rend() ? order.back() : *plain)->NodeData->ChangeItemType(ItemKind(ItemType::BingoTool));
        int type = BCCDAF::Nst_Tools;
        for (const BingoGridNodePtr& cell : order) {
            if (IsWon()) break;
            Card().SelectNode(cell, std::exchange(type, BCCDAF::Nst_Guide));
            Wait(0.2f);
        }
        ASSERT_TRUE(IsWon());
        EXPECT_TRUE(IsOver()) << "it is decided";
        // As its pictures end, however long a room takes, or a while after they stall; well before the balls run out.
        const float mostSeconds = Failure::hook == Hook::Stall ? 15 : 13;
        EXPECT_TRUE(WaitUntil([&] { return bool(TryFind("GameOverTip")); }, mostSeconds)) << "ends as decided";
        // Every daub shows on its cell, the power-up's too, whatever its picture.
        for (const BingoGridNodePtr& cell : Card().Grid->AllNodes) {
            EXPECT_TRUE(!IsDaubed(cell) || ShowsDaubed(*cell)) << cell->NodeData->Number;
        }
        ASSERT_TRUE(WaitUntil([&] { return !screen; }, 20));
        ASSERT_TRUE(UIManager::I().GetUI(UITypeDefine::SummaryUI));
        Wait(3);
        EXPECT_EQ(PlayerGD::r().TotalCardPlay, cardsPlayed + 1);
        UIManager::I().Close(UITypeDefine::SummaryUI, true, true);
        Wait(1);
    }
};

TEST_P(FailingHookTest, TheRoundGoesOnWithoutItAndTheNextIsClean) {
    const auto& [room, hook] = GetParam();
    const LevelConfigPtr failing = Altered(room.level, room.failingView, room.view, room.failingView);
    for (const Hook fails : {hook.first, Hook::None}) {
        SCOPED_TRACE(fails == Hook::None ? "the next round" : "the round whose hook fails");
        Failure::hook = fails;
        Failure::most = hook.most;
        Failure::count = 0;
        const LogRecorder log;
        PlayRound(failing, fmt::format("{}-{}", room.name, fails == Hook::None ? "next" : hook.second));
        const std::vector<std::string> faults = Faults::Take();
        EXPECT_EQ(SizeOf(faults), fails == Hook::Stall ? 0 : Failure::count);
        for (const std::string& fault : faults) EXPECT_THAT(fault, HasSubstr("failed"));
        EXPECT_EQ(Failure::count > 0, fails != Hook::None);
        ExpectLoggedOnceThenCounted(log, fails == Hook::Stall ? 0 : Failure::count);
    }
}

/// Every hook in every room that calls it.
std::vector<std::tuple<Room, FailingHook>> Cases() {
    std::vector<std::tuple<Room, FailingHook>> cases;
    for (const Room& room : Rooms) {
        for (const auto& hook : Hooks) {
            const bool calls = hook.first == Hook::NextAnimation ? room.animatesInTurn
                               : hook.first == Hook::Sound       ? room.hasSounds
                                                                 : true;
            if (calls) cases.emplace_back(room, hook);
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Rooms, FailingHookTest, testing::ValuesIn(Cases()), [](const auto& info) {
    return fmt::format("{}{}", std::get<0>(info.param).name, std::get<1>(info.param).second);
});

/// A room's card that is missing, or that names a view the game does not have, and the faults that it costs.
struct UnplayableCard {
    const char* name;
    const char* view;
    std::vector<const char*> faults;
};

class UnplayableRoundTest : public GameScreenTest, public testing::WithParamInterface<UnplayableCard> {};

TEST_P(UnplayableRoundTest, IsGivenUpForTheBetWindowWithItsBetReturnedAndThePlayerTold) {
    const UnplayableCard& card = GetParam();
    BingoPCD::InitBingoConfig();
    LevelMapCommonLogic::isShowLoading = false;
    TouristGuideManager::JumpTouristGuide();
    for (const int step : {10, 13}) TouristGuideManager::SetTouristGuideState(step, TouristGuideCode::FinishTorist);
    PDM::SetLevelData(SampleDataKey::InitToLevelTimes, 1, 1);
    auto missing = std::make_shared<GameLevelConfig>(*QVPCD::GetBigLevelConfig(1));
    missing->PanelPath = card.name;
    ClassicBingoEngine::LevelConfig =
        card.view ? Altered(1, card.name, "BingoKivraClassicPanelCtrl", card.view) : LevelConfigPtr(missing);
    ClassicBingoEngine::PuzzleDeatil = BingoPuzzleManager::I().GetPuzzleDetail(1);
    UIManager::I().OpenUI(UITypeDefine::BetSelectUI);
    Wait(1);
    const std::int64_t gems = PlayerGD::r().DiamonCount;
    const auto isOpen = [](const GameAssetPtr& screen) { return bool(UIManager::I().GetUI(screen)); };

    Tap("PlayNow");
    EXPECT_LT(PlayerGD::r().DiamonCount, gems);
    ASSERT_TRUE(WaitUntil([&] { return bool(TryFind("ErrorTip")); }, 5));
    Wait(0.5f);
    Show(fmt::format("round-given-up-{}", card.name));
    EXPECT_THAT(TextOf("ErrorTip/Content/TipInfo"), HasSubstr("could not be started"));
    EXPECT_EQ(PlayerGD::r().DiamonCount, gems);
    Tap("Buttons/OK");
    EXPECT_TRUE(WaitUntil([&] { return !isOpen(UITypeDefine::GameMain) && isOpen(UITypeDefine::BetSelectUI); }, 30));
    EXPECT_EQ(PlayerGD::r().DiamonCount, gems);
    EXPECT_EQ(PlayerGD::r().TotalCardPlay, 0);
    const std::vector<std::string> faults = Faults::Take();
    ASSERT_EQ(faults.size(), card.faults.size());
    for (std::size_t i = 0; i < faults.size(); ++i) EXPECT_THAT(faults[i], HasSubstr(card.faults[i]));
}

INSTANTIATE_TEST_SUITE_P(
    Cards, UnplayableRoundTest,
    testing::Values(UnplayableCard{"NoSuchCard", nullptr, {"MissingObjectError"}},
                    UnplayableCard{"UnknownViewCard", "NoSuchPanelCtrl", {"TemplateError", "MissingObjectError"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmor
