/*
 * Builds, sorts and groups lists of card bytes. Since a byte is rank times ten plus suit,
 * comparing bytes orders by rank first and suit second, and the sorts here rest on that. The
 * grouping methods only compare neighbours, so equal ranks must already stand together.
 * `InValueOrder` joins the pieces: aces go high, the cards are sorted downwards,
 * `GetAllSamePukers` splits off the runs and `SortGroups` ranks them.
 */
#include "kits/poker/PokerTools.h"

#include <algorithm>

namespace velmor {
namespace {

bool Contains(const Pukers& pukers, Puker puker) {
    return std::ranges::find(pukers, puker) != pukers.end();
}

// Suits and positions stay, so a sorted list may need sorting again: {11, 131} becomes {141, 131}.
Pukers WithRankReplaced(Pukers pukers, int from, int to) {
    for (Puker& card : pukers) {
        if (PukerExtent::GetPukerIndex(card) == from) card = PukerExtent::Make(to, PukerExtent::GetPukerType(card));
    }
    return pukers;
}

}  // namespace

void PukerExtent::RemoveAtPuker(Pukers& pukers, Puker puker) {
    std::erase_if(pukers, [=](Puker card) { return IsPukerEquel(card, puker); });
}

Pukers PukerExtent::RemoveAtPuker(Pukers pukers, const Pukers& removes) {
    for (const Puker remove : removes) {
        // Each entry of `removes` takes at most one card, and a rank that isn't there is skipped:
        // {51, 54, 61} without {52, 53} leaves {61}.
        const auto found = std::ranges::find(pukers, GetPukerIndex(remove), &GetPukerIndex);
        if (found != pukers.end()) pukers.erase(found);
    }
    return pukers;
}

std::optional<std::vector<std::uint8_t>> PukerExtent::ToPukerIndex(const Pukers& pukers) {
    if (pukers.empty()) return std::nullopt;
    std::vector<std::uint8_t> ranks;
    for (const Puker card : pukers) ranks.push_back(GetPukerIndex(card));
    return ranks;
}

int PukerExtent::PokerSameCount(const Pukers& pokers, Puker puker) {
    return static_cast<int>(std::ranges::count(pokers, GetPukerIndex(puker), &GetPukerIndex));
}

Pukers PokerTools::CreatePokersList() {
    Pukers deck;
    for (int rank = LowAce; rank <= King; ++rank) {
        for (int suit = 1; suit <= 4; ++suit) deck.push_back(Make(rank, suit));
    }
    return deck;
}

std::array<Puker, 4> PokerTools::GetEquelPokers(Puker poker) {
    const int rank = GetPukerIndex(poker);
    return {Make(rank, 1), Make(rank, 2), Make(rank, 3), Make(rank, 4)};
}

Pukers PokerTools::GetSamePokers(Pukers pokers, Puker poker) {
    std::erase_if(pokers, [=](Puker card) { return !IsPukerEquel(card, poker); });
    return pokers;
}

Pukers PokerTools::GetSameTypePokers(Pukers pokers, Puker poker) {
    std::erase_if(pokers, [=](Puker card) { return !IsPukerFlush(card, poker); });
    return pokers;
}

int PokerTools::GetMaxPoker(const Pukers& pokers, const Pukers& excepts) {
    // The search runs from the back, so the result is the highest card only in an ascending list.
    // Exceptions match by rank and suit.
    const auto found =
        std::find_if(pokers.rbegin(), pokers.rend(), [&](Puker card) { return !Contains(excepts, card); });
    return found == pokers.rend() ? -1 : *found;
}

Pukers PokerTools::ReplaceAce(Pukers pukers) {
    return WithRankReplaced(std::move(pukers), LowAce, HighAce);
}

Pukers PokerTools::ReplaceAceBack(Pukers pukers) {
    return WithRankReplaced(std::move(pukers), HighAce, LowAce);
}

bool PokerTools::IsFlush(const Pukers& pukers) {
    // For an empty list the predicate never runs, so `pukers[0]` isn't read and the result is
    // true.
    return std::ranges::all_of(pukers, [&](Puker card) { return IsPukerFlush(card, pukers[0]); });
}

void PokerTools::SortPukers(Pukers& pukers, const std::function<bool(Puker, Puker)>& compreMath) {
    for (std::size_t i = 0; i < pukers.size(); ++i) {
        for (std::size_t j = i + 1; j < pukers.size(); ++j) {
            // True means that the earlier card belongs behind the later one, the reverse of a
            // `std::sort` predicate.
            if (compreMath(pukers[i], pukers[j])) std::swap(pukers[i], pukers[j]);
        }
    }
}

void PokerTools::SortPukersNoTingYong(Pukers& pukers) {
    std::sort(pukers.data(), pukers.data() + pukers.size());
}

void PokerTools::SortHaveTingYongPukers(Pukers& pukers, const Pukers& tingyong) {
    // For two wild cards the predicate holds both ways, which `std::sort` would not allow. With
    // 152 wild, {152, 31, 21} goes through {31, 152, 21} and {21, 152, 31} to {21, 31, 152}.
    SortPukers(pukers, [&](Puker a, Puker b) { return Contains(tingyong, a) || (!Contains(tingyong, b) && b < a); });
}

int PokerTools::GetMaxSameCount(const Pukers& pukers, Puker& puker) {
    int longest = 0;
    int run = 0;
    for (std::size_t i = 1; i < pukers.size(); ++i) {
        // Counts equal neighbours, not cards: {21, 22, 51, 52, 53} reaches 1, then 2, and leaves
        // 53 in `puker`.
        run = IsPukerEquel(pukers[i - 1], pukers[i]) ? run + 1 : 0;
        if (run > longest) {
            longest = run;
            puker = pukers[i];
        }
    }
    return longest;
}

// With `isRemove`, only the single cards stay in `pukers`: {21, 22, 51, 91, 92} gives {92, 91} and
// {22, 21}, and keeps {51}.
PukerGroups PokerTools::GetAllSamePukers(Pukers& pukers, bool isRemove) {
    PukerGroups groups;
    Pukers singles;
    for (auto first = pukers.rbegin(); first != pukers.rend();) {
        const auto end = std::find_if(first, pukers.rend(), [&](Puker card) { return !IsPukerEquel(card, *first); });
        if (end - first > 1) {
            groups.emplace_back(first, end);
        } else {
            singles.push_back(*first);
        }
        first = end;
    }
    // The singles were gathered back to front, so they are reversed to regain their order.
    if (isRemove) pukers.assign(singles.rbegin(), singles.rend());
    return groups;
}

Pukers PokerTools::GetHaveSamePukers(Pukers pukers) {
    Pukers firsts;
    // Groups are filled backwards, so the last card of each is the run's first in the list.
    for (const Pukers& group : GetAllSamePukers(pukers, false)) firsts.push_back(group.back());
    std::ranges::reverse(firsts);
    return firsts;
}

Pukers PokerTools::GetMaxSameCountPokers(Pukers pukers) {
    const PukerGroups groups = GetAllSamePukers(pukers, false);
    // Of equally long runs this takes the one nearest the end of the list.
    return groups.empty() ? Pukers() : *std::ranges::max_element(groups, {}, &Pukers::size);
}

void PokerTools::SortGroups(PukerGroups& groups) {
    std::ranges::sort(groups, std::greater(),
                      [](const Pukers& group) { return std::pair(group.size(), At(group, 0)); });
}

Pukers PokerTools::InValueOrder(const Pukers& pukers, HandType type) {
    using enum HandType;
    Pukers cards = ReplaceAce(pukers);
    std::ranges::sort(cards, std::greater());
    if (type == HighCard || type == Flush || type == RoyalFlush) return cards;

    if (type == Straight || type == StraightFlush) {
        // In descending order, an ace in front and a 2 in fifth place mean the straight from ace
        // to five. The ace moves to the end and becomes low again, so that the five leads: {142,
        // 53, 44, 31, 22} becomes {53, 44, 31, 22, 12}.
        if (GetPukerIndex(At(cards, 4)) != 2 || GetPukerIndex(cards[0]) != HighAce) return cards;
        std::rotate(cards.begin(), cards.begin() + 1, cards.end());
        return ReplaceAceBack(cards);
    }

    // Leaves only the singles in `cards`, still descending, to be appended last. {21, 22, 51, 91,
    // 92} ends as {91, 92, 21, 22, 51}.
    PukerGroups groups = GetAllSamePukers(cards, true);
    SortGroups(groups);
    Pukers ordered;
    for (const Pukers& group : groups) ordered.insert(ordered.end(), group.begin(), group.end());
    ordered.insert(ordered.end(), cards.begin(), cards.end());
    return ordered;
}

}  // namespace velmor
