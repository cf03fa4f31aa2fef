/*
 * Shows a long list through a few views that are bound to new data as the content scrolls.
 * Building measures the template, sizes the content for all the data, then creates, binds and
 * places the views. After that, scroll events compare the first visible index with the front of
 * `_itemList` and rebind views only when it has changed. The list stays in order of consecutive
 * data indices, which the scrolling steps rely on.
 */
#include "framework/ui/DynamicScrollRect.h"

#include "shared/core/LogSink.h"

namespace velmor {

void DynamicScrollRect::OnStart() {
    ScrollRect = OwnNode().Get<ScrollView>();
    if (ScrollRect) ScrollRect->onValueChanged.Add({this, &DynamicScrollRect::OnScroll});
    if (IsInit) Build();
}

// May come before or after the start: whichever runs second finds both the scroll view and
// `IsInit` set, and builds.
void DynamicScrollRect::Init(int itemCount, Binder updateDataIndex, Ref<Node> itemTemplate) {
    _itemDataCount = std::max(itemCount, 0);
    _updateDataIndex = std::move(updateDataIndex);
    _itemTemplate = std::move(itemTemplate);
    IsInit = true;
    if (ScrollRect) Build();
}

void DynamicScrollRect::Build() {
    if (!_itemTemplate || !ScrollRect) return LogSink::Write(LogType::Error, "ItemTemplate or ScrollRect is null");
    if (ScrollRect->horizontal && ScrollRect->vertical) {
        return LogSink::Write(LogType::Error,
                              "DymicScrollRect dont support _scrollRect horizontal and vertical both!!!");
    }
    // The lower bound of 1 keeps the later divisions by the item size valid.
    _itemSize = std::max(_itemTemplate->Size().*Along(), 1.0f);
    // The extra view covers the moment when the first and the last are both cut off: a length of
    // 500 with items of 120 gives 5 + 1 = 6.
    _itemShowCount = static_cast<int>(std::ceil(std::max(OwnNode().Size().*Along(), 0.0f) / _itemSize)) + 1;
    ReBuildScrollRect(_itemDataCount);
}

void DynamicScrollRect::ReBuildScrollRect(int ItemCount) {
    if (!IsInit) return;
    _itemDataCount = std::max(ItemCount, 0);
    if (_itemShowCount == 0) return;
    ResizeContent();
    BuildViews();
    PlaceViews();
}

// Walks a copy of the list, so a binder that rebuilds it does not upset the loop.
void DynamicScrollRect::ReInitItems() {
    for (const DymicScrollItem& item : std::deque(_itemList)) _updateDataIndex(item.obj, item.dataIndex);
}

void DynamicScrollRect::ClearnItems() {
    if (!IsInit) return;
    for (const DymicScrollItem& item : std::exchange(_itemList, {})) {
        // The template may serve as a view, and the next rebuild needs it.
        if (item.obj) item.obj == _itemTemplate ? item.obj->SetActive(false) : item.obj->Destroy();
    }
    _itemDataCount = 0;
    if (_itemShowCount > 0) ResizeContent();
}

void DynamicScrollRect::ResizeContent() {
    Vec2 size = ScrollRect->content->Size();
    size.*Along() = _itemSize * _itemDataCount;
    ScrollRect->content->SetSize(size);
}

void DynamicScrollRect::BuildViews() {
    const Ref<Node> content = ScrollRect->content;
    const int viewCount = std::min(_itemShowCount, _itemDataCount);
    while (content->ChildCount() < viewCount) _itemTemplate->Clone(content);

    // Pulling back past the start gives 0, and the end is bounded so that every view has data: 100
    // items in 6 views start at 94 at most.
    const int first = std::clamp(static_cast<int>(ScrolledItems()), 0, _itemDataCount - viewCount);
    _itemList.clear();
    for (int k = 0; const Ref<Node>& child : content->Children()) {
        child->SetActive(k < viewCount);
        if (k < viewCount) Bind(_itemList.emplace_back(DymicScrollItem{child}), first + k);
        ++k;
    }
}

void DynamicScrollRect::PlaceViews() {
    for (const DymicScrollItem& item : _itemList) {
        Vec2 position = item.obj->LocalPosition();
        // Centred pivots need the half item: with a size of 100, index 2 lies at -250 on y, or at
        // 250 on x.
        position.*Along() = -DirSign() * _itemSize * (item.dataIndex + 0.5f);
        item.obj->SetLocalPosition(position);
    }
}

float DynamicScrollRect::ScrolledItems() const {
    return ScrollRect->content->AnchoredPosition().*Along() * DirSign() / _itemSize;
}

void DynamicScrollRect::OnScroll(Vec2) {
    // When all the data fits in the views, scrolling never needs a rebind.
    if (_itemShowCount >= _itemDataCount || _itemList.size() < 2) return;
    const int first = std::clamp(static_cast<int>(ScrolledItems()), 0, _itemDataCount - _itemShowCount);
    if (first == _itemList.front().dataIndex) return;
    ShowFrom(first);
    PlaceViews();
}

// A step of one moves a single view to the other end and binds just that one: from 3..8 to 4..9,
// the view of 3 becomes 9. Larger jumps rebind them all in place.
void DynamicScrollRect::ShowFrom(int first) {
    const int step = first - _itemList.front().dataIndex;
    if (step == 1) {
        std::rotate(_itemList.begin(), _itemList.begin() + 1, _itemList.end());
        Bind(_itemList.back(), first + SizeOf(_itemList) - 1);
    } else if (step == -1) {
        std::rotate(_itemList.begin(), _itemList.end() - 1, _itemList.end());
        Bind(_itemList.front(), first);
    } else {
        for (int i = 0; i < SizeOf(_itemList); ++i) Bind(_itemList[i], first + i);
    }
}

void DynamicScrollRect::Bind(DymicScrollItem& item, int dataIndex) {
    item.dataIndex = dataIndex;
    _updateDataIndex(item.obj, dataIndex);
}

}  // namespace velmor
