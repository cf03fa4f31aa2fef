/*
 * Declares the egg exchange page, with the scene bindings in a base class and the behaviour in the
 * class derived from it.
 */
#pragma once

#include "platform/scene/ViewBinding.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"

namespace velmor {

class ChargeExChangeUICtrl_Base : public View {
protected:
    // One row of the page. Its paths start at the row's own node, so it is usable only after
    // OnStart has bound it.
    struct ChangeItem_IC : ViewBinding {
        Child<Slider> slider{this, "Slider"};
        Child<Text> changeCount{this, "Slider/Handle Slide Area/Handle/ChangeCount"};
        Child<Button> change{this, "Change"};
    };

    Child<Text> _eggsCount{this, "Content/ChangeInfo/EggsCount"};
    Child<Node> _changeRates{this, "Content/ChangeInfo/ChangeRates"};
    Child<Node> _changeList{this, "Content/ChangeList"};
};

/// The store's page that turns eggs into coins, gems or power-ups.
class ExchangeUICtrl : public ChargeExChangeUICtrl_Base {
private:
    void OnStart() override;
    void InitSliders(bool setToMax);
    void UpdateUI();
    void OnClickChange(int row);
    std::int64_t EggsChosen(int row) const;
    static void ChangePower(std::int64_t count);

    // The row number also indexes the rates and item types in the source file, so all three must
    // keep the same length and order.
    std::array<ChangeItem_IC, 3> items;
};

}  // namespace velmor
