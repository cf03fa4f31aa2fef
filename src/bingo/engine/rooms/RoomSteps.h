#pragma once

#include <string_view>

#include "bingo/engine/BingoTypes.h"

namespace velmor {

class BingoGameContents;
class ClassicBingoEngine;

/// A step that a room may or may not have. Calling a missing one does nothing.
template <class... Args>
class RoomStep {
public:
    constexpr RoomStep(void (*step)(Args...) = nullptr) : _step(step) {}
    void operator()(Args... args) const {
        if (_step) _step(args...);
    }
    /// Whether the room has this step.
    explicit operator bool() const { return _step != nullptr; }

private:
    void (*_step)(Args...);
};

/// How a room prepares a card.
struct RoomPlan {
    /// For a room's `SpecialName`, in exact case. An unknown room has no steps.
    static const RoomPlan& Of(std::string_view room);

    /// One of these two runs once the cells exist, before the numbering, which numbers the cells that it left blank.
    RoomStep<BingoPanel&> HasBingo;
    RoomStep<BingoPanel&> NoBingo;
    /// Once every cell has its number and the number-to-cell map is built: a step that numbers cells anew builds the
    /// map again (`InitNumberToNodeMap`).
    RoomStep<BingoPanel&> InitFinish;
    /// Before the cells exist.
    RoomStep<BingoPanel&> InitStart;
    RoomStep<BingoPanel&> TestStart;
};

/// How a room is played.
struct RoomRule {
    static const RoomRule& OfThemedRoom(std::string_view room);
    static const RoomRule& OfClassicRoom(std::string_view room);

    /// Runs before the daub's bingos are added to its card.
    RoomStep<ClassicBingoEngine&, NodeSelectResult&> CheckBingo;
    RoomStep<ClassicBingoEngine&, NodeSelectResult&> OtherOpration;
    RoomStep<ClassicBingoEngine&, int /*panelCount*/> Init;
    RoomStep<ClassicBingoEngine&, int /*number*/> OnCallNumber;
};

/// What a room does as its screen comes and goes.
struct RoomContent {
    static const RoomContent& Of(std::string_view room);

    RoomStep<BingoGameContents&> Create;
    RoomStep<BingoGameContents&> Begin;
    RoomStep<BingoGameContents&> StartGame;
    RoomStep<BingoGameContents&, int /*overType*/> GameOver;
    RoomStep<BingoGameContents&> Close;
};

}  // namespace velmor
