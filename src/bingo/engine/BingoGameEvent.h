#pragma once

#include "shared/core/Describe.h"

namespace velmor {

/// The messages of a round, with their payloads.
enum class BingoGameEvent {
    StartCallNumber,
    CallNumber,              // int: the ball
    CallNumberFinish,        // the last ball has been called
    CallNumberSpeechChange,  // the player chose another pace
    CallNumberTimeUpate,     // int: seconds left of the end countdown
    CallNumberTimeFinish,
    AddCallNumber,         // int: how many balls were added
    SelectNode,            // NodeSelectMsg
    SelectRightNode,       // NodeSelectResultPtr: its feedback starts
    SelectNodeTaskFinish,  // NodeSelectResultPtr: its feedback has ended
    SelectErrorNode,       // NodeSelectResultPtr
    UsePowers,             // shared_ptr<UsePowerParm>
    PowerChargeUpdate,     // CTuple<int, int>: old and new charge
    PowerStateChange,      // CTuple<PowerState, PowerState>: old and new state
    GetBingo,
    BingoFail,            // the view of the card that lost
    GameMainStateChange,  // BingoGameState: the state before the change
    IsAutoSelectChange,   // bool
    GameOver,             // int: one of BCCDAF::GO_*
    PageChange,           // int: the new page of cards
    JackpotCountChange,
    RuleFinish,
    PerCardBetChange,
};
DESCRIBE_ENUM(BingoGameEvent, "Bingo.Core.BingoGameEvent", StartCallNumber, CallNumber, CallNumberFinish,
              CallNumberSpeechChange, CallNumberTimeUpate, CallNumberTimeFinish, AddCallNumber, SelectNode,
              SelectRightNode, SelectNodeTaskFinish, SelectErrorNode, UsePowers, PowerChargeUpdate, PowerStateChange,
              GetBingo, BingoFail, GameMainStateChange, IsAutoSelectChange, GameOver, PageChange, JackpotCountChange,
              RuleFinish, PerCardBetChange)

}  // namespace velmor
