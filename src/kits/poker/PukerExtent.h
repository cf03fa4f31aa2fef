#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "shared/math/RandomHelper.h"

namespace velmor {

/// A playing card: rank × 10 + suit. Suits are 1 to 4; an ace has rank 1, or 14 while it is written high.
using Puker = std::uint8_t;
using Pukers = std::vector<Puker>;

/// For a game's own use; the card byte does not follow these two.
enum class PokerCardSuit { None = -1, Spades, Hearts, Clubs, Diamonds };
enum class PokerCardValue { None, One, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Jack, Queen, King, Ace };

/// Reads card bytes. A card's "index" is its rank and its "type" its suit.
class PukerExtent {
public:
    static constexpr int LowAce = 1;
    static constexpr int Ten = 10;
    static constexpr int King = 13;
    static constexpr int HighAce = 14;

    static constexpr Puker Make(int rank, int suit) { return static_cast<Puker>(rank * 10 + suit); }
    static constexpr int GetPukerIndex(Puker a) { return a / 10; }
    static constexpr int GetPukerType(Puker a) { return a % 10; }

    /// By rank. Unless it is 0, `c` is a card that matches any other.
    static bool IsPukerEquel(Puker a, Puker b, Puker c = 0) {
        return (c != 0 && (a == c || b == c)) || a / 10 == b / 10;
    }
    static bool IsPukerFlush(Puker a, Puker b) { return GetPukerType(a) == GetPukerType(b); }

    /// Removes every card of that rank.
    static void RemoveAtPuker(Pukers& pukers, Puker puker);
    /// A copy that lacks, for each of `removes`, the first card of its rank.
    [[nodiscard]] static Pukers RemoveAtPuker(Pukers pukers, const Pukers& removes);
    /// The ranks; none for no cards.
    static std::optional<std::vector<std::uint8_t>> ToPukerIndex(const Pukers& pukers);
    static int PokerSameCount(const Pukers& pokers, Puker puker);

    template <class List>
    static void Shuffle(List& src) {
        RandomHelper::Confuse(src, 0);
    }
};

}  // namespace velmor
