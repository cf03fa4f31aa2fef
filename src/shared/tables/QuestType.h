/*
 * Numbers the events a quest can count and describes them by name.
 */
#pragma once

#include "shared/core/Describe.h"

namespace velmor {

/// What a quest counts.
enum class QuestType {
    // As number 0, this is also the type of a default-made GameTaskConfig.
    PlayAnyRound,
    DaubTiles,
    PowerUpUse,
    PlayJackpotRound,
    SingleBingo,
    DoubleBingo,
    TripleBingo,
    MegaBingo,
    InviteFriends,
    CompleteAll
};
DESCRIBE_ENUM(QuestType, "Bingo.Classic.QuestType", PlayAnyRound, DaubTiles, PowerUpUse, PlayJackpotRound, SingleBingo,
              DoubleBingo, TripleBingo, MegaBingo, InviteFriends, CompleteAll)

}  // namespace velmor
