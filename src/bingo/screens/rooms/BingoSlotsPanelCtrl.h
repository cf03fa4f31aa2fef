#pragma once

#include <array>

#include "bingo/screens/rooms/ThemedRoomView.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace velmor {

class SlotReelSpinner;

class BingoSlotsCtrl_Base : public ThemedRoomView {
protected:
    struct SlotsMachine_IC : ViewBinding {
        Child<Node> reels{this, "Reels"};
        Child<Node> box{this, "Box"};
        Child<Node> reelItem{this, "ReelItem"};
        /// One for each column.
        Child<Node> backgrounds{this, "Backgrounds"};
        Child<Node> coin{this, "Coin"};
    };

    struct ReelItem_IC : ViewBinding {
        Child<Image> background{this, "Background"};
        Child<Text> number{this, "Number"};
    };

    Child<Node> _slotsMachine{this, "SlotsMachine"};
};

/// A boxed cell pays a coin into a slot machine, whose three numbers fly back to the card and are daubed.
class BingoSlotsPanelCtrl : public BingoSlotsCtrl_Base {
public:
    void InitPanel(const BingoPanelPtr& panelData) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void DoNodeSelectSpecilAction(const NodeSelectResultPtr& result) override;
    /// The earliest, gaps or not, as most daubs are never queued; none while nothing is queued.
    NodeSelectResultPtr NextNodeSelectAnimationResult() override;
    void AddNodeSelectAnimationTask(const Ref<Sequence>& sequence, const NodeSelectResultPtr& result) override;

private:
    void ShowBoxes();
    void ReelItemUpdateIndex(int reel, const Ref<Node>& item, int index, int posIndex);
    SpritePtr GetNumberBgSprite(int number) const;
    void ForEachReelInTurn(void (*action)(SlotReelSpinner&));
    void FlyNumber(int reel, const NodeSelectResultPtr& daub);

    SlotsMachine_IC machine;
    // By reel.
    std::array<Ref<Node>, 3> resultItems;
    std::vector<int> resultNumbers;
    // By slot cell.
    std::map<BingoNodePtr, Ref<Node>> _boxes;
    std::map<BingoNodePtr, Ref<Node>> _coins;
};

}  // namespace velmor
