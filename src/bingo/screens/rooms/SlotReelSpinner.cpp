/*
 * Rolls a strip of cells past a window and brings it to rest on result rows. `StartSpin` hooks
 * `SpinUpdate` to the frame; `StopSpin` unhooks it, puts new cells on top of the strip and tweens
 * the whole strip down by one measured distance. `reelItems` runs from top to bottom, and
 * `posIndex` tells result rows, 0 at the top, from the rest. Cells that leave the strip wait
 * hidden in `objectPool` for `TakeItem`.
 */
#include "bingo/screens/rooms/SlotReelSpinner.h"

#include "app/services/PCF.h"
#include "framework/SchudleManger.h"
#include "framework/ui/SampleTweenVaule.h"
#include "platform/anim/Tween.h"
#include "platform/scene/Scene.h"

namespace velmor {

void SlotReelSpinner::Init(int index, int rowCount, Binder updateDataIndex, const Ref<Node>& item,
                           const Ref<Node>& container) {
    Init(index, std::move(updateDataIndex), item, container);
    _rowCount = rowCount;
    itemHeight = item ? Along(item->Size(), direction) : 0;
}

void SlotReelSpinner::StartSpin(float from, float to, float seconds) {
    startSpeed = from;
    targetSpeed = to;
    acceleratTime = seconds;
    acceleratUseTime = 0;
    // A call during a spin restarts the acceleration but hooks nothing a second time.
    if (!std::exchange(isSpining, true)) DoStartSpin();
}

void SlotReelSpinner::DoStartSpin() {
    allowUpdateItem = true;
    ReleaseOutBounsObj();
    // Forgets the rows of the last stop, so that `GetItemByPosIndex` cannot find them after the
    // next.
    for (ReelCell& cell : reelItems) cell.posIndex = -1;
    SchudleManger::I().PerFrame({this, &SlotReelSpinner::SpinUpdate});
}

bool SlotReelSpinner::SpinUpdate(float, int) {
    float speed = targetSpeed;
    if (acceleratUseTime < acceleratTime) {
        acceleratUseTime += Time().delta;
        // From 0 to 1000 in 2 s, the speed is 250 after 0.5 s. A time of 0 skips this branch and
        // gives the target speed at once.
        speed = std::lerp(startSpeed, targetSpeed, std::min(acceleratUseTime / acceleratTime, 1.0f));
    }
    if (std::abs(speed) < 0.001f) return false;
    DoMove(-speed * Time().delta);
    return true;
}

void SlotReelSpinner::StopSpin(float seconds, bool isStopHalf) {
    if (!std::exchange(isSpining, false)) return;
    SchudleManger::I().RemoveLoopSchudle({this, &SlotReelSpinner::SpinUpdate});
    allowUpdateItem = false;
    if (reelItems.empty()) return;
    const float time = std::max(seconds, 0.3f);
    // Comes before the distance is measured, since `StopSpinDistance` needs the lowest new row.
    BuilStopReelItem(GetPerfectStopCount(time));
    StopSpinReel(StopSpinDistance(isStopHalf), time);
}

int SlotReelSpinner::GetPerfectStopCount(float seconds) const {
    const float brakingDistance = std::abs(Speed()) * seconds / 2;
    // Under even braking the mean speed is half: 2000 units a second for 0.9 s cover 900, or six
    // cells of 150. The minimum leaves room for every result row below the top filler.
    return std::max(static_cast<int>(std::ceil(brakingDistance / std::max(itemHeight, 1.0f))), _rowCount + 1);
}

void SlotReelSpinner::BuilStopReelItem(int perfectCount) {
    // A copy, because the inserts below would invalidate a reference into the strip.
    const ReelCell head = At(reelItems, 0);
    for (int i = 0; i < perfectCount; ++i) {
        // With five cells and three rows, cells 1 to 3 become rows 0 to 2, and cells 0 and 4 are
        // fillers.
        const ReelCell cell{TakeItem(), head.dataIndex - 1 - i, i >= 1 && i <= _rowCount ? i - 1 : FillerPosIndex, {}};
        Bind(cell);
        cell.Place(direction, head.Position(direction) + (perfectCount - i) * itemHeight);
        reelItems.insert(reelItems.begin() + i, cell);
    }
}

float SlotReelSpinner::StopSpinDistance(bool isStopHalf) const {
    const float lowestRow = Along(GetItemByPosIndex(_rowCount - 1)->LocalPosition(), direction);
    // A row at 900, a lower bound of -225 and cells of 150 give 1050, so the row rests at -150,
    // half a cell above the bound.
    return lowestRow - moveRange.A - (isStopHalf ? 0 : itemHeight / 2);
}

void SlotReelSpinner::StopSpinReel(float distance, float time) {
    Tweens::Value(0, -distance, time, Shifter())->SetEase(Ease::OutBack);
}

void SlotReelSpinner::MoveAllItem(int count, int dir, float time) {
    SampleTweenVaule::FloatTween(this, 0, itemHeight * count * dir, time, Shifter());
}

Callback<void(float)> SlotReelSpinner::Shifter() {
    // Offsets count from these saved positions, so the steps of a tween do not add up.
    std::vector<std::pair<ReelCell, float>> starts;
    for (const ReelCell& cell : reelItems) starts.emplace_back(cell, cell.Position(direction));
    return {this, [this, starts](float offset) {
                for (const auto& [cell, start] : starts) cell.Place(direction, start + offset);
            }};
}

void SlotReelSpinner::ReleaseOutBounsObj() {
    ReleaseItems([&](const ReelCell& cell) {
        const float position = cell.Position(direction);
        return position + itemHeight < moveRange.A || position - itemHeight > moveRange.B;
    });
}

void SlotReelSpinner::ReleaseItems(const std::function<bool(const ReelCell&)>& which) {
    std::erase_if(reelItems, [&](const ReelCell& cell) {
        if (!which(cell)) return false;
        cell.obj->SetActive(false);
        objectPool.push_back(cell.obj);
        return true;
    });
}

Ref<Node> SlotReelSpinner::TakeItem() {
    if (objectPool.empty()) return PCF::CreateLocalObj(itemTemplate, contaner, {});
    const Ref<Node> item = objectPool.front();
    objectPool.pop_front();
    item->SetActive(true);
    return item;
}

void SlotReelSpinner::OprationItems(const Callback<void(int, int, Ref<Node>)>& action) const {
    // Walks a copy, so that the action may change the strip.
    for (const ReelCell& cell : std::vector(reelItems)) action(cell.dataIndex, cell.posIndex, cell.obj);
}

Ref<Node> SlotReelSpinner::GetItemByPosIndex(int posIndex) const {
    const auto found = std::ranges::find(reelItems, posIndex, &ReelCell::posIndex);
    return found == reelItems.end() ? nullptr : found->obj;
}

}  // namespace velmor
