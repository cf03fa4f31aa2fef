#pragma once

#include "platform/scene/Node.h"

namespace velmor {

/// A notice of a short break. Its clip reports shortly before its end and at its end; then it destroys itself.
class GapHintUI : public Component {
public:
    static constexpr char resPath[] = "CommonTools/GapHintUI";

    static void ShowRestAdsUICtrl(const Ref<Node>& tfParent, Action onWillOverShow, Action onOverShow);
    void DescribeMethods(MethodTable& methods) override;

private:
    void OnAnimWillEnd() { onWillOverShow(); }
    void OnAnimEnd();

    Action onWillOverShow;
    Action onOverShow;
};

}  // namespace velmor
