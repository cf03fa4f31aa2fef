/*
 * Plays the slot machine of a bingo card: a daub on a special cell turns its box into a coin, the
 * coin flies to the machine, the reels spin, and the numbers they stop on fly to their cells.
 * DoNodeSelectSpecilAction places the coin and queues the result; NextNodeSelectAnimationResult
 * and AddNodeSelectAnimationTask later turn queued results into steps of a sequence. The reels get
 * their numbers through resultNumbers and hand back the items that show them through resultItems,
 * so both belong to one spin at a time.
 */
#include "bingo/screens/rooms/BingoSlotsPanelCtrl.h"

#include "app/services/ProjectExtent.h"
#include "bingo/engine/QVPCD.h"
#include "bingo/screens/BingoGrid.h"
#include "bingo/screens/rooms/SlotReelSpinner.h"
#include "shared/core/Guard.h"
#include "shared/math/RandomHelper.h"

namespace velmor {

void BingoSlotsPanelCtrl::OnCreate() {
    ThemedRoomView::OnCreate();
    machine.BindChildren(*_slotsMachine);
}

void BingoSlotsPanelCtrl::OnStart() {
    for (int reel = 0; reel < machine.reels->ChildCount(); ++reel) {
        const Ref<Node> strip = machine.reels->Child(reel);
        const auto bind = [=, this](Ref<Node> item, int index, int row) {
            ReelItemUpdateIndex(reel, item, index, row);
        };
        // Each reel has one result row, so its binder is called with row 0 for the item that shows
        // the result, and with other rows for fillers. Init comes first because CreateItems needs
        // the binder and the template it sets.
        const Ref<SlotReelSpinner> spinner = strip->Get<SlotReelSpinner>();
        spinner->Init(reel, 1, {this, bind}, machine.reelItem, strip);
        spinner->CreateItems(0);
    }
}

void BingoSlotsPanelCtrl::InitPanel(const BingoPanelPtr& panelData) {
    ThemedRoomView::InitPanel(panelData);
    After(1, {this, &BingoSlotsPanelCtrl::ShowBoxes});
}

void BingoSlotsPanelCtrl::ShowBoxes() {
    for (const BingoGridNodePtr& cell : Grid->AllNodes) {
        // Boxes come a second after InitPanel, and a cell daubed in that time already holds its
        // coin, so it gets no box.
        if (KindOf(cell->NodeData) != CellKind::Slot || _coins.contains(cell->NodeData)) continue;
        const Ref<Node> box = _boxes[cell->NodeData] = CopyOnto(machine.box, cell->NodeObj);
        box->SetScale(2);
        Tweens::Scale(box, 1, 0.5f)->SetEase(Ease::OutBack);
    }
}

void BingoSlotsPanelCtrl::ReelItemUpdateIndex(int reel, const Ref<Node>& item, int index, int posIndex) {
    for (const Ref<Node>& child : item->Children()) child->SetActive(index != 0);
    // Item 0 stays blank. Returning here also keeps resultNumbers from being read for it, which
    // matters before the first spin, when that list is empty.
    if (index == 0) return;
    const int number = posIndex == 0 ? At(resultNumbers, reel) : RandomHelper::Random(1, 76);
    const auto view = ProjectExtent::BindItem<ReelItem_IC>(item, this);
    view->number->SetText(std::to_string(number));
    view->background->SetSprite(GetNumberBgSprite(number));
    if (posIndex == 0) resultItems.at(reel) = item;
}

SpritePtr BingoSlotsPanelCtrl::GetNumberBgSprite(int number) const {
    // Fifteen numbers share a column: 1 to 15 give child 0, 16 gives (16 - 1) / 15 = 1, and 75
    // gives child 4.
    return machine.backgrounds->Child((number - 1) / 15)->Get<Image>()->GetSprite();
}

void BingoSlotsPanelCtrl::DoNodeSelectSpecilAction(const NodeSelectResultPtr& result) {
    const bool isSlot = KindOf(result->Node) != CellKind::None;
    if (isSlot) {
        // AddNodeSelectAnimationTask looks this coin up with at(), under the same test of the
        // cell's kind, so the two tests have to stay alike.
        const Ref<Node> coin = _coins[result->Node] = CopyOnto(machine.coin, CellObj(result->Node));
        coin->SetScale(0.5f);
        if (const auto box = _boxes.find(result->Node); box != _boxes.end()) {
            if (box->second) box->second->Destroy();
            _boxes.erase(box);
        }
    }
    // A daub with neither a slot nor a bingo has nothing to play and skips the queue.
    if (isSlot || !result->BingoInfos.empty()) QueueAnimation(result);
    ContinueDaub(result);
}

NodeSelectResultPtr BingoSlotsPanelCtrl::NextNodeSelectAnimationResult() {
    if (nodeSelectAnimationResults.empty()) return nullptr;
    const auto first = std::ranges::min_element(nodeSelectAnimationResults, {}, &NodeSelectResult::Index);
    const NodeSelectResultPtr result = *first;
    nodeSelectAnimationResults.erase(first);
    return result;
}

void BingoSlotsPanelCtrl::AddNodeSelectAnimationTask(const Ref<Sequence>& sequence, const NodeSelectResultPtr& result) {
    if (KindOf(result->Node) == CellKind::None) {
        // A plain cell is queued only for its bingo, so it takes a short pause in place of a spin.
        sequence->AppendInterval(0.1f);
        return;
    }
    const Ref<Node> coin = _coins.at(result->Node);
    // Set while the sequence is being built, well before the reels turn, and read by
    // ReelItemUpdateIndex whenever a result item is bound. It must not change until the reels have
    // stopped.
    resultNumbers = result->GetA<std::vector<int>>();
    const auto daubs = result->GetValue<NodeSelectResults>(QVPCD::SelectResultChilds);

    sequence->Append(Tweens::Scale(coin, 1, 0.5f))->Join(Tweens::LocalMove(coin, {}, 0.5f));
    sequence->Append(Tweens::Scale(coin, 0.5f, 0.5f))->Join(FlyTo(coin, _slotsMachine, 0.5f));
    // The sound on its own, so that one that fails costs no reel its spin.
    sequence->AppendCallback(Action(this, [=, this] {
        coin->Destroy();
        ForEachReelInTurn([](SlotReelSpinner& reel) { reel.StartSpin(3000); });
    }));
    sequence->AppendCallback(Action(this, [this] { PlaySpecilSound("4spin"); }));
    sequence->AppendInterval(2.3f)->AppendCallback(
        Action(this, [this] { ForEachReelInTurn([](SlotReelSpinner& reel) { reel.StopSpin(0.3f, false); }); }));
    sequence->AppendInterval(0.6f)->AppendCallback(Action(this, [=, this] {
        for (int reel = 0; reel < SizeOf(daubs); ++reel) {
            // An empty entry means that the number of this reel has no cell to daub.
            if (daubs[reel]) FlyNumber(reel, daubs[reel]);
        }
    }));
    // Covers the flight begun just above: three pulses of 0.3 s and a flight of 0.5 s take 1.4 s,
    // so the numbers land before the next step.
    sequence->AppendInterval(1.5f);
}

void BingoSlotsPanelCtrl::ForEachReelInTurn(void (*action)(SlotReelSpinner&)) {
    // This sequence runs beside the caller's, which does not wait for it. With three reels the
    // last starts or stops 0.2 s after the first, and the caller's own pauses have to cover that.
    const Ref<Sequence> sequence = NewSequence();
    for (const Ref<Node>& reel : machine.reels->Children())
        sequence->AppendCallback([action, reel] { action(*reel->Get<SlotReelSpinner>()); })->AppendInterval(0.1f);
}

void BingoSlotsPanelCtrl::FlyNumber(int reel, const NodeSelectResultPtr& daub) {
    // The reel's daub is the rule's, made already: a number that cannot fly to it leaves it to show at once.
    const bool flies = Guarded([&] {
        const Ref<Node> number =
            Require(ProjectExtent::BindItem<ReelItem_IC>(resultItems.at(reel), this)).number->GetNode();
        // The label on the reel is hidden and a copy flies in its place, so the reel item itself
        // stays where its spinner put it.
        number->SetActive(false);
        const Ref<Node> copy = CopyOnto(number, number);
        NewSequence()
            ->Append(Tweens::Scale(copy, 0.7f, 0.3f)->SetLoops(3, LoopMode::Yoyo))
            ->Append(FlyTo(copy, CellObj(daub->Node), 0.5f))
            ->Join(Tweens::Scale(copy, 0.5f, 0.5f))
            ->AppendCallback(Destroying(copy))
            ->AppendCallback(Action(this, [=, this] { DoSelectNodeRightTasks(daub); }));
    });
    if (!flies) DoSelectNodeRightTasks(daub);
}

}  // namespace velmor
