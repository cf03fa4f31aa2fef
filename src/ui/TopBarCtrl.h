#pragma once

#include "app/player/PDM.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "shared/objects/HandlerTable.h"

namespace velmor {

/// The currency bar; every part of it is optional. Of several bars the newest counts changes up and receives flights.
class TopBarCtrl : public Component {
public:
    TEMPLATE_FIELDS(Component, DiamonIcon, DiammonText, CoinIcon, CoinText, PowerIcon, PowerText, BackButton, SetButton)

    /// The newest live one, or none.
    static Ref<TopBarCtrl> I();
    static HandlerTable<TopBarCtrl> Handlers();

    /// From a world position. Without a bar they do nothing.
    static void FlyCoin(Vec2 startPos, int count);
    static void FlyDiamon(Vec2 startPos, int count);
    static void FlyPower(Vec2 startPos, int count);

    void InitUI(const Callback<void(Ref<TopBarCtrl>)>& setObj = {});
    /// At once, without counting.
    void UpdateWealthText();
    /// Other amounts than the player's, until the next update.
    void ShowWealth(std::int64_t coins, std::int64_t gems, std::int64_t power);
    /// A button is shown only when it has an action.
    void InitShowType(Action onClickSet, Action onClickBack);
    void InitShowToSet(Action onClickSet) { InitShowType(std::move(onClickSet), {}); }
    void InitShowToBack(Action onClickBack) { InitShowType({}, std::move(onClickBack)); }
    void OnClickSetButton() { _onClickSet(); }
    void OnClickBackButton() { _onClickBack(); }

    Ref<Node> DiamonIcon;
    Ref<Text> DiammonText;
    Ref<Node> CoinIcon;
    Ref<Text> CoinText;
    Ref<Node> PowerIcon;
    Ref<Text> PowerText;
    Ref<Button> BackButton;
    Ref<Button> SetButton;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnPlayerDataChange(int key, AmountChange payload);

    Action _onClickSet;
    Action _onClickBack;
    /// Gains still rising over the bar. They go with it, so that none floats over the next screen.
    std::vector<Ref<Node>> _gains;
};

}  // namespace velmor
