// Children and geometry. The flags, close callbacks and slides are in NodeExtentionState.cpp.

#include "framework/ui/NodeExtention.h"

#include <deque>

#include "platform/widgets/Graphic.h"

namespace velmor {
namespace {

// Gives the caller a vector of its own, so destroying or moving children during a walk does not
// disturb it. An absent node has no children.
std::vector<Ref<Node>> ChildrenOf(const Ref<Node>& node, bool reversed) {
    std::vector<Ref<Node>> children = node ? node->Children() : std::vector<Ref<Node>>{};
    if (reversed) std::ranges::reverse(children);
    return children;
}

// With no conditions, any node that is present passes.
bool MeetsAll(const Ref<Node>& node, const std::vector<NodeExtention::Condition>& conditions) {
    return node && std::ranges::all_of(conditions, [&](const auto& condition) { return condition(node); });
}

/// Sets x or y of a pair, or else the depth that goes with it.
template <auto Read, void (Node::*Write)(Vec2), auto WriteDepth>
Ref<Node> SetAxis(const Ref<Node>& node, Axis axis, float value) {
    if (!node) return node;
    // The whole pair is read first, because the setter writes both x and y and the other component
    // must keep its value.
    Vec2 pair = ((*node).*Read)();
    switch (axis) {
        case Axis::X: ((*node).*Write)({value, pair.y}); break;
        case Axis::Y: ((*node).*Write)({pair.x, value}); break;
        case Axis::Z: ((*node).*WriteDepth)(value); break;
        default: ThrowBadIndex(static_cast<int>(axis), 3);
    }
    return node;
}

}  // namespace

void NodeExtention::DestroyChilds(const Ref<Node>& go, const std::vector<int>& exceptIndex) {
    const auto children = ChildrenOf(go, false);
    // The indices in `exceptIndex` refer to the snapshot, so they stay right while children go.
    for (int i = SizeOf(children) - 1; i >= 0; --i) {
        if (children[i] && std::ranges::count(exceptIndex, i) == 0) children[i]->Destroy();
    }
}

void NodeExtention::OprationChilds(const Ref<Node>& go, const std::function<void(int, Ref<Node>)>& action,
                                   bool isReverse) {
    if (!action) return;
    // The index counts the steps of the walk, not the place among the siblings: in reverse, the
    // last child gets 0.
    for (int i = 0; const Ref<Node>& child : ChildrenOf(go, isReverse)) action(i++, child);
}

std::vector<Ref<Node>> NodeExtention::GetChilds(const Ref<Node>& go, const std::vector<Condition>& condtions) {
    auto children = ChildrenOf(go, true);
    std::erase_if(children, [&](const Ref<Node>& child) { return !MeetsAll(child, condtions); });
    return children;
}

// Searches from the last child, so without conditions it gives the last one, on which
// `GetLastChild` relies.
Ref<Node> NodeExtention::GetChild(const Ref<Node>& go, const std::vector<Condition>& condtions) {
    for (const Ref<Node>& child : ChildrenOf(go, true)) {
        if (MeetsAll(child, condtions)) return child;
    }
    return {};
}

// Recurses up through the parents. For C below B below A, the path is "A/B/C", or "B/C" when
// `target` is A. A target that is not an ancestor has no effect, and the path starts at the root.
std::string NodeExtention::GetTreePath(const Ref<Node>& transform, const Ref<Node>& target) {
    if (!transform || transform == target) return "";
    const Ref<Node> parent = transform->Parent();
    return parent && parent != target ? GetTreePath(parent, target) + "/" + transform->Name() : transform->Name();
}

void NodeExtention::ForeachChilsTree(const Ref<Node>& root,
                                     const std::function<void(const std::string&, Ref<Node>)>& action) {
    std::deque<std::pair<std::string, Ref<Node>>> queue;
    const auto queueChildren = [&](const std::string& prefix, const Ref<Node>& node) {
        for (const Ref<Node>& child : ChildrenOf(node, false)) queue.emplace_back(prefix + child->Name(), child);
    };
    for (queueChildren("", root); !queue.empty(); queue.pop_front()) {
        const auto [path, node] = queue.front();
        action(path, node);
        // Children are queued only after the action has run on their parent, so those that the
        // action adds are visited too.
        queueChildren(path + "/", node);
    }
}

// Missing components become 0 and surplus ones are dropped: {1, 2} gives (1, 2, 0).
Vec3 NodeExtention::ArrayToVector3(std::vector<float> src) {
    src.resize(3);
    return {src[0], src[1], src[2]};
}

Vec2 NodeExtention::AccelerateMoveLerp(Vec2 start, Vec2 end, float useTime, float now) {
    // Testing the end first also keeps a `useTime` of 0 from reaching the division below.
    if (now >= useTime) return end;
    if (now <= 0) return start;
    const Vec2 speed = (end - start) * 0.66666f / useTime;
    // The steady part covers two thirds of the way and the accelerating part the last third.
    // Halfway through the time, the progress is 0.333 + 0.083, about 0.417.
    return start + speed * now + speed / useTime * (0.5f * now * now);
}

void NodeExtention::SetUIColor(const Ref<Node>& obj, Color color) {
    if (!obj) return;
    for (const Ref<Graphic>& graphic : obj->GetAllBelow<Graphic>()) graphic->SetColor(color);
}

Ref<Node> NodeExtention::SetPositionAxis(const Ref<Node>& t, Axis dir, float value) {
    return SetAxis<&Node::WorldPosition, &Node::SetWorldPosition, &Node::SetDepth>(t, dir, value);
}

Ref<Node> NodeExtention::SetLocalPositionAxis(const Ref<Node>& t, Axis dir, float value) {
    return SetAxis<&Node::LocalPosition, &Node::SetLocalPosition, &Node::SetDepth>(t, dir, value);
}

// Only z tells this from `SetLocalRotationAxis`; x and y set the same tilt in both.
Ref<Node> NodeExtention::SetRotationAxis(const Ref<Node>& t, Axis dir, float value) {
    return SetAxis<&Node::Tilt, &Node::SetTilt, &Node::SetWorldRotation>(t, dir, value);
}

Ref<Node> NodeExtention::SetLocalRotationAxis(const Ref<Node>& t, Axis dir, float value) {
    return SetAxis<&Node::Tilt, &Node::SetTilt, &Node::SetRotation>(t, dir, value);
}

Ref<Node> NodeExtention::SetScaleAxis(const Ref<Node>& t, Axis dir, float value) {
    return SetAxis<&Node::Scale, &Node::SetScale, &Node::SetDepthScale>(t, dir, value);
}

// A cheap distance test against half of both diagonals comes first. The rectangles are then
// compared in the space of each, since a turned rectangle can seem to overlap in one space and be
// clearly apart in the other.
bool NodeExtention::IsIntersect(const Ref<Node>& a, const Ref<Node>& b) {
    if (!a || !b || a->ToLocal(b->WorldPosition()).Length() > (a->Size().Length() + b->Size().Length()) / 2)
        return false;
    return RectIsIntersect(a, b) && RectIsIntersect(b, a);
}

// Compares `a` with the bounding box of `b` in the space of `a`, so a turned `b` can give true
// without a real overlap. Touching edges count as meeting.
bool NodeExtention::RectIsIntersect(const Ref<Node>& a, const Ref<Node>& b) {
    if (!a || !b) return false;
    const Rect other = (a->WorldTransform().Inverse() * b->WorldTransform()).Bounds(b->LocalRect());
    const Vec2 half = a->Size() / 2;
    return other.x <= half.x && -half.x <= other.XMax() && other.y <= half.y && -half.y <= other.YMax();
}

// The side strips take the full height, and the others only the width of the hole. For `a` {0, 0,
// 10, 10} and `b` {4, 4, 2, 2}, the left strip is {0, 0, 3.999, 10} and the one beyond the top
// edge {4, 6.001, 2, 3.999}.
std::vector<Rect> NodeExtention::SplitByRect(Rect a, Rect b, std::vector<Rect> target) {
    constexpr float gap = 0.001f;
    if (!a.Overlaps(b)) return target;
    const Rect hole = a.Intersection(b);
    if (a.x < b.x) target.push_back({a.x, a.y, b.x - a.x - gap, a.height});
    if (a.YMax() > b.YMax()) target.push_back({hole.x, b.YMax() + gap, hole.width, a.YMax() - b.YMax() - gap});
    if (a.XMax() > b.XMax()) target.push_back({b.XMax() + gap, a.y, a.XMax() - b.XMax() - gap, a.height});
    if (a.y < b.y) target.push_back({hole.x, a.y, hole.width, b.y - a.y - gap});
    return target;
}

// For the same rectangles, the left strip is {0, 0, 4, 10} and the lowest {0, 0, 10, 4}, which
// share the corner {0, 0, 4, 4}.
std::vector<Rect> NodeExtention::MaxSplitByRect(Rect a, Rect b, std::vector<Rect> target) {
    if (!a.Overlaps(b)) return target;
    if (a.x < b.x) target.push_back({a.x, a.y, b.x - a.x, a.height});
    if (a.YMax() > b.YMax()) target.push_back({a.x, b.YMax(), a.width, a.YMax() - b.YMax()});
    if (a.XMax() > b.XMax()) target.push_back({b.XMax(), a.y, a.XMax() - b.XMax(), a.height});
    if (a.y < b.y) target.push_back({a.x, a.y, a.width, b.y - a.y});
    return target;
}

}  // namespace velmor
