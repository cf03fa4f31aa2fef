/*
 * Finds the type of a hand and compares two hands. Typing sorts the cards so that equal ranks
 * touch, then looks for runs, and only without one for straights and flushes. Wild cards are first
 * sorted to the end and cut off; the remaining cards are typed with the wild count in mind, and
 * the result is raised to what that many wild cards guarantee. Comparing goes by type first, and
 * by the cards in value order only when the types agree.
 */
#include <algorithm>

#include "kits/poker/PokerTools.h"

namespace velmor {

using enum HandType;

HandType PokerTools::GetTypeTimes(Pukers pukers) {
    // Sorts this method's own copy. Both the run count and the straight test read neighbours in
    // ascending order.
    SortPukersNoTingYong(pukers);
    Puker puker = 0;
    const int sameCount = GetMaxSameCount(pukers, puker);
    if (sameCount > 0) return CheckHaveSameCount(pukers, sameCount, puker);
    // The straight test reads five cards, so shorter hands must not reach it.
    return pukers.size() < 5 ? HighCard : CheckNoSameCount(pukers);
}

HandType PokerTools::CheckNoSameCount(const Pukers& sorted) {
    Puker top = 0;
    const bool straight = IsStraight(sorted, top);
    if (!IsFlush(sorted)) return straight ? Straight : HighCard;
    if (!straight) return Flush;
    // The top card is an ace only in ten to ace; from ace to five it is the five.
    return GetPukerIndex(top) == LowAce ? RoyalFlush : StraightFlush;
}

HandType PokerTools::CheckHaveSameCount(const Pukers& sorted, int sameCount, Puker puker) {
    // `sameCount` is one less than the number of equal cards: 1 for a pair, 2 for three, 3 for
    // four.
    if (sameCount == 1) return IsTwopairs(sorted, puker) ? TwoPairs : Pair;
    if (sameCount == 2) return IsFullhouse(sorted, puker) ? FullHouse : Three;
    return sameCount == 3 ? Four : HighCard;
}

bool PokerTools::IsTwopairs(Pukers sorted, Puker puker) {
    // With the first rank gone, any run left is a second group. The list is a copy, so the
    // caller's hand keeps its cards.
    RemoveAtPuker(sorted, puker);
    return GetMaxSameCount(sorted, puker) > 0;
}

bool PokerTools::IsFullhouse(Pukers sorted, Puker puker) {
    return sorted.size() == 5 && IsTwopairs(std::move(sorted), puker);
}

bool PokerTools::IsStraight(const Pukers& pukers, Puker& maxPuker) {
    const auto rank = [&](int i) { return GetPukerIndex(At(pukers, i)); };
    // The last four cards must be consecutive in either kind of straight. Only the step from the
    // first card may jump, from a low ace to the ten: ranks 1, 10, 11, 12, 13.
    for (int i = 1; i < 4; ++i) {
        if (rank(i) + 1 != rank(i + 1)) return false;
    }
    const bool aceHigh = rank(0) == LowAce && rank(4) == King;
    if (!aceHigh && rank(0) + 1 != rank(1)) return false;
    maxPuker = pukers[aceHigh ? 0 : 4];
    return true;
}

HandType PokerTools::GetTypeTimes(Pukers& pukers, const Pukers& tingyong) {
    const int wildCount = GetTingYongCount(pukers, tingyong);
    if (wildCount == 0) return GetTypeTimes(pukers);
    SortHaveTingYongPukers(pukers, tingyong);
    // The cut drops cards from the end, so it relies on the sort above having put the wild cards
    // there.
    return GetNowTimeByTingYongCount(TypeWithWilds(GetNoTingYongPukers(pukers, wildCount), wildCount), wildCount);
}

HandType PokerTools::TypeWithWilds(const Pukers& plain, int wildCount) {
    const bool royal = std::ranges::all_of(
        plain, [](int rank) { return rank == LowAce || rank >= Ten; }, &GetPukerIndex);
    // A lone ten or higher, or an ace, can grow into a royal flush, which is ranked here before
    // five alike. With no plain card at all, `royal` is true as well.
    if (wildCount >= 4) return royal ? WildRoyalFlush : Five;

    Puker puker = 0;
    if (const int sameCount = GetMaxSameCount(plain, puker); sameCount > 0) {
        // A pair and one wild card make three alike, and a second pair beside them makes a full
        // house.
        const int alike = sameCount + 1 + wildCount;
        if (alike == 3) return IsTwopairs(plain, puker) ? WildFullHouse : WildThree;
        return alike == 5 ? Five : alike == 4 ? WildFour : HighCard;
    }

    // From here on all ranks differ, as this overload of `IsStraight` requires.
    const bool straight = IsStraight(plain, 5);
    if (!IsFlush(plain)) return straight ? WildStraight : HighCard;
    if (!straight) return WildFlush;
    return royal ? WildRoyalFlush : WildStraightFlush;
}

HandType PokerTools::GetNowTimeByTingYongCount(HandType nowtimes, int tingyongCount) {
    if (nowtimes == HighCard && tingyongCount == 1) return WildPair;
    if (nowtimes == HighCard && tingyongCount == 2) return WildThree;
    // The remainder drops the offset of the wild types: `WildFlush`, 25, counts as 5. Three wild
    // cards and any other card make four alike, so everything below a straight flush is raised to
    // that.
    const auto plain = static_cast<HandType>(static_cast<int>(nowtimes) % 20);
    return tingyongCount == 3 && plain < StraightFlush ? WildFour : nowtimes;
}

int PokerTools::GetTingYongCount(const Pukers& pukers, const Pukers& tingyong) {
    const auto isWild = [&](Puker card) { return std::ranges::count(tingyong, card) > 0; };
    return static_cast<int>(std::ranges::count_if(pukers, isWild));
}

Pukers PokerTools::GetNoTingYongPukers(Pukers sortedPukers, int tingyongCount) {
    // The clamp keeps a count above the hand's size from turning into a huge unsigned size.
    sortedPukers.resize(std::max(SizeOf(sortedPukers) - tingyongCount, 0));
    return sortedPukers;
}

bool PokerTools::IsStraight(const Pukers& sortedPukers, int allPaiCount) {
    if (sortedPukers.size() < 2) return true;
    const int lowest = GetPukerIndex(sortedPukers.front());
    // Different ranks within the span leave only gaps that wild cards can fill: 5, 7, 9 span 4,
    // which is below 5. An ace also gets a try as 14, measured from the second card.
    if (GetPukerIndex(sortedPukers.back()) - lowest < allPaiCount) return true;
    return lowest == LowAce && HighAce - GetPukerIndex(sortedPukers[1]) < allPaiCount;
}

short PokerTools::ComparePukers(Pukers& pukersA, Pukers& pukersB) {
    const HandType a = GetTypeTimes(pukersA);
    const HandType b = GetTypeTimes(pukersB);
    if (a != b) return a > b ? 1 : -1;
    return CompareTimeSame(pukersA, pukersB, a);
}

short PokerTools::CompareTimeSame(Pukers& pukersA, Pukers& pukersB, HandType time) {
    if (time == HighCard || time == Flush || time == RoyalFlush) return LinerCompare(pukersA, pukersB, true);
    if (time == StraightFlush) return CompareStraightTops(pukersA, pukersB);
    SortPukersNoTingYong(pukersA);
    SortPukersNoTingYong(pukersB);
    return time == Straight ? CompareStraightTops(pukersA, pukersB) : CompareGrouped(pukersA, pukersB);
}

short PokerTools::CompareGrouped(const Pukers& pukersA, const Pukers& pukersB) {
    const auto split = [](const Pukers& hand) {
        // `Pair` stands for any grouped type here, since `InValueOrder` treats them alike. Groups
        // come first, so the first card with a unique rank starts the rest.
        const Pukers cards = InValueOrder(hand, Pair);
        const auto rest = std::ranges::find_if(cards, [&](Puker card) { return PokerSameCount(cards, card) == 1; });
        return std::pair(Pukers(cards.begin(), rest), Pukers(rest, cards.end()));
    };
    const auto [groupedA, restA] = split(pukersA);
    const auto [groupedB, restB] = split(pukersB);
    // `NotComparable` isn't zero either, so groups of different sizes end the comparison here.
    if (const short result = LinerCompare(groupedA, groupedB, false)) return result;
    return restA.empty() || restB.empty() ? 0 : LinerCompare(restA, restB, false);
}

short PokerTools::CompareStraight(const Pukers& pukersA, const Pukers& pukersB) {
    if (IsFlush(pukersA) != IsFlush(pukersB)) return IsFlush(pukersA) ? 1 : -1;
    return CompareStraightTops(pukersA, pukersB);
}

short PokerTools::CompareStraightTops(const Pukers& pukersA, const Pukers& pukersB) {
    // The top card settles a straight. From ace to five that is the five, which loses to a six.
    return LinerCompare({InValueOrder(pukersA, Straight)[0]}, {InValueOrder(pukersB, Straight)[0]}, false);
}

short PokerTools::LinerCompare(Pukers pukersA, Pukers pukersB, bool needSort) {
    if (pukersA.size() != pukersB.size()) return NotComparable;
    for (Pukers* hand : {&pukersA, &pukersB}) *hand = needSort ? InValueOrder(*hand, HighCard) : ReplaceAce(*hand);
    for (std::size_t i = 0; i < pukersA.size(); ++i) {
        // The bytes are compared only once the ranks differ, so suits never decide: 131 and 134
        // are equal.
        if (!IsPukerEquel(pukersA[i], pukersB[i])) return pukersA[i] > pukersB[i] ? 1 : -1;
    }
    return 0;
}

}  // namespace velmor
