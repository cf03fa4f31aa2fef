#pragma once

#include "shared/core/Describe.h"

namespace velmor {

/// What the settings window tells the game screen.
enum class QVEnvets {
    IsShowAutoSelectButton,  // bool: the auto-daub button is shown
    CardShowModelChange,     // bool: small cards are on
};
DESCRIBE_ENUM(QVEnvets, "Bingo.Classic.QVEnvets", IsShowAutoSelectButton, CardShowModelChange)

}  // namespace velmor
