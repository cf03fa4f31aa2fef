#pragma once

#include "bingo/engine/BingoGameEvent.h"
#include "bingo/engine/BingoPowers.h"
#include "bingo/screens/hud/BingoToolDynamicUICtrl_Base.h"
#include "framework/ui/Axis.h"
#include "shared/objects/HandlerTable.h"

namespace velmor {

class BingoEngine;
class Tween;

/// The head-up display of a round: called balls, power meter, number board and buttons.
/// The game screen has one for each card mode. Both follow every message; only the one on show speaks.
class BingoKivraToolDynamicUICtrl : public BingoToolDynamicUICtrl_Base {
public:
    /// What the slot at the right-hand side shows.
    enum class RightShowType { None, NumberPanel, Roket };

    TEMPLATE_FIELDS(BingoToolDynamicUICtrl_Base, CallBallDir, CallBallCapacity, BallWidth, IsShow, HasAddBall, HasRoket)
    static HandlerTable<BingoKivraToolDynamicUICtrl> Handlers();

    /// Locks what would lead the player out of the tutorial, and keeps the end of the calls away for good.
    virtual void StartGuide();
    Vec2 PowerIconPos() const { return powerIc.powerIcon->GetNode()->WorldPosition(); }

    Axis CallBallDir = Axis::X;
    /// How many of the older balls move along at a call; those beyond shrink away.
    int CallBallCapacity = 4;
    float BallWidth = 120;
    bool IsShow = true;
    bool HasAddBall = true;
    bool HasRoket = true;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    /// A control's two places, measured from its anchors so that they outlast a change of the window's shape.
    struct SlidingControl {
        Ref<Node> node;
        Vec2 shown;
        Vec2 hidden;
    };

    static BingoEngine& Engine();

    void OnReciveBingoGameEvent(BingoGameEvent id, const Any& message);
    void OnReceiveBingoKivraGameEvent();
    void OnAutoSelectClick() override;
    void OnMenuClick() override;
    void OnEndGameButtonClick() override;
    void UpdateAutoSelect();
    void UpdateNumberLeft();

    // Sliding controls.
    void InitSlidingControls();
    void AddSlidingControl(const Ref<Node>& control, Vec2 hiddenPos, bool isShow);
    void PlaceSlidingControl(const SlidingControl& control, bool isShow);
    void OnResize();
    void Slide(const Ref<Node>& control, bool isShow, bool isSetActive = true);

    // The end of the calls.
    void DoCallNumberFinish();
    void DoOnAddCallNumber();
    void OnAddBallClick() override;
    void OnAddBallAnswer(bool isBuy);
    void OnRocketButtonClick() override;
    void OnRocketAnswer(bool isBuy);

    // The power meter.
    void InitPower();
    void OnReceivePowerMessage(BingoGameEvent id, const Any& message);
    void UpdatePowerState(PowerState old, PowerState now);
    void SetPowerSliderValue(int value, bool isAni);
    void OnCoolUpdate(float progress);
    void OnClickPowerIcon();
    void OnClickNoPower();
    void DoTipUsePower();
    void DoHiddenTip();

    // The called numbers.
    void ShowCallNumber(int number);
    void DoLastBallAni(const Ref<Node>& lastBall, const Ref<Node>& row);
    void InitNumberShow();
    void CreateNumbers();
    void ChangePanelTextColor(int number, bool isSelect);
    void OnClickPanelShowHiddenButton();
    void UpdateRightShowType(RightShowType type);

    BallContaner_IC ballContanerIc;
    Power_IC powerIc;
    NumberShow_IC numberShowIc;
    std::shared_ptr<BingoPowers> powerManager;
    RightShowType rightShowType = RightShowType::None;
    bool _isGuided = false;

    Child<Text> _numberLeftCaption{this, "NumberLeft/Caption"};
    std::vector<SlidingControl> _slidingControls;
    int _barValue = 0;
    Ref<Tween> _barTween;
    Ref<Node> _hand;
    Ref<Node> _lastBall;
    Color _numberColor;
};

}  // namespace velmor
