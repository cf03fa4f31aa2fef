/*
 * Binds the nodes of the summary screen to members and leads its three buttons to virtual
 * handlers. The nested structs bind relative to a root that is given to them later through
 * BindChildren, the members at the end relative to the screen itself. A member may be renamed here
 * alone, but its path names nodes of the template and has to change together with them.
 */
#pragma once

#include "platform/scene/ViewBinding.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"

namespace velmor {

/// The children of the round summary.
class BingoKivraSummaryUICtrl_Base : public View {
public:
    /// One of the counters.
    struct RewardItem_IC : ViewBinding {
        Child<Node> self{this, ""};
        Child<Node> icon{this, "Icon"};
        Child<Text> count{this, "Count"};
    };

    // The two rewards are alternatives: the first, with its value, is shown for puzzle level 1,
    // the second for the levels after it.
    struct PuzzlePart_IC : ViewBinding {
        Child<Node> self{this, ""};
        Child<Text> progressValue{this, "CollectProgress/ProgressValue"};
        Child<Node> noramlReward{this, "NoramlReward"};
        Child<Image> rewardIcon{this, "NoramlReward/RewardIcon"};
        Child<Text> rewardValue{this, "NoramlReward/RewardValue"};
        Child<Node> bounsReward{this, "BounsReward"};
        Child<Image> puzzle{this, "Puzzle"};
        Child<Node> finishFlag{this, "FinishFlag"};
    };

    /// The bonus rows.
    struct RewardInfoPart_IC : ViewBinding {
        Child<Node> self{this, ""};
        // InitUI goes through all children of this node and takes each for a bonus row with a
        // shown and a hidden place.
        Child<Node> rewardInfoItems{this, "RewardInfoItems"};
        Child<Node> boxReward{this, "RewardInfoItems/BoxReward"};
        Child<Node> xpToolsReward{this, "RewardInfoItems/XpToolsReward"};
        Child<Node> markReward{this, "RewardInfoItems/MarkReward"};
        Child<Text> rewardCount{this, "RewardInfoItems/MarkReward/RewardCount"};
        Child<Node> coinToolReward{this, "RewardInfoItems/CoinToolReward"};
        Child<Node> diamonToolReward{this, "RewardInfoItems/DiamonToolReward"};
        Child<Node> puzzleReward{this, "RewardInfoItems/PuzzleReward"};
        Child<Node> bingoReward{this, "RewardInfoItems/BingoReward"};
        Child<Node> doubleXpRewad{this, "RewardInfoItems/DoubleXpRewad"};
        Child<Node> doubleAllRewad{this, "RewardInfoItems/DoubleAllRewad"};
    };

protected:
    // The buttons below are bound to these through member pointers. As the handlers are virtual, a
    // derived class's override is what runs.
    virtual void OnSkipButtonClick() {}
    virtual void OnContiuneButtonClick() {}
    virtual void OnLobbyClick() {}

    Child<Node> _content{this, "Content"};
    Child<Image> _background{this, "Content/Background"};
    // The order of its children matters: InitUI pairs them by index with the engine's list of
    // summary item types.
    Child<Node> _rewadItems{this, "Content/RewadItems"};
    Child<Node> _xpReward{this, "Content/RewadItems/XpReward"};
    Child<Node> _coinReward{this, "Content/RewadItems/CoinReward"};
    Child<Node> _diamonReward{this, "Content/RewadItems/DiamonReward"};
    Child<Node> _powerReward{this, "Content/RewadItems/PowerReward"};
    OptionalChild<Node> _gainText{this, "Content/GainText"};
    // This and the next node are the roots for the structs above. The puzzle part is also scaled
    // to nothing and back when a new puzzle stage replaces the old one.
    Child<Node> _puzzlePart{this, "Content/PuzzlePart"};
    Child<Node> _rewardInfoPart{this, "Content/RewardInfoPart"};
    Child<Button> _skipButton{this, "Content/SkipButton", &BingoKivraSummaryUICtrl_Base::OnSkipButtonClick};
    Child<Button> _contiuneButton{this, "Content/ContiuneButton", &BingoKivraSummaryUICtrl_Base::OnContiuneButtonClick};
    Child<Button> _lobby{this, "Content/Lobby", &BingoKivraSummaryUICtrl_Base::OnLobbyClick};
};

}  // namespace velmor
