#pragma once

#include <deque>

#include "framework/ui/Axis.h"
#include "platform/widgets/ScrollView.h"

namespace velmor {

/// A view of a recycling list, and the data that it shows.
struct DymicScrollItem {
    Ref<Node> obj;
    int dataIndex = 0;
    Vec2 pos;
};

/// Turns the scroll view on its node into a list of any length that holds only the views that fit, and one more.
/// The content's origin is its top or left edge, and it holds nothing but views, whose pivots are centred.
class DynamicScrollRect : public Component {
public:
    using Binder = Callback<void(Ref<Node> view, int dataIndex)>;

    TEMPLATE_FIELDS(Component, Direction)

    /// The views are built at once, or else when the list starts.
    void Init(int itemCount, Binder updateDataIndex, Ref<Node> itemTemplate);
    /// These three do nothing before `Init`. Rebuilding keeps the scroll position.
    void ReBuildScrollRect(int ItemCount);
    void ReInitItems();
    void ClearnItems();

    Axis Direction = Axis::Y;
    Ref<ScrollView> ScrollRect;
    bool IsInit = false;

protected:
    void OnStart() override;

private:
    void Build();
    void ResizeContent();
    void BuildViews();
    void PlaceViews();
    void OnScroll(Vec2);
    void ShowFrom(int first);
    void Bind(DymicScrollItem& item, int dataIndex);

    float Vec2::*Along() const { return Direction == Axis::Y ? &Vec2::y : &Vec2::x; }
    float DirSign() const { return Direction == Axis::Y ? 1 : -1; }
    /// How far the content has moved from its start, in items; negative when it is pulled back past it.
    float ScrolledItems() const;

    Ref<Node> _itemTemplate;
    Binder _updateDataIndex;
    int _itemShowCount = 0;  // 0 until the list has been measured
    int _itemDataCount = 0;
    float _itemSize = 0;
    std::deque<DymicScrollItem> _itemList;  // by data index
};

}  // namespace velmor
