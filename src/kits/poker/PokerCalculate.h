#pragma once

#include "kits/poker/PokerTools.h"

namespace velmor {

/// Finds, values and compares the best five of a hold'em player's hole cards and the board.
class PokerCalculate : PukerExtent {
public:
    /// 1 when the first player wins, -1 when the second does, 0 or `PokerTools::NotComparable`.
    static int ComparePokers(const Pukers& aHandPokers, const Pukers& bHandPokers, const Pukers& publicPokers);
    /// With fewer than four cards on the board, the hand is all the cards as they are given.
    static Pukers GetMaxCombine(const Pukers& handPokers, const Pukers& publicPokers, HandType& type);
    /// Larger for the better of two hands of one size: the type in bits 40 to 47, and a byte for each rank.
    static std::uint64_t GetMaxCombineValue(const Pukers& maxConbine, HandType type);

    // These take ascending cards with aces high.

    /// The best straight, or no cards. `isFS` tells whether it is a straight flush.
    static Pukers IsStraight(const Pukers& allPokersArray, bool& isFS);
    /// The same, with the aces counting only as they are written.
    static Pukers GetMaxStraightPokers(const Pukers& allPokers, int minCount, bool& isFS);
    static std::optional<Pukers> IsFlush(const Pukers& allPokersArray);
    /// By suit, less one.
    static std::array<Pukers, 4> GetFlushs(const Pukers& allPokersArray);

    // These take the groups as `PokerTools::SortGroups` leaves them, and the single cards ascending.

    static std::optional<Pukers> IsFourCard(const PukerGroups& groups, const Pukers& singles);
    static std::optional<Pukers> IsFullhouse(const PukerGroups& groups);
    static std::optional<Pukers> IsThreeCard(const PukerGroups& groups, const Pukers& singles);
    /// Two pairs, one pair or the high cards.
    static Pukers IsTwoPairs(const PukerGroups& groups, const Pukers& singles, HandType& type);

private:
    static Pukers GetMaxCombineForManyPokers(Pukers pokers, HandType& type);
    static bool CheckIsFlushAndReplace(Pukers& straightPokersCache, const Pukers& allPokers, int maxType);
    static int GetMaxSameTypePokerCount(const Pukers& allPokers, int& count);
    static void AddSameLostPokerToTarget(Pukers& target, const Pukers& src, int count);
    static Puker GetAddPokerFormSamePoker(const Pukers& samePokes, Puker nexPoker, int maxSameType);
    /// The first `groupCount` groups, filled up with the highest of all other cards.
    static Pukers WithKickers(const PukerGroups& groups, int groupCount, Pukers singles);
};

}  // namespace velmor
