/*
 * Binds the parts of the bet window to members by their paths in the template, and routes each
 * button to a virtual handler. The handlers do nothing here, so a derived window overrides those
 * it needs. Two nested types bind the repeated parts, whose paths are relative to the node they
 * are bound to.
 */
#pragma once

#include "platform/anim/ClipPlayer.h"
#include "platform/scene/ViewBinding.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"

namespace velmor {

/// The children of the bet window.
class BingoKivraBetSelectUICtrl_Base : public View {
public:
    /// One choice of how many cards to play.
    struct CardItem_IC : ViewBinding {
        Child<Node> self{this, ""};
        Child<Button> button{this, ""};
        Child<Node> select{this, "Select"};
        Child<Node> cost{this, "Cost"};
        // Lies below Cost, so hiding or scaling Cost takes this text with it.
        Child<Text> costValue{this, "Cost/CostValue"};
        // Takes turns with Cost: a locked option shows this one, an unlocked option the price.
        Child<Node> unLock{this, "UnLock"};
        Child<Text> unLockValue{this, "UnLock/UnLockValue"};
    };

    // A value beside its icon, bound once each for the bet per card and the puzzle, XP and power
    // rewards.
    struct IconValue_IC : ViewBinding {
        Child<Node> self{this, ""};
        Child<Image> icon{this, "Icon"};
        Child<Text> value{this, "Value"};
    };

protected:
    virtual void OnBetAddClick() {}
    virtual void OnBetReduceClick() {}
    virtual void OnRulerButtonClick() {}
    virtual void OnPlayNowClick() {}
    virtual void OnCloseClick() {}

    Child<ClipPlayer> _content{this, "Content"};
    Child<Image> _levelNameImage{this, "Content/Background/LevelNameImage"};
    // The order of the children matters, as a child's index selects its card count and unlock
    // level.
    Child<Node> _cardList{this, "Content/CardList"};
    Child<Text> _totalBetCount{this, "Content/BetPart/TotalBet/TotalBetCount"};
    // A pointer to a virtual member is resolved at the call, so naming the base's handler still
    // runs the derived window's override.
    Child<Button> _betAdd{this, "Content/BetPart/PerCardBet/BetAdd", &BingoKivraBetSelectUICtrl_Base::OnBetAddClick};
    Child<Button> _betReduce{this, "Content/BetPart/PerCardBet/BetReduce",
                             &BingoKivraBetSelectUICtrl_Base::OnBetReduceClick};
    Child<Node> _puzzleReward{this, "Content/BetPart/PerCardBet/OtherParts/PuzzleReward"};
    Child<Node> _xpReward{this, "Content/BetPart/PerCardBet/OtherParts/XpReward"};
    Child<Node> _powerReward{this, "Content/BetPart/PerCardBet/OtherParts/PowerReward"};
    Child<Node> _cardBet{this, "Content/BetPart/PerCardBet/CardBet"};
    Child<Button> _rulerButton{this, "Content/RulerButton", &BingoKivraBetSelectUICtrl_Base::OnRulerButtonClick};
    Child<Button> _playNow{this, "Content/PlayNow", &BingoKivraBetSelectUICtrl_Base::OnPlayNowClick};
    Child<Button> _close{this, "Content/Close", &BingoKivraBetSelectUICtrl_Base::OnCloseClick};
};

}  // namespace velmor
