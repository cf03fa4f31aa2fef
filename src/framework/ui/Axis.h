/*
 * Gives the axes fixed numbers; `LoopScrollReel` stores them as its `direction`.
 */
#pragma once

#include "shared/core/Describe.h"

namespace velmor {

enum class Axis { X = 0, Y = 1, Z = 2, All = 4 };
DESCRIBE_ENUM(Axis, "CFramework.Axis", X, Y, Z, All)

}  // namespace velmor
