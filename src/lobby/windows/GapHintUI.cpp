/*
 * Creates the notice under the given parent and hands it the two callbacks, which run when its
 * clip calls the methods listed by name in DescribeMethods.
 */
#include "lobby/windows/GapHintUI.h"

#include "platform/assets/AssetLibrary.h"
#include "platform/scene/MethodTable.h"

namespace velmor {

void GapHintUI::ShowRestAdsUICtrl(const Ref<Node>& tfParent, Action onWillOverShow, Action onOverShow) {
    const auto hint = AssetLibrary::Resources().Instantiate(resPath, tfParent)->Get<GapHintUI>();
    hint->onWillOverShow = std::move(onWillOverShow);
    hint->onOverShow = std::move(onOverShow);
}

void GapHintUI::DescribeMethods(MethodTable& methods) {
    methods.Add("OnAnimWillEnd", this, &GapHintUI::OnAnimWillEnd);
    methods.Add("OnAnimEnd", this, &GapHintUI::OnAnimEnd);
}

void GapHintUI::OnAnimEnd() {
    // The callback runs first, while the notice still exists.
    onOverShow();
    GetNode()->Destroy();
}

}  // namespace velmor
