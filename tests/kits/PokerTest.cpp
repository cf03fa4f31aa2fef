/*
 * Checks the poker rules by full enumeration, seeded random deals and small tables, then drives
 * the chip heap and the card in built scenes. Apart from the joker, a card is its rank times ten
 * plus its suit, with the ace as 1, so 133 is a king of suit 3. The rule tests rest on ForEachFive
 * and BestValue, which turn hands into comparable numbers. The heap tests build a heap first, show
 * an amount, and let frames pass before counting chips.
 */
#include <gmock/gmock.h>

#include "kits/RegisterKits.h"
#include "kits/poker/ChipsHeapCtrl.h"
#include "kits/poker/PokerCalculate.h"
#include "kits/poker/PokerCtrl.h"
#include "shared/core/RandomSource.h"
#include "support/FrameworkTest.h"

namespace velmor {
namespace {

using enum HandType;
using testing::ElementsAre;
using testing::IsEmpty;

// Visits each choice of five once: a level adds one slot to its own copy of the hand and refills
// it, and the next level starts after the card just taken. Fewer than five cards give no visit.
// The visitor must return void, as both branches of the conditional need one type.
template <class Visit>
void ForEachFive(const Pukers& cards, Visit visit, Pukers hand = {}, std::size_t from = 0) {
    hand.push_back(0);
    for (std::size_t i = from; i < cards.size(); ++i) {
        hand.back() = cards[i];
        hand.size() == 5 ? visit(hand) : ForEachFive(cards, visit, hand, i + 1);
    }
}

std::uint64_t BestValue(const Pukers& hole, const Pukers& board) {
    HandType type{};
    // Fills in the type that the value needs, so it has to run first.
    const Pukers hand = PokerCalculate::GetMaxCombine(hole, board, type);
    return PokerCalculate::GetMaxCombineValue(hand, type);
}

TEST(Poker, AllFiveCardHandsGiveTheKnownCounts) {
    std::array<int, 10> counts{};
    ForEachFive(PokerTools::CreatePokersList(),
                [&](const Pukers& hand) { ++At(counts, static_cast<int>(PokerTools::GetTypeTimes(hand))); });
    // Indexed by type from high card to royal flush; the counts add up to 2,598,960, the number of
    // fives in 52 cards.
    EXPECT_THAT(counts, ElementsAre(1'302'540, 1'098'240, 123'552, 54'912, 10'200, 5'108, 3'744, 624, 36, 4));
}

TEST(Poker, TheBestOfSevenIsTheBestOfItsFivesAndDecidesTheWinner) {
    RandomSource::Seed(7);
    Pukers full = PokerTools::CreatePokersList();
    Pukers stripped = full;  // few ranks make the rare hands common
    // Leaves the ranks from ace to six, 24 cards.
    std::erase_if(stripped, [](Puker card) { return card > 70; });
    for (int deal = 0; deal < 3000; ++deal) {
        Pukers& deck = deal % 2 ? full : stripped;
        PukerExtent::Shuffle(deck);
        // The first seven cards are a's own two and the board, so their 21 fives are the ones
        // tried below; b shares the board.
        const Pukers a{deck[0], deck[1]}, board(&deck[2], &deck[7]), b{deck[7], deck[8]};
        SCOPED_TRACE(deal);
        std::uint64_t best = 0;
        ForEachFive(Pukers(&deck[0], &deck[7]),
                    [&](const Pukers& five) { best = std::max(best, BestValue(five, {})); });
        ASSERT_EQ(BestValue(a, board), best);
        const std::uint64_t other = BestValue(b, board);
        ASSERT_EQ(PokerCalculate::ComparePokers(a, b, board), (best > other) - (best < other));
    }
}

// The type comes first, then the ranks with the deciding ones in front: 0x06'03'03'03'0d'0d is
// threes full of kings, though kings are higher. An ace counts 0x0e, but 0x01 in the straight up
// to five.
TEST(Poker, ValuesHoldTheTypeAndTheRanksThatDecide) {
    EXPECT_EQ(BestValue({11, 22}, {33, 44, 51, 92, 133}), 0x04'05'04'03'02'01u);
    EXPECT_EQ(BestValue({11, 22}, {101, 111, 121, 131}), 0x09'0e'0d'0c'0b'0au);
    EXPECT_EQ(BestValue({131, 132}, {81, 82, 43, 44, 21}), 0x02'0d'0d'08'08'04u);
    EXPECT_EQ(BestValue({131, 132}, {31, 32, 33}), 0x06'03'03'03'0d'0du);
    EXPECT_EQ(BestValue({51, 12}, {}), 0x0e'05u);
}

TEST(Poker, WildCardsMakeTheirOwnTypes) {
    constexpr Puker W = PokerTools::Joker;
    // Where jokers allow several types, the highest is expected. Four jokers beside a seven make
    // Five, but beside an ace a royal flush; a two and a nine are too far apart for a straight, so
    // three jokers give four of a kind.
    const std::pair<Pukers, HandType> cases[] = {
        {{W, 21, 72, 93, 134}, WildPair},
        {{W, 21, 22, 93, 134}, WildThree},
        {{W, W, 21, 72, 134}, WildThree},
        {{W, 21, 22, 93, 94}, WildFullHouse},
        {{W, 11, 102, 113, 134}, WildStraight},
        {{W, 21, 71, 91, 131}, WildFlush},
        {{W, W, 51, 61, 81}, WildStraightFlush},
        {{W, W, 11, 21, 51}, WildStraightFlush},
        {{W, W, 11, 111, 131}, WildRoyalFlush},
        {{W, W, W, 21, 91}, WildFour},
        {{W, W, 21, 22, 23}, Five},
        {{W, W, W, W, 71}, Five},
        {{W, W, W, W, 11}, WildRoyalFlush},
        {{21, 22, 51, 52, 91}, TwoPairs},
    };
    for (auto [hand, type] : cases) {
        EXPECT_EQ(PokerTools::GetTypeTimes(hand, PokerTools::jokerPukers), type) << testing::PrintToString(hand);
    }
}

TEST(Poker, ComparesShortHandsAndStraights) {
    const auto compare = [](Pukers a, Pukers b) { return PokerTools::ComparePukers(a, b); };
    EXPECT_EQ(compare({21, 42, 63, 84}, {21, 42, 63, 84, 101}), PokerTools::NotComparable);
    // The king on one side alone does not break the tie between the twos.
    EXPECT_EQ(compare({21, 22}, {23, 24, 131}), 0);
    EXPECT_EQ(compare({11, 12}, {133, 134, 121}), 1);
    EXPECT_EQ(PokerTools::CompareStraight({11, 21, 31, 41, 51}, {11, 102, 111, 121, 131}), 1);
    EXPECT_EQ(PokerTools::CompareStraight({12, 21, 31, 41, 51}, {21, 31, 41, 51, 62}), -1);
}

TEST(Poker, FindsAndRemovesByRank) {
    const Pukers cards{21, 22, 51, 91, 92};
    EXPECT_THAT(PokerTools::GetHaveSamePukers(cards), ElementsAre(21, 91));
    EXPECT_THAT(PokerTools::GetMaxSameCountPokers(cards), ElementsAre(92, 91));
    // Each given card removes the first card of its rank: 24 takes 21, 94 takes 91, and 71 finds
    // nothing.
    EXPECT_THAT(PukerExtent::RemoveAtPuker(cards, Pukers{24, 71, 94}), ElementsAre(22, 51, 92));
    EXPECT_EQ(PokerTools::GetMaxPoker(cards, {92, 91}), 51);
    EXPECT_EQ(PokerTools::GetMaxPoker(cards, cards), -1);
}

class PokerViews : public FrameworkTest {
protected:
    PokerViews() { RegisterKits(); }

    void MakeHeap(int columns, int chips = 10) {
        heap = Build(fmt::format(R"(<Node><ChipsHeapCtrl/><Repeat count="{}" var="i"><Node>
            <ChipColumnCtrl maxCount="{}"/><Node name="Chip" active="false"/></Node></Repeat></Node>)",
                                 columns, chips))
                   ->Get<ChipsHeapCtrl>();
        Step();
    }

    /// The chips on show in each column, once the heap has caught up.
    std::vector<int> Chips() {
        Step(3);
        std::vector<int> counts;
        for (const auto& column : heap->GetNode()->GetAllBelow<ChipColumnCtrl>()) {
            counts.push_back(std::ranges::count_if(column->fichs, [](const auto& chip) { return chip->IsActive(); }));
        }
        return counts;
    }

    Ref<ChipsHeapCtrl> heap;
};

TEST_F(PokerViews, AHeapScalesAndSplitsTheLastAmount) {
    MakeHeap(7);
    const std::pair<std::int64_t, std::vector<int>> cases[] = {
        {1000, {1, 4, 1, 1, 5}}, {7, {1, 2}}, {INT64_MAX, {8, 2, 1, 2, 4, 3}}, {100, {1, 1, 5}}, {0, {}}};
    for (const auto& [amount, chips] : cases) {
        heap->ShowValue(55);
        heap->ShowValue(amount);
        EXPECT_EQ(Chips(), chips) << amount;
    }
}

TEST_F(PokerViews, AHeapFillsEvenlyAndCopesWithOddSettings) {
    MakeHeap(2);
    heap->SetColumnCount(7);
    EXPECT_EQ(heap->GetMaxValue(), 60);
    // Value, upper end, chips per column. 20 is halfway from 10 to 30 and shows 5 of 10; 0 still
    // shows one, and 99 stops at ten. With both ends at 10 there is no span to divide by, yet 9
    // gives one and 10 gives ten.
    for (const auto [value, max, chips] : {std::array{0, 30, 1}, {20, 30, 5}, {99, 30, 10}, {9, 10, 1}, {10, 10, 10}}) {
        heap->ShowValue(7);
        heap->ShowFixColumnValue(value, 10, max);
        EXPECT_THAT(Chips(), ElementsAre(chips, chips)) << value;
    }
    MakeHeap(2, 0);
    heap->ShowValue(5);
    EXPECT_THAT(Chips(), IsEmpty());
}

TEST_F(PokerViews, ACardTurnsAtOnceOrByItsClips) {
    const std::string flip = R"(<ClipPlayer><clip name="flip"><track tilt="0: 0,180; 0.2: 0,0"/></clip></ClipPlayer>)";
    const auto card = Build("<Node><TexasPukerCtrl/>" + flip + R"(<Node name="Poker">)" + flip +
                            R"(<Node name="Face"><Image/></Node><Node name="Back"><Image/></Node></Node></Node>)")
                          ->Get<TexasPukerCtrl>();
    card->SetBackAndFace(true);
    EXPECT_TRUE(TryFind("Back") && !TryFind("Face"));
    for (const bool back : {true, false}) {
        card->ShowBackAndFace(back);
        back ? card->ShowBack(2) : card->ShowFace(2);
        // Outlasts the clip's 0.2 seconds. The back ends on 180, the clip's first key, and the
        // face on 0, its last.
        Wait(0.3f);
        EXPECT_EQ(card->Poker->Tilt().y, back ? 180 : 0);
        EXPECT_EQ(card->GetNode()->Tilt().y, back ? 180 : 0);
    }
}

}  // namespace
}  // namespace velmor
