/*
 * Plays many rounds in every room of the level table, and whole careers of new players, and checks
 * the totals against fixed limits. In the room test a round's cards go through a number check and
 * a count of planned and actual winners, then CheckSummary pays the round out and compares the
 * account with what the summary reports. The career test picks its rooms by player level and
 * measures how soon new ones open.
 */
#include "EngineTest.h"
#include "bingo/engine/PanelNumberCreater.h"
#include "bingo/engine/SummaryInfo.h"
#include "bingo/engine/rooms/RoomData.h"
#include "framework/MessageManger.h"
#include "support/ShippedLevels.h"

namespace velmor {
namespace {

using enum ItemType;

struct RoomOdds {
    const char* room;
    /// Of the cards planned to win and to lose: the least and the greatest share, in turn, that wins by calls alone.
    double winners;
    double losers;
};

std::map<ItemType, std::int64_t> Wealth() {
    const PlayerGD& player = PlayerGD::r();
    return {{Coin, player.CoinCount},
            {Diamond, player.DiamonCount},
            {Power, player.GetPowerCount()},
            {BounsPool, player.HouriBounsCount}};
}

void CheckNumbers(const BingoPanel& card) {
    // A repeated number would share its key, so 25 entries mean 25 different numbers.
    ASSERT_EQ(card.NumberToNodeMap.size(), 25u);
    for (const auto& [number, cell] : card.NumberToNodeMap) {
        ASSERT_EQ(PanelNumberCreater::ColumnOf(number), cell->HoriIndex);
    }
}

void CheckSummary(ClassicBingoEngine& engine) {
    auto expected = Wealth();
    const int xpBefore = PlayerGD::r().NowXpCount;
    engine.Summary();

    const SummaryInfoPtr grant = engine.SummaryInfos.at(BingoPCD::SummaryRewardToPlayer);
    const auto levelUp = grant->GetValue<SummaryInfoPtr>(BingoPCD::PlayerLevelUpInfo);
    // The steps that pay the account are the grant, a level-up and each puzzle pass. The doubling
    // of experience, for one, is already contained in the grant and would count twice.
    std::vector<SummaryInfoPtr> paid{grant};
    if (levelUp) paid.push_back(levelUp);
    if (engine.SummaryInfos.contains(BingoPCD::SummaryPuzzle)) {
        const SummaryInfoPtr step = engine.SummaryInfos[BingoPCD::SummaryPuzzle];
        for (const auto& pass : step->GetValue<RewardPuzzleInfos>(BingoPCD::SummaryPuzzleInfo)) paid.push_back(pass);
    }
    for (auto& [kind, total] : expected) {
        for (const SummaryInfoPtr& step : paid) total += step->GetRewardValue(kind);
    }
    ASSERT_EQ(Wealth(), expected);
    // A level-up sets the experience back to 0 and carries nothing over.
    ASSERT_EQ(PlayerGD::r().NowXpCount, levelUp ? 0 : xpBefore + grant->GetRewardValue(Xp));
}

/// The odds that each room of the level table must keep. A room without a line here fails its case below.
const RoomOdds rooms[]{
    {"ClassicBingo", 1, 0}, {"BingoJackpot", 1, 0},      {"MayaCivilization", 1, 0.04}, {"BingoSlots", 1, 0.03},
    {"MapleLeaf", 0.9, 0},  {"Mermaid", 0.9, 0},         {"MagicWorld", 1, 0},          {"KillDragon", 0.99, 0},
    {"KingSolomon", 1, 0},  {"DiamonPoint", 0.97, 0.22}, {"WallStreet", 0.99, 0.02},
};

/// A case for each room of the shipped level table, named after it.
struct RoomSimulationTest : EngineTest, testing::WithParamInterface<int> {};

TEST_P(RoomSimulationTest, RoundsFollowTheirPlanAndPayWhatTheyReport) {
    // Step runs only every fiftieth round, so a single frame may have to get through the messages
    // of many rounds.
    MessageManger::I().PerFrameExetute = 100'000;
    const int level = GetParam();
    const std::string room = ShippedRoomName(level);
    const auto odds = std::ranges::find(rooms, room, &RoomOdds::room);
    ASSERT_NE(odds, std::end(rooms)) << room << " needs a line in the table of rooms' odds atop this test";
    const bool isThemed = QVPCD::IsSpecial(QVPCD::GetBigLevelConfig(level));
    std::map<bool, double> planned;
    std::map<bool, double> won;
    int powerCells = 0;

    // A failed ASSERT in a helper leaves only that helper, so the loop has to ask HasFailure
    // itself.
    for (int i = 0; i < 2000 && !HasFailure(); ++i) {
        // The cycles of 3, 5 and 4 rounds share no factor, so powers, bets and card counts meet in
        // all 60 combinations.
        const bool usePowers = i % 3 == 0;
        if (usePowers) QVPCD::ChangeItemData(Power, 4);
        BingoEngine::PerCardBet = BingoEngine::PerCardBetValues[i % 5];
        RoundPlayer round(level, std::array{1, 2, 4, 6}[i % 4]);
        round.Play(usePowers);
        powerCells += round.engine->GetNRR(DoubleXp);

        for (const BingoPanelPtr& card : round.engine->PanelDatas) {
            CheckNumbers(*card);
            ASSERT_LE(card->GetBingoCount(BingoType::SpecilBingo), 1);
            // Rounds with powers are left out of the odds, which cover wins by calls alone.
            if (usePowers) continue;
            const int bingos = SizeOf(card->BingoInfos);
            // Themed rooms may miss a single card's plan; for them the shares after the loop
            // decide.
            ASSERT_TRUE(isThemed || bingos >= card->TargetBingoCount);
            ++planned[card->TargetBingoCount > 0];
            won[card->TargetBingoCount > 0] += bingos > 0;
        }
        CheckSummary(*round.engine);
        if (i % 50 == 0) Step();
    }
    EXPECT_GT(powerCells, 0);
    // The counts are doubles: if no card was planned this way, 0.0 / 0.0 gives NaN and the
    // comparison fails instead of passing unnoticed.
    EXPECT_GE(won[true] / planned[true], odds->winners);
    EXPECT_LE(won[false] / planned[false], odds->losers);
}

INSTANTIATE_TEST_SUITE_P(All, RoomSimulationTest, testing::ValuesIn(ShippedLevelsOf()), NamedByRoom);

using CareerTest = EngineTest;

TEST_F(CareerTest, ANewPlayerOpensTheThirdRoomSoonAndAllInAboutSixtyRounds) {
    const int last = TableDataMannager::I().GetTableRowDatas<GameLevelConfig>()->back()->Level;
    for (int seed = 1; seed <= 8; ++seed) {
        PDM::ChangeAccount("player" + std::to_string(seed));
        RandomSource::Seed(seed);
        std::map<int, int> openedAfter;
        std::int64_t poorest = PlayerGD::r().DiamonCount;
        std::int64_t spent = 0;
        for (int played = 0; played < 100 && !openedAfter.contains(last); ++played) {
            const int newest = QVPCD::GetCanUnlockBigLevel(PlayerGD::r().PlayerLevel);
            // try_emplace keeps the first entry, so each room is listed with the rounds played
            // before it became the newest.
            openedAfter.try_emplace(newest, played);
            // The stakes of two cards per round are tallied here and taken off the diamond count,
            // so poorest is the balance after the bet and before the round's winnings.
            spent += 2 * BingoEngine::PerCardBet;
            poorest = std::min(poorest, PlayerGD::r().DiamonCount - spent);
            RoundPlayer round(played == 0 ? 1 : newest, 2);
            round.Play();
            round.engine->Summary();
        }
        // A career that jumps past room 3 has no entry for it, and at() then throws.
        EXPECT_LE(openedAfter.at(3), 5);
        ASSERT_TRUE(openedAfter.contains(last)) << "room " << last << " is still locked after 100 rounds";
        EXPECT_THAT(openedAfter.at(last), testing::AllOf(testing::Ge(50), testing::Le(65)))
            << "the last room's UnlockLevel decides when it opens, and the career is planned to open every room in "
               "about sixty rounds";
        EXPECT_GE(poorest, 0) << "the default bet must stay affordable without the store";
    }
}

}  // namespace
}  // namespace velmor
