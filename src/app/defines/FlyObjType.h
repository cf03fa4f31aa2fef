#pragma once

#include "shared/core/Describe.h"

namespace velmor {

/// The rewards that can fly across the screen. Each member is also the name of its fly object.
enum class FlyObjType { None, Coin, Diamon, Xp, Power, GemPoint };
DESCRIBE_ENUM(FlyObjType, "TipUIManagerCtrl.FlyObjType", None, Coin, Diamon, Xp, Power, GemPoint)

}  // namespace velmor
