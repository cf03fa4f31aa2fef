#pragma once

#include "platform/widgets/Button.h"
#include "ui/tutorial/CoomTouristGuidUICtrl.h"

namespace velmor {

/// The opening question: does the player want the tutorial? Only the first answer counts.
class StartTipTouristyUICtrl : public CoomTouristGuidUICtrl {
public:
    TEMPLATE_FIELDS(CoomTouristGuidUICtrl, Yes, No)

    void OnClickYse();
    void OnClickNo();
    void CloseUI();

    Ref<Button> Yes;
    Ref<Button> No;

private:
    void OnStart() override;
};

}  // namespace velmor
