#pragma once

#include "platform/scene/ViewBinding.h"
#include "platform/widgets/Button.h"

namespace velmor {

class GameChargeUICtrl_Base : public View {
protected:
    virtual void OnCloseButtonClick() {}

    Child<Node> _content{this, "Content"};
    Child<Node> _menus{this, "Content/Menus"};
    Child<Node> _deatils{this, "Content/Deatils"};
    Child<Button> _closeButton{this, "Content/CloseButton", &GameChargeUICtrl_Base::OnCloseButtonClick};
    Child<Node> _removeAdTip{this, "Content/Bottom/RemoveAdTip"};
};

/// The store window: four tabs, each with a page that looks after itself.
class GameChargeUICtrl : public GameChargeUICtrl_Base {
public:
    enum Tab { CoinType, DiamonType, PowerType, ChangeType };

    /// Empty while the store is not open.
    static inline Ref<GameChargeUICtrl> I;

    /// Opens the store on a tab, or turns the open store to it.
    static void Show(int type);
    static void Close();
    void ChangeChargeType(int type);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnCloseButtonClick() override;
    void ShowTab() const;

    int chargetType = CoinType;
    bool _closing = false;  // the button stays live while the window closes
};

}  // namespace velmor
