#pragma once

#include "platform/scene/ViewBinding.h"
#include "platform/widgets/Button.h"

namespace velmor {

class RateGameUICtrl_Base : public View {
protected:
    virtual void OnNoClick() {}
    virtual void OnYesClick() {}

    Child<Node> _content{this, "Content"};
    Child<Button> _no{this, "Content/No", &RateGameUICtrl_Base::OnNoClick};
    Child<Button> _yes{this, "Content/Yes", &RateGameUICtrl_Base::OnYesClick};
};

/// Asks for a rating, and pays its reward when the player comes back from the store.
class RateGameUICtrl : public RateGameUICtrl_Base {
public:
    /// The values of `PlayerGD::GameRateSate`.
    enum RateState { NotAsked, WentToStore, Declined };

private:
    void OnStart() override;
    void OnFocusChanged(bool hasFocus) override;
    void OnYesClick() override;
    void OnNoClick() override;
    void CloseUI();
};

}  // namespace velmor
