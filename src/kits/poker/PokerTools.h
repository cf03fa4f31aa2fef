#pragma once

#include <array>
#include <functional>

#include "kits/poker/PukerExtent.h"

namespace velmor {

/// The kinds of hand. The plain ones ascend in strength; one made with wild cards is its plain code plus 20.
enum class HandType : std::uint8_t {
    HighCard,
    Pair,
    TwoPairs,
    Three,
    Straight,
    Flush,
    FullHouse,
    Four,
    StraightFlush,
    RoyalFlush,
    Five,
    WildPair = 21,
    WildThree = 23,
    WildStraight,
    WildFlush,
    WildFullHouse,
    WildFour,
    WildStraightFlush,
    WildRoyalFlush,
};

using PukerGroups = std::vector<Pukers>;

/// The deck, and the ordering, grouping, typing and comparing of hands of up to five cards.
/// "Ting yong" are the wild cards, and a hand's "times" is its type.
class PokerTools : PukerExtent {
public:
    static constexpr Puker Joker = 152;
    static constexpr short NotComparable = -2;

    /// Ready-made lists of wild cards.
    static inline const Pukers jokerPukers{Joker};
    static inline const Pukers wildPukers;
    static inline const Pukers wildAndJokerPukes{Joker};

    /// The 52 cards, ascending.
    static Pukers CreatePokersList();
    static Pukers CreatePokerArray() { return CreatePokersList(); }
    /// The four cards of that rank.
    static std::array<Puker, 4> GetEquelPokers(Puker poker);
    static Pukers GetSamePokers(Pukers pokers, Puker poker);
    static Pukers GetSameTypePokers(Pukers pokers, Puker poker);
    /// The last card that is not excepted, or -1.
    static int GetMaxPoker(const Pukers& pokers, const Pukers& excepts = {});
    /// Writes the aces high, and low again.
    static Pukers ReplaceAce(Pukers pukers);
    static Pukers ReplaceAceBack(Pukers pukers);
    static bool IsFlush(const Pukers& pukers);

    /// Exchanges each card with every later one for which `compreMath` holds.
    static void SortPukers(Pukers& pukers, const std::function<bool(Puker, Puker)>& compreMath);
    static void SortPukersNoTingYong(Pukers& pukers);
    /// Ascending, with the wild cards last.
    static void SortHaveTingYongPukers(Pukers& pukers, const Pukers& tingyong);

    // Runs of equal rank, in sorted lists.

    /// The length of the first longest run, less one. `puker` gets its last card, if there is a run.
    static int GetMaxSameCount(const Pukers& pukers, Puker& puker);
    /// The runs of two or more, walking from the last card to the first.
    static PukerGroups GetAllSamePukers(Pukers& pukers, bool isRemove);
    /// The first card of each run.
    static Pukers GetHaveSamePukers(Pukers pukers);
    static Pukers GetMaxSameCountPokers(Pukers pukers);
    /// Larger groups first, and of equal ones the higher.
    static void SortGroups(PukerGroups& groups);
    /// With aces high, in the order in which the cards decide between two hands: groups, then single cards.
    static Pukers InValueOrder(const Pukers& pukers, HandType type);

    static HandType GetTypeTimes(Pukers pukers);
    /// For five cards. Sorts them when any is wild.
    static HandType GetTypeTimes(Pukers& pukers, const Pukers& tingyong);
    /// Raises a type to the least that so many wild cards make.
    static HandType GetNowTimeByTingYongCount(HandType nowtimes, int tingyongCount);
    static int GetTingYongCount(const Pukers& pukers, const Pukers& tingyong);
    static Pukers GetNoTingYongPukers(Pukers sortedPukers, int tingyongCount);
    /// For five sorted cards with aces low. `maxPuker` gets the top card.
    static bool IsStraight(const Pukers& pukers, Puker& maxPuker);
    /// Whether wild cards can fill these cards of different ranks up to a straight of `allPaiCount`.
    static bool IsStraight(const Pukers& sortedPukers, int allPaiCount);

    // Comparisons give 1 when the first hand is better, -1 when the second is, 0 or `NotComparable`.

    static short ComparePukers(Pukers& pukersA, Pukers& pukersB);
    /// For two hands of the type `time`. Sorts both, unless they are high cards or flushes of any kind.
    static short CompareTimeSame(Pukers& pukersA, Pukers& pukersB, HandType time);
    static short CompareStraight(const Pukers& pukersA, const Pukers& pukersB);

private:
    static HandType CheckNoSameCount(const Pukers& sorted);
    static HandType CheckHaveSameCount(const Pukers& sorted, int sameCount, Puker puker);
    static bool IsTwopairs(Pukers sorted, Puker puker);
    static bool IsFullhouse(Pukers sorted, Puker puker);
    static HandType TypeWithWilds(const Pukers& plain, int wildCount);
    static short CompareGrouped(const Pukers& pukersA, const Pukers& pukersB);
    static short CompareStraightTops(const Pukers& pukersA, const Pukers& pukersB);
    static short LinerCompare(Pukers pukersA, Pukers pukersB, bool needSort);
};

}  // namespace velmor
