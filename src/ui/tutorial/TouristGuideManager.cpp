/*
 * Keeps the state of tutorial steps in the player's record and opens a window for a step that is
 * not finished. ToristGuide asks for the state first, then hands UIManager one callback for a
 * window that opens and another for one that cannot be made. Both lead to the same end for the
 * owner or listeners, so a sequence of steps does not stall.
 */
#include "ui/tutorial/TouristGuideManager.h"

#include "app/defines/ProjectMessage.h"
#include "app/player/PlayerGD.h"
#include "framework/AppConfigs.h"
#include "framework/MessageManger.h"
#include "framework/ui/NodeExtention.h"
#include "framework/ui/UIManager.h"
#include "shared/core/Guard.h"
#include "ui/tutorial/TouristGuideUICtrl.h"

namespace velmor {

int TouristGuideManager::GetTouristGuideState(int index) {
    if (AppConfigs::JumpGreenTourguide) return TouristGuideCode::FinishTorist;
    const auto& states = PlayerGD::r().TouritstGuideData;
    // With entry 10000 stored, step 7 reads that entry's state instead of its own, unless 7 is
    // listed in CantJumpIndexs.
    const bool isSkipped =
        std::ranges::count(AppConfigs::CantJumpIndexs, index) == 0 && states.contains(JumpTouristGuideIndex);
    const int entry = isSkipped ? JumpTouristGuideIndex : index;
    return states.contains(entry) ? states.at(entry) : TouristGuideCode::UnFinishTorist;
}

void TouristGuideManager::SetTouristGuideState(int index, int state) {
    PlayerGD::w().TouritstGuideData[index] = state;
}

void TouristGuideManager::JumpTouristGuide() {
    // While JumpGreenTourguide is set, every state reads as finished, so this returns and writes
    // nothing to the record.
    if (GetTouristGuideState(JumpTouristGuideIndex) != TouristGuideCode::UnFinishTorist) return;
    SetTouristGuideState(JumpTouristGuideIndex, TouristGuideCode::FinishTorist);
}

void TouristGuideManager::ToristGuide(int index, Ref<ITouristGuide> owner) {
    if (IsFinished(index)) return;
    const auto address = std::make_shared<GameAsset>(AppConfigs::TouristGuideTemplatesPath, std::to_string(index));
    const auto show = [=](Ref<Node> window) {
        const auto step = window->Get<TouristGuideUICtrl>();
        step->myToutistUIAsset = address;
        step->touristGuideUI = owner;
        step->nowTouristGuideIndex = index;
        MessageManger::SendMessage(ProjectMessage::TouristGuideStart, index);
        NodeExtention::AddCloseCallback(
            window, [index](Ref<Node>) { MessageManger::SendMessage(ProjectMessage::TouristGuideFinish, index); });
    };
    // A step whose window cannot be made counts as shown and ended, so that what waits on it goes on.
    const Action passOver = [index, owner] {
        // Ended for good, as a shown step is once answered: else it would be tried, and passed over, every time.
        SetTouristGuideState(index, TouristGuideCode::FinishTorist);
        // Each call has its own guard, so that a throwing StartGuide does not keep EndGuide from
        // being called.
        if (owner) Guarded([&] { owner->StartGuide(index, {}); });
        if (owner) Guarded([&] { owner->EndGuide(index, {}); });
    };
    UIManager::I().OpenUI(address, nullptr, show, {}, false, passOver);
}

}  // namespace velmor
