#pragma once

#include <deque>

#include "framework/ui/DynamicScrollRect.h"
#include "platform/input/PointerEvents.h"

namespace velmor {

enum class Direction { Hori, Vert };
DESCRIBE_ENUM(Direction, "Direction", Hori, Vert)

/// A list that scrolls without end. It holds the views that fit and one more, and moves them from edge to edge.
class LoopDynamicScrollRect : public Component, public DragHandler {
public:
    using Filler = Callback<void(Ref<Node> view, int dataIndex)>;

    TEMPLATE_FIELDS(Component, direction, content)

    /// The count only limits the number of views: the filler gets any index, negative ones too.
    void Init(int itemCount, Filler updateDataIndex, const Ref<Node>& itemTemplate);
    /// Renumbers and refills the views where they are.
    void ResetDataIndex(int startIndex);
    /// Scrolls by as many item lengths as lie between the first view and `index`, unless a drag cuts in.
    void JumpToDataIndex(int index, float time);
    /// Recycles at most one view.
    void DoMoveItems(Vec2 speed);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    Direction direction = Direction::Hori;
    /// Its own node when empty.
    Ref<Node> content;
    /// Units a frame.
    Vec2 velocity;
    Callback<void(Vec2)> onMove;

protected:
    void OnCreate() override;
    void OnStart() override { DoInit(); }
    void OnLateUpdate() override;

private:
    void DoInit();
    void RecycleFirst();
    void RecycleLast();
    void MoveInItemSteps(float distance);
    /// The way in which the indices grow.
    Vec2 Flow() const { return direction == Direction::Hori ? Vec2{1, 0} : Vec2{0, -1}; }
    float AlongFlow(Vec2 v) const { return v.x * Flow().x + v.y * Flow().y; }
    float PlaceOf(const DymicScrollItem& item) const { return AlongFlow(item.obj->LocalPosition()); }
    void Place(const DymicScrollItem& item, float place) const;

    bool _isInit = false;
    Ref<Node> _itemTemplate;
    Filler _updateDataIndex;
    int _itemDataCount = 0;
    float _halfLength = 0;
    float _itemLength = 0;
    std::deque<DymicScrollItem> _itemList;  // by data index
    bool _isDraging = false;
    Vec2 _curStartPos;
};

}  // namespace velmor
