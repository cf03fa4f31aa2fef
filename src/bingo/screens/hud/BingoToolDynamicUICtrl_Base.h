/*
 * Binds the widgets of one head-up display to fields by their path in the node tree, and routes
 * its buttons to virtual handlers. A field finds its node by the path string alone, so a node
 * renamed or moved in the layout needs its path changed here too. A derived display overrides the
 * handlers it needs, while the nested structs group the nodes of one section.
 */
#pragma once

#include "platform/scene/ViewBinding.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"

namespace velmor {

/// The children of one head-up display.
class BingoToolDynamicUICtrl_Base : public View {
public:
    // Paths in this struct and the two below start at the node the struct is bound to, not at the
    // display, and "." is that node itself.
    struct BallContaner_IC : ViewBinding {
        Child<Node> self{this, "."};
        /// The row of older balls, newest first.
        Child<Node> ballContaner{this, "BallContaner"};
        Child<Node> contanerFistPos{this, "ContanerFistPos"};
        Child<Node> createPos{this, "CreatePos"};
        Child<Node> destroyPos{this, "DestroyPos"};
    };

    struct Power_IC : ViewBinding {
        Child<Node> self{this, "."};
        Child<Image> progress{this, "ProgressBg/Progress"};
        Child<Node> powerUp{this, "PowerUp"};
        Child<Node> cooling{this, "Cooling"};
        Child<Button> powerIcon{this, "PowerIcon"};
        Child<Image> itemIcon{this, "PowerIcon/ItemIcon"};
        Child<Button> noPower{this, "NoPower"};
        Child<Node> powerHiddenPos{this, "PowerHiddenPos"};
    };

    struct NumberShow_IC : ViewBinding {
        Child<Node> self{this, "."};
        Child<Button> hiddenAndShow{this, "HiddenAndShow"};
        Child<Node> numbers{this, "Numbers"};
        Child<Node> num{this, "Numbers/Num"};
        Child<Node> hiddenPos{this, "HiddenPos"};
    };

protected:
    // The handlers do nothing by default, so a display may leave out those it has no use for.
    virtual void OnNumberLeftClick() {}
    virtual void OnAddBallClick() {}
    virtual void OnEndGameButtonClick() {}
    virtual void OnMenuClick() {}
    virtual void OnAutoSelectClick() {}
    virtual void OnRocketButtonClick() {}

    Child<Node> _ballContaner{this, "BallContaner"};
    // The pointer names the base method, but as the method is virtual a press reaches the override
    // of the derived class.
    Child<Button> _numberLeft{this, "NumberLeft", &BingoToolDynamicUICtrl_Base::OnNumberLeftClick};
    Child<Text> _numberLeftCount{this, "NumberLeft/NumberLeftCount"};
    Child<Button> _addBall{this, "AddBall", &BingoToolDynamicUICtrl_Base::OnAddBallClick};
    Child<Node> _addBallHiddenPos{this, "AddBall/AddBallHiddenPos"};
    Child<Node> _power{this, "Power"};
    Child<Button> _endGameButton{this, "EndGameButton", &BingoToolDynamicUICtrl_Base::OnEndGameButtonClick};
    Child<Text> _endGameTime{this, "EndGameButton/EndGameTime"};
    Child<Button> _menu{this, "Menu", &BingoToolDynamicUICtrl_Base::OnMenuClick};
    Child<Button> _autoSelect{this, "AutoSelect", &BingoToolDynamicUICtrl_Base::OnAutoSelectClick};
    Child<Button> _rocketButton{this, "RocketButton", &BingoToolDynamicUICtrl_Base::OnRocketButtonClick};
    Child<Node> _rocketButtonHidden{this, "RocketButton/RocketButtonHidden"};
    Child<Node> _numberShow{this, "NumberShow"};
};

}  // namespace velmor
