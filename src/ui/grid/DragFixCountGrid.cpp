/*
 * Joins a recycling grid to the views of its cells, and turns pointer and touch input into
 * gestures. The grid reports changes to its cells through the controller methods, which bring the
 * views into line. A press on the node opens a gesture, later frames recognise it and then follow
 * it, and the release closes it. Drags and zooms are not applied here: the callbacks carry the
 * distances and factors to the owner.
 */
#include "ui/grid/DragFixCountGrid.h"

#include "platform/input/Input.h"
#include "platform/widgets/Camera.h"

namespace velmor {
namespace {

constexpr float LongTouchSeconds = 0.3f;

ColorGridNode& CellOf(GridNode& node) {
    return dynamic_cast<ColorGridNode&>(node);
}

float Spread(const std::vector<Touch>& touches) {
    return (touches[0].position - touches[1].position).Length();
}

}  // namespace

void DragFixCountGrid::OnStart() {
    // The movement that separates a drag from a click or a long touch, one hundredth of the
    // screen's width: 10 on a width of 1000.
    _scrennWidthMiss = 0.01f * Scene::Current().screenSize.x;
    _activeSize = Rect::FromCorners(-OwnNode().Size() / 2, OwnNode().Size() / 2);
}

void DragFixCountGrid::CreateGrid(const Ref<Node>& cellTemplate, int horiCount, int vertCount, float nodeWith,
                                  float nodeHeight, int startDataIndex, Vec2 startPos) {
    // DoCreateNode clones this template and makes no view without one, so it is set before the
    // cells are created.
    nodeTemplate = cellTemplate;
    dataHoriCount = horiCount;
    dataVertCount = vertCount;
    nodeStartWidth = nodeWith;
    nodeStartHeight = nodeHeight;
    grid = std::make_shared<SuperGird<ColorGridNode>>(Ref<ISupuerGridDataCtrl>(this), horiCount, vertCount);
    grid->SetGridData(_activeSize, nodeWith, nodeHeight, startPos, startDataIndex);
    grid->CreateGridNodes();
}

void DragFixCountGrid::UpdateGrid(Vec2 startPos, int startDataIndex, float gridNodeWidth, float gridNodeHeight) {
    Require(grid).RebuildGrid(startPos, startDataIndex, gridNodeWidth, gridNodeHeight);
}

void DragFixCountGrid::DoScale(float value) {
    nowScale = value;
    Require(grid).DoScale(value, nodeStartWidth, nodeStartHeight);
}

Vec2 DragFixCountGrid::GetPosByDataIndex(int dataIndex) const {
    const auto cell = grid ? grid->GetNodeByDataIndex(dataIndex) : nullptr;
    return cell && cell->obj ? cell->obj->WorldPosition() : Vec2{};
}

void DragFixCountGrid::FitView(ColorGridNode& cell) const {
    cell.obj->SetSize({cell.width, cell.height});
    cell.UpdateTouchObjPos();
    cell.ScaleText(nowScale);
}

void DragFixCountGrid::DoCreateNode(GridNode& node) {
    if (!nodeTemplate) return;
    ColorGridNode& cell = CellOf(node);
    cell.Init(nodeTemplate->Clone(GetNode()));
    FitView(cell);
    onGridNodeCreate(cell);
}

void DragFixCountGrid::DoChangeDataIndex(GridNode& node) {
    ColorGridNode& cell = CellOf(node);
    cell.UpdateTouchObjPos();
    cell.UpdateText();
    onGridNodeUpdateDataIndex(cell);
}

void DragFixCountGrid::DoMoveNode(GridNode& node) {
    CellOf(node).UpdateTouchObjPos();
}

void DragFixCountGrid::DoRebuildGird(GridNode& node) {
    ColorGridNode& cell = CellOf(node);
    if (!cell.obj) return;
    FitView(cell);
    onGridNodeUpdateDataIndex(cell);
}

void DragFixCountGrid::OnWheel(const PointerEvent& event) {
    const float notches = std::abs(event.wheel.y);
    // One notch up gives 1.2, one down 0.8 and four down 0.5. However far the wheel turns down,
    // the factor stays above zero.
    onScroll(event.wheel.y > 0 ? 1 + notches / 5 : 1 - notches / (notches + 4));
}

Vec2 DragFixCountGrid::ToLocal(Vec2 screenPoint) const {
    return OwnNode().ToLocal(Camera::MainWorldToScreen().Inverse().Point(screenPoint));
}

void DragFixCountGrid::OnUpdate() {
    const Input& input = Input::Current();
    const Vec2 pointer = input.PointerPosition();
    if (_isWaitPointerUp) {
        // The kind of gesture is settled once and kept until the release, so a drag does not
        // become a pinch when a second finger lands.
        _opreationType == GridOpreationType::None ? Recognise(pointer) : Follow(pointer);
    } else if (input.WentDown()) {
        Press(pointer);
    }
    // Also in the frame of the press or of a pinch's start; a release that is missed never comes again.
    if (_isWaitPointerUp && input.WentUp() && !input.IsHeld()) Release(pointer);
}

void DragFixCountGrid::Press(Vec2 pointer) {
    const auto hits = PointerRouter::Raycast(pointer);
    // The first hit has to be this node itself; a press that meets something else first starts no
    // gesture.
    if (hits.empty() || hits.front() != GetNode()) return;
    _isWaitPointerUp = true;
    _pointerStartPos = pointer;
    _pointerDownTime = Time().realTime;
    onGridOpreationStart(pointer);
}

void DragFixCountGrid::Recognise(Vec2 pointer) {
    const auto& touches = Input::Current().Touches();
    const float distance = (pointer - _pointerStartPos).Length();
    // Two fingers are checked first, since a pinch can move the pointer too and would then pass
    // for a drag.
    if (touches.size() >= 2) {
        _opreationType = GridOpreationType::Scale;
        _scaleStartDistance = Spread(touches);
    } else if (distance > _scrennWidthMiss) {
        _opreationType = GridOpreationType::Drag;
        // The drag counts from here, so the movement that it took to recognise it is not reported.
        _pointerStartPos = ToLocal(pointer);
    } else if (Time().realTime - _pointerDownTime > LongTouchSeconds && distance < _scrennWidthMiss) {
        _opreationType = GridOpreationType::LongTouch;
    }
}

void DragFixCountGrid::Follow(Vec2 pointer) {
    const auto& touches = Input::Current().Touches();
    if (_opreationType == GridOpreationType::Drag) {
        const Vec2 point = ToLocal(pointer);
        onGridDrag(point - std::exchange(_pointerStartPos, point));
    } else if (_opreationType == GridOpreationType::LongTouch) {
        if ((pointer - _pointerLastFrmaePos).Length() < _scrennWidthMiss) return;
        _pointerLastFrmaePos = pointer;
        onLongTochGrid(ToLocal(pointer));
    } else if (_opreationType == GridOpreationType::Scale && touches.size() >= 2 && _scaleStartDistance > 0) {
        // The starting distance is above zero here, so the ratio can be formed. If one finger
        // lifts, the reports pause, but the gesture remains a pinch.
        if (touches[0].phase == TouchPhase::Moved || touches[1].phase == TouchPhase::Moved)
            onScaleGrid(Spread(touches) / _scaleStartDistance);
    }
}

void DragFixCountGrid::Release(Vec2 pointer) {
    // The state is reset before the callbacks, so they already find the component ready for the
    // next press. A gesture that was never recognised counts as a click.
    const GridOpreationType gesture = std::exchange(_opreationType, GridOpreationType::None);
    _isWaitPointerUp = false;
    if (gesture == GridOpreationType::None) onClickGrid(ToLocal(pointer));
    onGridOpretionOver(gesture == GridOpreationType::None ? GridOpreationType::Click : gesture);
}

}  // namespace velmor
