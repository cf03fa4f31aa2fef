#pragma once

#include "platform/widgets/Button.h"
#include "ui/tutorial/CoomTouristGuidUICtrl.h"

namespace velmor {

/// The tutorial's bet step: it points at three parts of the bet window in turn, and its button starts the round.
class BingoBetGuideUICtrl : public CoomTouristGuidUICtrl {
public:
    TEMPLATE_FIELDS(CoomTouristGuidUICtrl, _arrows, _heightLights, _button, _showTextObj)

    void DescribeMethods(MethodTable& methods) override;
    void OnClickTouristGuideButton();

private:
    void OnStart() override;
    void InitUIByIndex(int index);
    void DealyDoThing();

    std::vector<Ref<Node>> _arrows;
    std::vector<Ref<Node>> _heightLights;
    Ref<Button> _button;
    Ref<Node> _showTextObj;
    int _nowIndex = 0;
};

}  // namespace velmor
