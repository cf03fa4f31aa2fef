#pragma once

#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "shared/objects/HandlerTable.h"

namespace velmor {

/// The free gems that come every few hours: a count-down while they are due, and a button once they are ready.
class FreeBounsCtrl : public Component {
public:
    TEMPLATE_FIELDS(Component, TimeText, collectButton, IsTimeShow, IsTimeHiden, IsCollectButton)

    /// The one created last, or none.
    static Ref<FreeBounsCtrl> I();
    static HandlerTable<FreeBounsCtrl> Handlers();

    static bool GetTimeIsArrive();
    static int GetNowRewards();
    /// Does nothing until the bonus is ready.
    static void Collect();
    /// Asks for a reminder at the moment when the next bonus is ready.
    static void DoNotification();

    Ref<Text> TimeText;
    Ref<Button> collectButton;
    /// Shown only while the bonus is ready, and only while it is not.
    std::vector<Ref<Node>> IsTimeShow;
    std::vector<Ref<Node>> IsTimeHiden;
    /// When false, the button opens the store instead.
    bool IsCollectButton = true;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void OnCollectClick();
    void OnOnCollectedFreeBouns();
    void StartCountDown();
    bool UpdateThing(float passTime, int callTimes);
    void ShowUIByState(bool ready);

    bool lastIsTime = false;
};

}  // namespace velmor
