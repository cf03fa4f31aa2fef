#pragma once

#include "platform/scene/MethodTable.h"
#include "ui/tutorial/TouristGuideUICtrl.h"

namespace velmor {

/// Something of a tutorial window that slides between two markers.
struct HidenShowGroup {
    Ref<Node> Obj;
    Ref<Node> ShowPos;
    Ref<Node> HiddenPos;
    float ShowUseTime = 0.5f;
    float HiddenUseTime = 0.5f;
};
DESCRIBE_RECORD(HidenShowGroup, (), Obj, ShowPos, HiddenPos, ShowUseTime, HiddenUseTime)

/// The common tutorial window. Its template wires its buttons and events to the methods below.
class CoomTouristGuidUICtrl : public TouristGuideUICtrl {
public:
    TEMPLATE_FIELDS(TouristGuideUICtrl, awakeEvent, startEvent, finishEvent, ShowHidenObjes)
    void DescribeMethods(MethodTable& methods) override;

    /// The player has finished the step. The host hears of it, and the window closes, after the delay.
    void OnClickButton(float dealyClose);
    /// The step finishes by itself, and the host hears nothing.
    void AutoClose(float dealyClose);

    void OlderPlayAnimation(Ref<Node> obj);
    void ReserverAnimation(Ref<Node> obj);
    void ShowObjects();
    void HiddenObjects();
    /// At once.
    void SetShowHidenObjects(bool isShow);
    void AddData(const std::string& data);

    std::vector<MethodCall> awakeEvent;
    std::vector<MethodCall> startEvent;
    std::vector<MethodCall> finishEvent;
    std::vector<HidenShowGroup> ShowHidenObjes;
    /// Answers that the host reads at the end of the step.
    std::vector<std::string> UIDatas;
    bool isClicked = false;

protected:
    void OnCreate() override;
    void OnStart() override;
    void StoreAsFinished() const;
    void CloseAfter(float seconds) const;

private:
    /// A window whose host has gone would wait for it for ever, and the next host would find it taken: it closes,
    /// even while it is hidden, as the daub lesson is between two cells.
    bool CloseWithoutHost(float passTime, int callTimes);
};

}  // namespace velmor
