#pragma once

#include "ui/tutorial/ITouristGuide.h"

namespace velmor {

struct TouristGuideCode {
    static constexpr int FinishTorist = 1;
    static constexpr int UnFinishTorist = -1;
};

/// Knows which of the tutorial's numbered steps are done, and opens the windows of the others.
class TouristGuideManager {
public:
    /// The entry that finishes every step at once, except `AppConfigs::CantJumpIndexs`.
    static constexpr int JumpTouristGuideIndex = 10000;

    static int GetTouristGuideState(int index);
    static bool IsFinished(int index) { return GetTouristGuideState(index) == TouristGuideCode::FinishTorist; }
    static void SetTouristGuideState(int index, int state);
    static void JumpTouristGuide();
    /// For a finished step nothing opens, and the owner hears nothing.
    static void ToristGuide(int index, Ref<ITouristGuide> owner);
};

}  // namespace velmor
