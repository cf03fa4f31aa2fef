#pragma once

#include "shared/core/Describe.h"

namespace velmor {

/// What a slot game is doing. `ReadingSpin` is "ready for a spin"; in `SpinTask` the steps after a spin run.
enum class SGMState { StartInit, ReadingSpin, Spining, SpinTask };

/// A slot game's messages. Those that `SlotsGameMain` does not send are there for the games built on it.
enum class SGMEvent {
    InitFinish = 1,
    SpinStart = 100,
    SpinFinish,
    SpinFail,
    SpinTypeChange,
    AutoSpinGroupStart,
    AutoSpinGroupSuspend,
    AutoSpinGroupFinish,
    FreeSpinGroupStart,
    FreeSpinGroupFinish,
    ReSpinGroupStart,
    ReSpinGroupFinish,
    SmallSpinStart,
    SmallSpinFinish,
    ForzenItems,
    ReleaseItems,
    WinJackpot,
    JackpotValueUpdate,
    UserSpinTaskStart = 120,
    UserSpinTaskFinish,
    BetChange = 200,
    WinCountChange,
    SmallGameStart = 250,
    SmallGameFinish,
    SmallGameFixWild,
    SmallGameReleaseWild,
};
DESCRIBE_ENUM(SGMEvent, "SlotsGame.Commom.SGMEvent", InitFinish, SpinStart, SpinFinish, SpinFail, SpinTypeChange,
              AutoSpinGroupStart, AutoSpinGroupSuspend, AutoSpinGroupFinish, FreeSpinGroupStart, FreeSpinGroupFinish,
              ReSpinGroupStart, ReSpinGroupFinish, SmallSpinStart, SmallSpinFinish, ForzenItems, ReleaseItems,
              WinJackpot, JackpotValueUpdate, UserSpinTaskStart, UserSpinTaskFinish, BetChange, WinCountChange,
              SmallGameStart, SmallGameFinish, SmallGameFixWild, SmallGameReleaseWild)

enum class SGMCommand { SpinActionStart = 1, SpinActionStop };
enum class SGMTask { UserSpinFnish, FreeSpinFinish };
enum class WinType { None, Normal, Big, Huge, Epic };

}  // namespace velmor
