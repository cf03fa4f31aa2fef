/*
 * Waits out the delay, then either finishes the listed steps at once or first polls the input each
 * frame until a press is held.
 */
#include "ui/tutorial/ToristAutoFinish.h"

#include "framework/SchudleManger.h"
#include "platform/input/Input.h"
#include "ui/tutorial/TouristGuideManager.h"

namespace velmor {

void ToristAutoFinish::OnStart() {
    const auto then =
        FinishType == AutoFinishType::Time ? &ToristAutoFinish::AutoFinish : &ToristAutoFinish::WatchForClick;
    SchudleManger::I().Schudle({this, then}, dealy);
}

void ToristAutoFinish::WatchForClick() {
    SchudleManger::I().PerFrame({this, &ToristAutoFinish::CheckAnyClick});
}

// The result tells the per-frame schedule whether to go on: true while nothing is held, false once
// the steps are finished.
bool ToristAutoFinish::CheckAnyClick(float, int) {
    if (!Input::Current().IsHeld()) return true;
    AutoFinish();
    return false;
}

void ToristAutoFinish::AutoFinish() {
    InvokeAll(finishEvent);
    for (const int step : autoFinish) TouristGuideManager::SetTouristGuideState(step, TouristGuideCode::FinishTorist);
}

void ToristAutoFinish::Cancel() {
    SchudleManger::I().UnSchudle({this, &ToristAutoFinish::AutoFinish});
}

}  // namespace velmor
