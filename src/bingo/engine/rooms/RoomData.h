#pragma once

// What the rooms' plans and rules leave for the card views. A cell's kind is `QVPCD::GetSpecilType`, a card's counter
// `QVPCD::GetCollectData<int>`, and A, B, C and H are slots, to be read with exactly these types.
//
// BingoJackpot      card    A vector<int> jackpot numbers, B int prize, C bool won, counter: numbers daubed
// MayaCivilization  card    A BingoNodePtr pyramid, B BingoNodePtr figure, each once daubed
//                   result  A BingoNodes the winning walk
// BingoSlots        cell    A BingoNodes a slot cell's reels
//                   result  A vector<int> the reels' numbers, `QVPCD::SelectResultChilds` NodeSelectResults their
//                           daubs, null for a reel that was daubed before
// MapleLeaf,        cell    A int leaves left
// Mermaid           card    counter: leaves taken
//                   result  A BingoNodes neighbours that lost a leaf, B NodeSelectResults daubs of the cleared ones,
//                           C int the new counter
// MagicWorld        card    counter: objects daubed
// KillDragon        card    counter: swords daubed
//                   result  A int the new counter, for a sword
// DiamonPoint       card    A int points, H vector<float> weights of the colours
//                   result  A BingoNodes gems taken, B GemRefills, C int the new points
// KingSolomon       cell    A int a treasure's points
//                   card    counter: points
// WallStreet        cell    A bool a target that was reached
//                   card    A BingoNodePtr where the walker stands, B BingoNodes targets daubed but not reached
//                   result  A WalkerMoves

#include "bingo/engine/BingoTypes.h"

namespace velmor {

/// The kinds of the rooms' special cells.
struct CellKind {
    static constexpr int None = -1;

    static constexpr int Pyramid = 1;
    static constexpr int Figure = 2;

    static constexpr int Slot = 1;
    static constexpr int Sword = 1;

    static constexpr int Walker = 1;
    static constexpr int Goal = 2;
    static constexpr int FirstBonus = 3;
    static constexpr int SecondBonus = 4;
};

/// What it takes to win a card.
struct RoomGoal {
    static constexpr int ClassicBingos = 4;
    static constexpr int MagicObjects = 5;
    static constexpr int Swords = 3;
    static constexpr int GemPoints = 300;
    static constexpr int TreasurePoints = 10'000;
};

/// A gem that falls into a cell.
struct GemRefill {
    BingoNodePtr Cell;
    /// In rows.
    int DropDistance;
    int Colour;
};
using GemRefills = std::vector<GemRefill>;

/// A walk up to a target; the path is empty when the walker stood beside it already.
struct WalkerMove {
    BingoNodePtr Target;
    BingoNodes Path;
};
using WalkerMoves = std::vector<WalkerMove>;

}  // namespace velmor
