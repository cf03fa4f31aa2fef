#pragma once

#include "lobby/PlayerHeadPicCtrl.h"
#include "platform/scene/ViewBinding.h"
#include "shared/tables/ItemType.h"

namespace velmor {

class PlayerGD;

class BingoKivraTopBarCtrl_Base : public View {
protected:
    virtual void OnDiamondClick() {}
    virtual void OnCoinClick() {}
    virtual void OnPowerClick() {}
    virtual void OnVipButtonClick() {}

    Child<Button> _diamond{this, "Diamond", &BingoKivraTopBarCtrl_Base::OnDiamondClick};
    Child<Button> _coin{this, "Coin", &BingoKivraTopBarCtrl_Base::OnCoinClick};
    Child<Button> _power{this, "Power", &BingoKivraTopBarCtrl_Base::OnPowerClick};
    Child<Button> _set{this, "Set"};
    Child<Button> _home{this, "Home"};
    Child<Button> _vipButton{this, "VipButton", &BingoKivraTopBarCtrl_Base::OnVipButtonClick};
    Child<Image> _vipIcon{this, "VipButton/VipIcon"};
    Child<Image> _vipLevel{this, "VipButton/VipLevel"};
    Child<PlayerHeadPicCtrl> _headPicCtrl{this, "PlayerHeadPic"};
};

/// The bingo side of the top bar: the player's head and VIP badge, and the buttons around `TopBarCtrl`'s counters.
class QVTopBarCtrl : public BingoKivraTopBarCtrl_Base {
public:
    /// The newest live one, or none.
    static Ref<QVTopBarCtrl> I();
    static HandlerTable<QVTopBarCtrl> Handlers();

    /// Has every bar count from one amount to the other. It changes nothing that the player owns.
    static void LerpChangeItem(ItemType item, double start, double end);
    /// Flies icons from a world position to their place on the bar, if they have one.
    static void FlyObj(ItemType item, int count, Vec2 startPos);

    void UpdateUI();
    /// Shows the player as `player` holds him, until `UpdateUI` or the news of a change. It changes nothing he owns.
    void ShowAsIn(const PlayerGD& player);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnPlayerReplaced();
    void UpdateVipInfo();
    void ShowVip(int vipLevel);

    void OnDiamondClick() override;
    void OnCoinClick() override;
    void OnPowerClick() override;
    void OnVipButtonClick() override;
};

}  // namespace velmor
