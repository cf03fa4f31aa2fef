#pragma once

#include "framework/res/GameAsset.h"
#include "platform/scene/Node.h"
#include "ui/tutorial/ITouristGuide.h"

namespace velmor {

/// Base of every tutorial window. The fields are filled in when it is opened, before its first frame.
class TouristGuideUICtrl : public Component {
public:
    /// The host, which may close before the window does.
    Ref<ITouristGuide> touristGuideUI;
    GameAssetPtr myToutistUIAsset;
    int nowTouristGuideIndex = 0;
};

}  // namespace velmor
