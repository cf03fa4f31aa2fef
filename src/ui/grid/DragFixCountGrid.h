#pragma once

#include "platform/input/PointerEvents.h"
#include "ui/grid/ColorGridNode.h"
#include "ui/grid/SuperGird.h"

namespace velmor {

enum class GridOpreationType { None, Scale, LongTouch, Click, Drag };

/// Shows a large grid of numbered cells through a fixed number of views, and reports the gestures on its own
/// rectangle. Its owner decides what they do.
class DragFixCountGrid : public Component, public ISupuerGridDataCtrl, public WheelHandler {
public:
    TEMPLATE_FIELDS(Component, nodeTemplate, dataHoriCount, dataVertCount, nodeStartWidth, nodeStartHeight, nowScale)

    /// Only after the component's first frame, in which it measures itself.
    void CreateGrid(const Ref<Node>& cellTemplate, int horiCount, int vertCount, float nodeWith, float nodeHeight,
                    int startDataIndex, Vec2 startPos);
    void UpdateGrid(Vec2 startPos, int startDataIndex, float gridNodeWidth, float gridNodeHeight);
    void DoScale(float value);
    std::shared_ptr<ColorGridNode> GetNodeByPos(Vec2 pos) const { return grid ? grid->GetNodeByPos(pos) : nullptr; }
    /// In world space; zero when no view shows that index.
    Vec2 GetPosByDataIndex(int dataIndex) const;
    void SetGridShowMinNodeWidth(float nodeWidth) { _gridShowMinNodeWidth = nodeWidth; }

    Ref<Node> panleRect() const { return GetNode(); }
    Rect activeSize() const { return _activeSize; }
    bool gridIsCreated() const { return grid != nullptr; }
    Vec2 rectLeftUpPos() const { return OwnNode().Size() * Vec2{-0.5f, 0.5f}; }

    void DoCreateNode(GridNode& node) override;
    void DoChangeDataIndex(GridNode& node) override;
    void DoMoveNode(GridNode& node) override;
    bool NeedDrawGrid(GridNode&) override { return true; }
    void DoRebuildGird(GridNode& node) override;
    void OnWheel(const PointerEvent& event) override;

    std::shared_ptr<SuperGird<ColorGridNode>> grid;
    Ref<Node> nodeTemplate;
    int dataHoriCount = 0;
    int dataVertCount = 0;
    float nodeStartWidth = 0;
    float nodeStartHeight = 0;
    float nowScale = 1;

    /// With a screen point. The other points and distances are in the node's space.
    Callback<void(Vec2)> onGridOpreationStart;
    Callback<void(ColorGridNode&)> onGridNodeCreate;
    Callback<void(ColorGridNode&)> onGridNodeUpdateDataIndex;
    Callback<void(Vec2)> onGridDrag;
    Callback<void(Vec2)> onClickGrid;
    Callback<void(Vec2)> onLongTochGrid;
    /// The fingers' distance over that at the start of the pinch.
    Callback<void(float)> onScaleGrid;
    /// A zoom factor for one turn of the wheel.
    Callback<void(float)> onScroll;
    Callback<void(GridOpreationType)> onGridOpretionOver;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    Vec2 ToLocal(Vec2 screenPoint) const;
    void FitView(ColorGridNode& cell) const;
    void Press(Vec2 pointer);
    void Recognise(Vec2 pointer);
    void Follow(Vec2 pointer);
    void Release(Vec2 pointer);

    Rect _activeSize;
    GridOpreationType _opreationType = GridOpreationType::None;
    Vec2 _pointerStartPos;  // on the screen until a drag begins, then in the node's space
    Vec2 _pointerLastFrmaePos;
    bool _isWaitPointerUp = false;
    float _pointerDownTime = 0;
    float _scaleStartDistance = 0;
    float _scrennWidthMiss = 0;
    float _gridShowMinNodeWidth = 0;
};

}  // namespace velmor
