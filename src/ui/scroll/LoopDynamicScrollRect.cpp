/*
 * Shows an endless list with a fixed set of views. Drags, the glide after them and timed jumps all
 * end in DoMoveItems, which shifts every view and, when a gap opens at one edge, moves the view
 * from the other edge there and refills it. _itemList stays ordered by place as well as by data
 * index, so its front and back are the only candidates. Places are measured along Flow from the
 * content's origin, with the visible range from -_halfLength to _halfLength.
 */
#include "ui/scroll/LoopDynamicScrollRect.h"

#include "framework/CLoger.h"
#include "framework/SchudleManger.h"

namespace velmor {
namespace {

constexpr float DampingPerFrame = 0.95f;
constexpr float SlowestSquaredSpeed = 0.001f;

}  // namespace

void LoopDynamicScrollRect::OnCreate() {
    if (!content) content = GetNode();
}

void LoopDynamicScrollRect::Init(int itemCount, Filler updateDataIndex, const Ref<Node>& itemTemplate) {
    _itemDataCount = itemCount;
    _updateDataIndex = std::move(updateDataIndex);
    _itemTemplate = itemTemplate;
    _isInit = true;
    DoInit();
}

void LoopDynamicScrollRect::DoInit() {
    // Init and OnStart both lead here, and a start that comes before Init has nothing to lay out
    // yet.
    if (!_isInit) return;
    if (!_itemTemplate || !content) return CLoger::LogError("ItemTemplate or ScrollRect is null");
    // Flow points down in a vertical list, which would make these lengths negative.
    _halfLength = std::abs(AlongFlow(content->Size())) / 2;
    _itemLength = std::abs(AlongFlow(_itemTemplate->Size()));
    // A content length of 500 with items of 100 gives 6 views, the extra one covering the gap
    // while two are partly visible. With only 4 data items it stays at 4.
    const int fitting = _itemLength > 0 ? static_cast<int>(2 * _halfLength / _itemLength) + 1 : 0;
    const int count = std::min(fitting, _itemDataCount);

    _itemList.clear();
    while (content->ChildCount() < count) _itemTemplate->Clone(content);
    // Children left from an earlier layout are used again, and those beyond the count are switched
    // off.
    for (int k = 0; const Ref<Node>& child : content->Children()) {
        child->SetActive(k < count);
        if (k < count) {
            _itemList.push_back({child, k, {}});
            _updateDataIndex(child, k);
        }
        ++k;
    }
    // With a half length of 250 and items of 100 the first view's center is at -200, so its edge
    // meets the visible edge at -250.
    for (const DymicScrollItem& item : _itemList) Place(item, _itemLength * (item.dataIndex + 0.5f) - _halfLength);
}

void LoopDynamicScrollRect::Place(const DymicScrollItem& item, float place) const {
    item.obj->SetLocalPosition(item.obj->LocalPosition() + Flow() * (place - PlaceOf(item)));
}

void LoopDynamicScrollRect::ResetDataIndex(int startIndex) {
    for (DymicScrollItem& item : _itemList) item.dataIndex = startIndex++;
    // Goes over a copy, since a filler that scrolls the list would change the deque during the
    // loop.
    for (const DymicScrollItem& item : std::deque(_itemList)) _updateDataIndex(item.obj, item.dataIndex);
}

void LoopDynamicScrollRect::DoMoveItems(Vec2 speed) {
    if (_itemList.empty()) return;
    for (const DymicScrollItem& item : _itemList) item.obj->SetLocalPosition(item.obj->LocalPosition() + speed);
    // With a half length of 250 and items of 100, a last view at 190 ends at 240 and leaves a gap,
    // so the first view moves to 290.
    if (AlongFlow(speed) < 0 && PlaceOf(_itemList.back()) + _itemLength / 2 < _halfLength) {
        RecycleFirst();
    } else if (AlongFlow(speed) > 0 && PlaceOf(_itemList.front()) - _itemLength / 2 > -_halfLength) {
        RecycleLast();
    }
    onMove(speed);
}

void LoopDynamicScrollRect::RecycleFirst() {
    const DymicScrollItem item{_itemList.front().obj, _itemList.back().dataIndex + 1, {}};
    Place(item, PlaceOf(_itemList.back()) + _itemLength);
    _itemList.pop_front();
    _itemList.push_back(item);
    // Called last, when the list is in order again, so a filler that calls back into it finds a
    // consistent state.
    _updateDataIndex(item.obj, item.dataIndex);
}

void LoopDynamicScrollRect::RecycleLast() {
    const DymicScrollItem item{_itemList.back().obj, _itemList.front().dataIndex - 1, {}};
    Place(item, PlaceOf(_itemList.front()) - _itemLength);
    _itemList.pop_back();
    _itemList.push_front(item);
    _updateDataIndex(item.obj, item.dataIndex);
}

void LoopDynamicScrollRect::MoveInItemSteps(float distance) {
    while (distance != 0 && _itemLength > 0) {
        // DoMoveItems recycles one view at most, so a longer step could leave a gap. A distance of
        // 250 with items of 100 becomes 100, 100 and 50.
        const float step = std::clamp(distance, -_itemLength, _itemLength);
        DoMoveItems(Flow() * step);
        distance -= step;
    }
}

void LoopDynamicScrollRect::JumpToDataIndex(int index, float time) {
    if (_itemList.empty() || _itemList.front().dataIndex == index) return;
    const int views = SizeOf(_itemList);
    // With 6 views starting at index 0, a jump to 40 is cut to a distance of 6: the views are
    // renumbered 34 to 39 and the list scrolls 6 item lengths.
    const int distance = std::clamp(index - _itemList.front().dataIndex, -views, views);
    // A far jump skips to one list length before its goal. The stale views are refilled as they scroll out.
    for (int k = index - distance; DymicScrollItem & item : _itemList) item.dataIndex = k++;

    const float whole = -_itemLength * distance;
    const auto step = [this, index, whole, time, travelled = 0.0f](float passTime, int) mutable {
        if (_isDraging || _itemList.empty()) return false;
        // The last step lands on the whole distance however late its frame comes, and a time of 0
        // never reaches the division.
        const float now = passTime >= time ? whole : whole * passTime / time;
        MoveInItemSteps(now - std::exchange(travelled, now));
        if (passTime < time) return true;
        // A jump that ends exactly on an edge opens no gap there, or by rounding opens one too many.
        if (_itemList.front().dataIndex == index - 1) RecycleFirst();
        if (_itemList.front().dataIndex == index + 1) RecycleLast();
        return false;
    };
    SchudleManger::I().PerFrame({this, step});
}

void LoopDynamicScrollRect::OnBeginDrag(const PointerEvent& event) {
    if (event.button != PointerButton::Left) return;
    _curStartPos = content->ToLocal(event.WorldPosition());
    _isDraging = true;
}

void LoopDynamicScrollRect::OnDrag(const PointerEvent& event) {
    if (event.button != PointerButton::Left) return;
    const Vec2 point = content->ToLocal(event.WorldPosition());
    // The latest offset stays in velocity after the release, and OnLateUpdate glides on from it.
    velocity = Flow() * AlongFlow(point - std::exchange(_curStartPos, point));
    DoMoveItems(velocity);
}

void LoopDynamicScrollRect::OnEndDrag(const PointerEvent& event) {
    if (event.button == PointerButton::Left) _isDraging = false;
}

void LoopDynamicScrollRect::OnLateUpdate() {
    if (_isDraging || velocity == Vec2{}) return;
    velocity = velocity * DampingPerFrame;
    // A glide that begins at 10 units a frame stops after 113 frames.
    if (velocity.Length() * velocity.Length() < SlowestSquaredSpeed) {
        velocity = {};
    } else {
        DoMoveItems(velocity);
    }
}

}  // namespace velmor
