#pragma once

#include "bingo/engine/BingoPCF.h"
#include "platform/scene/ViewBinding.h"
#include "platform/widgets/Button.h"
#include "shared/objects/HandlerTable.h"

namespace velmor {

class UIAnimation;

/// The children of a round's tips.
class BingoKivraGameTipUICtrl_Base : public View {
public:
    struct ReadingTip_IC : ViewBinding {
        Child<Node> self{this, "."};
        Child<Node> read123{this, "Read123"};
        Child<Node> readGo{this, "ReadGo"};
    };

    struct Offer_IC : ViewBinding {
        Child<Node> self{this, "."};
        Child<Node> content{this, "Content"};
        Child<Button> buy{this, "Content/Buy"};
        Child<Button> noBuy{this, "Content/NoBuy"};
        Child<Button> close{this, "Content/Close"};
    };
    using BuyAddBall_IC = Offer_IC;
    using BuyRocket_IC = Offer_IC;

protected:
    Child<Node> _readingTip{this, "ReadingTip"};
    Child<Node> _rocketAnimation{this, "RocketAnimation"};
    Child<Node> _buyRocket{this, "BuyRocket"};
    Child<Node> _buyAddBall{this, "BuyAddBall"};
    Child<Node> _itemTypeEffects{this, "ItemTypeEffects"};
    Child<Node> _tempContaner{this, "TempContaner"};
    Child<Node> _gameOverTip{this, "GameOverTip"};
};

/// The short overlays of a round: the count before the first ball, the two offers, the rocket and the closing banner.
class BingoKivraTipUICtrl : public BingoKivraGameTipUICtrl_Base {
public:
    static Ref<BingoKivraTipUICtrl> I;
    static HandlerTable<BingoKivraTipUICtrl> Handlers();

    void ShowReading123(Action callback);
    /// Calls off the count of `ShowReading123`: it goes from the screen and falls silent, and its callback never runs.
    void StopReading123();
    void ShowReadGo(Action callback);
    /// No item has an overlay of its own.
    void ShowItemEffect(ItemType) {}

    /// While an offer is open, asking for it again does nothing. The answer comes once it has closed.
    void ShowBuyAddBallUI(Callback<void(bool)> buyCallBack) { OpenOffer(_addBallOffer, std::move(buyCallBack)); }
    void BuyAddBallCallBack(bool isBuy) { CloseOffer(_addBallOffer, isBuy); }
    /// There is no rocket on sale, so this offer's Buy button does nothing.
    void ShowBuyRocketUI(Callback<void(bool)> buyCallBack) { OpenOffer(_rocketOffer, std::move(buyCallBack)); }
    void BuyRoketCallBack(bool isBuy) { CloseOffer(_rocketOffer, isBuy); }

    /// Each cell is reached once, when the rocket has risen above it.
    void ShowRocketAnimation(Vec2 startPos, Vec2 endPos, float time, std::vector<BingoGridNodePtr> nodes,
                             Callback<void(BingoGridNodePtr)> onRocketReach);
    void ShowGameOverTip();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    struct Offer : Offer_IC {
        Callback<void(bool)> answer;
        /// False already while it closes.
        bool isOpen = false;
    };

    void ShowReadingPart(const Ref<Node>& part);
    void BindOffer(Offer& offer, const Node& root);
    void OpenOffer(Offer& offer, Callback<void(bool)> answer);
    void CloseOffer(Offer& offer, bool isBuy);
    void OnBuyAddBallClick();
    void OnPurchaseResult(bool success);
    void OnGameOver();

    ReadingTip_IC _reading;
    Ref<UIAnimation> _countFrames;
    Offer _addBallOffer;
    Offer _rocketOffer;
    bool _isPurchasing = false;
};

}  // namespace velmor
