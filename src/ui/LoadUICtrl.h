#pragma once

#include "platform/scene/ViewBinding.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"

namespace velmor {

class LoadingUICtrl_Base : public View {
protected:
    Child<Node> _content{this, "Content"};
    Child<Node> _loadPart{this, "Content/LoadPart"};
};

/// The first screen: a bar that runs for a set time, or for one second more once a condition holds.
/// It ends behind the cover with the message `LoadingShowFinish`.
class LoadUICtrl : public LoadingUICtrl_Base {
public:
    TEMPLATE_FIELDS(LoadingUICtrl_Base, ProgressSlider, ProgressText, handleSlider)

    /// The one created last, or none.
    static Ref<LoadUICtrl> I() { return _newest; }
    static void ShowLoading(float maxTime, Callback<bool()> waitThing, Action callback = {});

    /// Starts the bar's time afresh.
    void StartLoad();
    /// The same, when the last login was a social account's.
    void CheckAutoLogin();
    void DoLoadFinish();

    /// Each is optional.
    Ref<Image> ProgressSlider;
    Ref<Text> ProgressText;
    Ref<Slider> handleSlider;

private:
    void OnCreate() override;
    void OnStart() override { StartLoad(); }
    void OnUpdate() override;
    void ShowProgress(float progress);

    static inline Ref<LoadUICtrl> _newest;

    float _startTime = 0;
    float _startValue = 0;
    bool _isUpdate = false;
    float _maxWaitTime = 3;
    Callback<bool()> _waitThing;  // emptied once it has held
    Event<> _onFinish;
};

}  // namespace velmor
