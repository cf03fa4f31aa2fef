/*
 * Picks the best five cards from a player's cards and the board, names their type, and ranks hands
 * against each other. The cards are sorted with aces high, then tested from the strongest type to
 * the weakest, so the first match is the answer. Straights are searched on one card per rank,
 * while the other types come from groups of equal rank or from suits. WithKickers fills up the
 * hands that need further cards.
 */
#include "kits/poker/PokerCalculate.h"

#include <algorithm>

namespace velmor {
namespace {

constexpr int HandSize = 5;

// Looking at the first group is enough because the groups arrive sorted with the largest first.
bool StartsWithGroupOf(const PukerGroups& groups, int size) {
    return !groups.empty() && SizeOf(groups[0]) == size;
}

}  // namespace

int PokerCalculate::ComparePokers(const Pukers& aHandPokers, const Pukers& bHandPokers, const Pukers& publicPokers) {
    HandType aType{};
    HandType bType{};
    Pukers a = GetMaxCombine(aHandPokers, publicPokers, aType);
    Pukers b = GetMaxCombine(bHandPokers, publicPokers, bType);
    // Relies on HandType listing the better hands later; cards are compared only between hands of
    // the same type.
    if (aType != bType) return aType > bType ? 1 : -1;
    return PokerTools::CompareTimeSame(a, b, aType);
}

Pukers PokerCalculate::GetMaxCombine(const Pukers& handPokers, const Pukers& publicPokers, HandType& type) {
    Pukers all = handPokers;
    all.insert(all.end(), publicPokers.begin(), publicPokers.end());
    if (publicPokers.size() < 4) {
        type = PokerTools::GetTypeTimes(all);
        return all;
    }
    // Aces are raised for the search and put back in the result, so callers get them as they are
    // written elsewhere.
    return PokerTools::ReplaceAceBack(GetMaxCombineForManyPokers(PokerTools::ReplaceAce(all), type));
}

std::uint64_t PokerCalculate::GetMaxCombineValue(const Pukers& maxConbine, HandType type) {
    std::uint64_t ranks = 0;
    // Each rank moves the earlier ones up a byte, so the first rank weighs most: 9, 9, 9, 5, 5
    // becomes 0x0909090505. Five ranks fill 40 bits, and a sixth would run into the type.
    for (const Puker card : PokerTools::InValueOrder(maxConbine, type)) ranks = ranks << 8 | GetPukerIndex(card);
    return static_cast<std::uint64_t>(type) << 40 | ranks;
}

Pukers PokerCalculate::GetMaxCombineForManyPokers(Pukers pokers, HandType& type) {
    using enum HandType;
    const auto as = [&](HandType found, const Pukers& hand) {
        type = found;
        return hand;
    };
    PokerTools::SortPukersNoTingYong(pokers);
    bool straightFlush = false;
    // The straight is found first because it may be a straight flush, but a plain one has to wait
    // until four of a kind, full house and flush have failed.
    const Pukers straight = IsStraight(pokers, straightFlush);
    if (straightFlush) return as(GetPukerIndex(straight.back()) == HighAce ? RoyalFlush : StraightFlush, straight);

    // Grouping works on a copy, since the flush test below needs the whole set of cards.
    Pukers singles = pokers;
    PukerGroups groups = PokerTools::GetAllSamePukers(singles, true);
    PokerTools::SortGroups(groups);
    if (const auto hand = IsFourCard(groups, singles)) return as(Four, *hand);
    if (const auto hand = IsFullhouse(groups)) return as(FullHouse, *hand);
    if (const auto hand = IsFlush(pokers)) return as(Flush, *hand);
    if (!straight.empty()) return as(Straight, straight);
    if (const auto hand = IsThreeCard(groups, singles)) return as(Three, *hand);
    return IsTwoPairs(groups, singles, type);
}

Pukers PokerCalculate::IsStraight(const Pukers& allPokersArray, bool& isFS) {
    const Pukers upper = GetMaxStraightPokers(allPokersArray, HandSize, isFS);
    if (isFS || allPokersArray.empty()) return upper;
    // Aces can count low only when there is a two to follow them, so other hands skip the second
    // search.
    if (GetPukerIndex(allPokersArray.front()) != 2 || GetPukerIndex(allPokersArray.back()) != HighAce) return upper;

    Pukers acesLow = PokerTools::ReplaceAceBack(allPokersArray);
    PokerTools::SortPukersNoTingYong(acesLow);
    const Pukers lower = GetMaxStraightPokers(acesLow, HandSize, isFS);
    // A low straight flush beats a higher plain straight: with A to 5 in hearts and a 6 of clubs,
    // the first search finds 2 to 6, but the second returns A to 5.
    return isFS || upper.empty() ? lower : upper;
}

Pukers PokerCalculate::GetMaxStraightPokers(const Pukers& allPokers, int /*minCount*/, bool& isFS) {
    int suitCount = 0;
    const int suit = GetMaxSameTypePokerCount(allPokers, suitCount);
    Pukers onePerRank;
    for (const Puker card : allPokers) {
        if (PokerSameCount(onePerRank, card) == 0) onePerRank.push_back(card);
    }

    isFS = false;
    Pukers best;
    for (auto start = onePerRank.begin(); onePerRank.end() - start >= HandSize; ++start) {
        Pukers run(start, start + HandSize);
        // The ranks are distinct and ascending, so five cards are consecutive exactly when the
        // ends differ by 4: 3 to 7 passes, while 3, 4, 5, 6, 8 differs by 5.
        if (GetPukerIndex(run.back()) - GetPukerIndex(run.front()) != HandSize - 1) continue;
        const bool flush = suitCount >= HandSize && CheckIsFlushAndReplace(run, allPokers, suit);
        // Later runs are higher and replace earlier ones, except that a plain run never replaces a
        // straight flush.
        if (flush || !isFS) best = std::move(run);
        isFS = isFS || flush;
    }
    return best;
}

// Swaps each card for one of the same rank in the commonest suit where there is one, because the
// run kept an arbitrary card of each rank.
bool PokerCalculate::CheckIsFlushAndReplace(Pukers& straightPokersCache, const Pukers& allPokers, int maxType) {
    for (Puker& card : straightPokersCache) {
        card = GetAddPokerFormSamePoker(PokerTools::GetSamePokers(allPokers, card), card, maxType);
    }
    return PokerTools::IsFlush(straightPokersCache);
}

Puker PokerCalculate::GetAddPokerFormSamePoker(const Pukers& samePokes, Puker nexPoker, int maxSameType) {
    if (samePokes.empty()) return nexPoker;
    const auto suited = std::ranges::find(samePokes, maxSameType, &GetPukerType);
    return suited == samePokes.end() ? samePokes.front() : *suited;
}

int PokerCalculate::GetMaxSameTypePokerCount(const Pukers& allPokers, int& count) {
    const auto suits = GetFlushs(allPokers);
    const auto most = std::ranges::max_element(suits, {}, &Pukers::size);
    count = SizeOf(*most);
    // Suits count from 1 and the array from 0. A tie does no harm, as two suits of five would take
    // ten cards.
    return static_cast<int>(most - suits.begin()) + 1;
}

std::array<Pukers, 4> PokerCalculate::GetFlushs(const Pukers& allPokersArray) {
    std::array<Pukers, 4> suits;
    for (const Puker card : allPokersArray) At(suits, GetPukerType(card) - 1).push_back(card);
    return suits;
}

std::optional<Pukers> PokerCalculate::IsFlush(const Pukers& allPokersArray) {
    for (const Pukers& suit : GetFlushs(allPokersArray)) {
        // With no groups to place, this takes the five highest cards of the suit.
        if (SizeOf(suit) >= HandSize) return WithKickers({}, 0, suit);
    }
    return std::nullopt;
}

std::optional<Pukers> PokerCalculate::IsFourCard(const PukerGroups& groups, const Pukers& singles) {
    if (!StartsWithGroupOf(groups, 4)) return std::nullopt;
    return WithKickers(groups, 1, singles);
}

std::optional<Pukers> PokerCalculate::IsFullhouse(const PukerGroups& groups) {
    if (groups.size() < 2 || !StartsWithGroupOf(groups, 3)) return std::nullopt;
    Pukers hand = groups[0];
    // Two cards are taken even from a second three of a kind, so 9, 9, 9, 5, 5, 5 gives 9, 9, 9,
    // 5, 5.
    hand.insert(hand.end(), {At(groups[1], 0), At(groups[1], 1)});
    return hand;
}

std::optional<Pukers> PokerCalculate::IsThreeCard(const PukerGroups& groups, const Pukers& singles) {
    if (!StartsWithGroupOf(groups, 3)) return std::nullopt;
    return WithKickers(groups, 1, singles);
}

Pukers PokerCalculate::IsTwoPairs(const PukerGroups& groups, const Pukers& singles, HandType& type) {
    // Larger groups have been ruled out by the time the search gets here, so each group is a pair.
    // A third pair is left to compete as kickers.
    const int pairs = std::min(SizeOf(groups), 2);
    type = std::array{HandType::HighCard, HandType::Pair, HandType::TwoPairs}[pairs];
    return WithKickers(groups, pairs, singles);
}

Pukers PokerCalculate::WithKickers(const PukerGroups& groups, int groupCount, Pukers singles) {
    Pukers hand;
    for (int i = 0; i < SizeOf(groups); ++i) {
        // Groups beyond the wanted ones join the single cards: K, K, 9, 9, 4, 4, 3 keeps two pairs
        // and takes a 4 as its fifth card.
        Pukers& target = i < groupCount ? hand : singles;
        target.insert(target.end(), groups[i].begin(), groups[i].end());
    }
    PokerTools::SortPukersNoTingYong(singles);
    AddSameLostPokerToTarget(hand, singles, HandSize - SizeOf(hand));
    return hand;
}

void PokerCalculate::AddSameLostPokerToTarget(Pukers& target, const Pukers& src, int count) {
    // The source is ascending, so reading from its end takes the highest cards first; a short
    // source gives fewer than asked for.
    target.insert(target.end(), src.rbegin(), src.rbegin() + std::clamp(count, 0, SizeOf(src)));
}

}  // namespace velmor
