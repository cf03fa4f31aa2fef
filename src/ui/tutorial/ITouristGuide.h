#pragma once

#include "shared/core/Ref.h"

namespace velmor {

class TouristGuideUICtrl;

/// A screen over which tutorial steps open.
struct ITouristGuide {
    virtual ~ITouristGuide() = default;
    virtual void StartGuide(int index, Ref<TouristGuideUICtrl> ui) = 0;
    /// The index is -1 when the player has declined the tutorial.
    virtual void EndGuide(int index, Ref<TouristGuideUICtrl> ui) = 0;
};

}  // namespace velmor
