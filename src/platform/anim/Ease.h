#pragma once

#include "shared/core/Describe.h"

namespace velmor {

/// How a change is spread over its time. `Step` holds the old value until the end.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutSine,
    OutCirc,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
    Step
};
DESCRIBE_ENUM(Ease, "Ease", Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutSine, OutCirc, InBack, OutBack,
              InOutBack, OutBounce, Step)

/// Exactly 0 up to `t` = 0 and exactly 1 from `t` = 1 on.
float Eased(Ease ease, float t);

}  // namespace velmor
