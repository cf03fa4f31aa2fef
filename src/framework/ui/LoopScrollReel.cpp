/*
 * Keeps a strip of cells moving through a container and reuses those that leave it. `Init`
 * supplies the template and the binder, `CreateItems` fills and binds the strip, and `DoMove`
 * shifts it and then recycles cells. `reelItems` stays in strip order with consecutive data
 * indices, so the cell at either end tells which index and edge come next.
 */
#include "framework/ui/LoopScrollReel.h"

#include "framework/CLoger.h"

namespace velmor {

void LoopScrollReel::ReelCell::UpdateObjPos(int dir, const std::function<float(float)>& updater) const {
    if (obj) Place(dir, updater(Position(dir)));
}

void LoopScrollReel::ReelCell::Place(int dir, float position) const {
    const Vec2 old = obj->LocalPosition();
    obj->SetLocalPosition(dir == 0 ? Vec2{position, old.y} : Vec2{old.x, position});
}

void LoopScrollReel::Init(int index, Binder updateDataIndex, const Ref<Node>& item, const Ref<Node>& container) {
    _index = index;
    itemUpdateIndex = std::move(updateDataIndex);
    itemTemplate = item;
    contaner = container ? container : GetNode();
}

bool LoopScrollReel::BeginStrip() {
    if (!contaner || !itemTemplate) {
        CLoger::LogWarning(std::string(Type().name) + " Dont Init!!!");
        return false;
    }
    InitInerData();
    reelItems.clear();
    const float length = Along(contaner->Size(), direction);
    // Cell positions are measured from the container's middle: a length of 600 gives -300 to 300.
    moveRange = {-length / 2, length / 2};
    return true;
}

void LoopScrollReel::FillContainer(int count) const {
    while (contaner->ChildCount() < count) {
        const Ref<Node> copy = itemTemplate->Clone(contaner);
        copy->SetLocalPosition({});
        copy->SetActive(true);
    }
}

void LoopScrollReel::CreateItems(int startIndex) {
    if (!BeginStrip()) return;
    const float itemLength = std::max(1.0f, Along(itemTemplate->Size(), direction));
    // One cell more than fits fills the gap while another is partly out: 600 over 100 gives 7.
    const int count = static_cast<int>(std::ceil(ContanerSize() / itemLength)) + 1;
    FillContainer(count);
    for (int k = 0; const Ref<Node>& child : contaner->Children()) {
        child->SetActive(k < count);
        if (k < count) Bind(reelItems.emplace_back(ReelCell{child, startIndex + k, k, {}}));
        ++k;
    }
    RestItemPos(direction == 0 ? moveRange.A : moveRange.B);
}

// `startPos` is the running edge, and each cell's centre lies half its size further on. Downwards
// from 300, cells of 100 land at 250, 150 and so on.
void LoopScrollReel::RestItemPos(float startPos) {
    for (const ReelCell& cell : reelItems) {
        const float step = cell.GetSizeDir(direction) * Onwards();
        cell.Place(direction, startPos + step / 2);
        startPos += step;
    }
}

void LoopScrollReel::DoMove(float distance) {
    _speed = distance;
    if (distance == 0) return;
    for (const ReelCell& cell : reelItems) cell.UpdateObjPos(direction, [=](float old) { return old + distance; });
    if (allowUpdateItem) UpdateItems(distance);
}

// A cell is out only when its whole length has passed the edge towards which the strip moves.
bool LoopScrollReel::IsOutTheBouns(const ReelCell& item, float distance) const {
    const float position = item.Position(direction);
    const float half = item.GetSizeDir(direction) / 2;
    return distance > 0 ? position - half > moveRange.B : position + half < moveRange.A;
}

// Cells that left at one end are put back beyond the other. On y, an upward move sends cells out
// at the top and appends them below: if 0 leaves a strip of 0..6, it returns as 7. A downward move
// prepends with falling indices.
void LoopScrollReel::UpdateItems(float distance) {
    if (reelItems.empty()) return;
    const bool prepend = distance * Onwards() > 0;
    const ReelCell& anchor = prepend ? reelItems.front() : reelItems.back();
    const float away = prepend ? -Onwards() : Onwards();
    // The edge and index are copied before the partition, which may move or erase the cell that
    // `anchor` refers to.
    float edge = anchor.Position(direction) + anchor.GetSizeDir(direction) / 2 * away;
    int dataIndex = anchor.dataIndex;

    const auto gone = std::stable_partition(reelItems.begin(), reelItems.end(),
                                            [&](auto& cell) { return !IsOutTheBouns(cell, distance); });
    std::vector<ReelCell> moveOutItems(gone, reelItems.end());
    reelItems.erase(gone, reelItems.end());

    for (ReelCell& cell : moveOutItems) {
        cell.dataIndex = dataIndex += prepend ? -1 : 1;
        Bind(cell);
        reelItems.insert(prepend ? reelItems.begin() : reelItems.end(), cell);
        // The size is read after binding, so a view that the binder has resized still joins its
        // neighbour without a gap.
        const float step = cell.GetSizeDir(direction) * away;
        cell.Place(direction, edge + step / 2);
        edge += step;
    }
}

Ref<Node> LoopScrollReel::GetItem(int posIndex) const {
    return posIndex >= 0 && posIndex < SizeOf(reelItems) ? reelItems[posIndex].obj : nullptr;
}

}  // namespace velmor
