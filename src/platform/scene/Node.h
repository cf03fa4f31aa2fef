#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/ComponentType.h"
#include "platform/scene/Geometry.h"

namespace velmor {

class DrawPlan;

/// Whether a search also looks at inactive nodes.
enum class Inactive { Skip, Include };

/// What stays the same when a node gets another parent.
enum class Keep { Local, World };

/// A named rectangle in the scene tree. It owns its children and its components.
class Node final : public Object {
public:
    /// A new active node; without a parent it is a root of the scene.
    static Ref<Node> Create(std::string name, const Ref<Node>& parent = {});

    /// A deep copy with the same name and local placement. It carries the components' `TEMPLATE_FIELDS`, and
    /// handles among those that lead into this subtree lead into the copy.
    Ref<Node> Clone(const Ref<Node>& parent = {}) const;

    /// Ends the subtree at once: hooks run, it leaves its parent, and handles to it turn empty.
    /// The memory stays until the end of the frame, so a component may destroy its own node.
    void Destroy();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, joined with "/".
    std::string Path() const;

    bool IsActive() const { return _active; }
    bool IsActiveInTree() const { return _activeInTree; }
    void SetActive(bool active);

    // The tree. Later siblings are drawn over earlier ones.

    Ref<Node> Parent() const;
    /// Becomes the parent's last child, unless it is its child already.
    void SetParent(const Ref<Node>& parent, Keep keep = Keep::Local);
    /// True also for the node itself.
    bool IsInside(const Node& ancestor) const;
    int ChildCount() const { return SizeOf(_children); }
    /// Throws when there is no such child.
    Ref<Node> Child(int index) const { return At(_children, index).get(); }
    /// A snapshot, so the walk may add and destroy children.
    std::vector<Ref<Node>> Children() const;
    /// By exact names, "A/B/C", inactive ones included; ".." goes up. Empty when there is none.
    Ref<Node> Find(std::string_view path) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Components. `T` may be a base class or an interface; searches below go depth first and begin with this node.

    template <class T>
    Ref<T> Add() {
        return Add(ComponentType::Of<T>()).template As<T>();
    }
    Ref<Component> Add(const ComponentType& type);
    template <class T>
    Ref<T> Get() const;
    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? found : Add<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const;
    template <class T>
    Ref<T> GetAbove() const;
    /// With `Inactive::Skip`, inactive children and all below them are passed over; this node always counts.
    template <class T>
    Ref<T> GetBelow(Inactive inactive = Inactive::Skip) const;
    template <class T>
    std::vector<Ref<T>> GetAllBelow(Inactive inactive = Inactive::Skip) const;

    /// For walks that change nothing.
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    /// Whether anything in this subtree that the drawing walk reads (its nodes' activity, children and components,
    /// and whether those run) has changed since the shape epoch `epoch` closed (`Scene::CloseShapeEpoch`).
    bool ShapeChangedSince(std::uint64_t epoch) const { return _shapeChangedIn > epoch; }
    /// Bit i: whether component i draws, or changes how what lies below is drawn. From the 33rd on, all count.
    std::uint32_t DrawParts() const { return _drawParts; }
    const std::vector<std::unique_ptr<Node>>& OwnedChildren() const { return _children; }

    // Placement. The node's origin is its pivot; anchors and pivot are fractions, (0, 0) being the lower left.

    /// The pivot, measured from the parent's pivot.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    /// The pivot, measured from the anchors.
    Vec2 AnchoredPosition() const { return _place.anchoredPosition; }
    void SetAnchoredPosition(Vec2 position) { Change(_place.anchoredPosition, position); }
    Vec2 WorldPosition() const { return WorldTransform().origin; }
    void SetWorldPosition(Vec2 position);

    Vec2 Scale() const { return _place.scale; }
    void SetScale(Vec2 scale) { Change(_place.scale, scale); }
    void SetScale(float scale) { SetScale({scale, scale}); }
    /// Degrees anticlockwise; reads back in [0, 360).
    float Rotation() const { return _place.rotation; }
    void SetRotation(float degrees);
    float WorldRotation() const;
    void SetWorldRotation(float degrees) { SetRotation(Rotation() + degrees - WorldRotation()); }
    /// Degrees about the x and y axes, seen from the front: the node looks squashed or flipped.
    Vec2 Tilt() const { return _place.tilt; }
    void SetTilt(Vec2 degrees) { Change(_place.tilt, degrees); }
    /// Stored for those who ask, and otherwise ignored.
    float Depth() const { return _place.depth; }
    void SetDepth(float depth) { _place.depth = depth; }
    float DepthScale() const { return _place.depthScale; }
    void SetDepthScale(float scale) { _place.depthScale = scale; }

    Vec2 Size() const { return LocalRect().Size(); }
    /// Keeps the anchors.
    void SetSize(Vec2 size) { SetSizeBeyondAnchors(size - AnchorSpan()); }
    void SetWidth(float width) { SetSize({width, Size().y}); }
    void SetHeight(float height) { SetSize({Size().x, height}); }
    /// How much larger the node is than the space between its anchors.
    Vec2 SizeBeyondAnchors() const { return _place.sizeBeyondAnchors; }
    void SetSizeBeyondAnchors(Vec2 size) { Change(_place.sizeBeyondAnchors, size); }
    Vec2 Pivot() const { return _place.pivot; }
    void SetPivot(Vec2 pivot) { Change(_place.pivot, pivot); }
    Vec2 AnchorMin() const { return _place.anchorMin; }
    Vec2 AnchorMax() const { return _place.anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);

    /// The node's rectangle in its own space.
    const Rect& LocalRect() const { return Refreshed()._rect; }
    const Affine& WorldTransform() const { return Refreshed()._world; }
    Vec2 ToWorld(Vec2 localPoint) const { return WorldTransform().Point(localPoint); }
    Vec2 ToLocal(Vec2 worldPoint) const { return WorldTransform().Inverse().Point(worldPoint); }
    /// Lower left, upper left, upper right, lower right.
    std::array<Vec2, 4> WorldCorners() const;
    Rect WorldBounds() const { return WorldTransform().Bounds(LocalRect()); }
    /// Asks the memory for the rectangle and world transform, to be read soon; it reads nothing itself.
    void PrefetchPlace() const {
        __builtin_prefetch(&_stale);
        __builtin_prefetch(reinterpret_cast<const char*>(&_world + 1) - 1);
    }

private:
    friend class Component;
    friend class Scene;
    friend class DrawPlan;

    struct Placement {
        Vec2 anchoredPosition;
        Vec2 sizeBeyondAnchors{100, 100};
        Vec2 anchorMin{0.5f, 0.5f};
        Vec2 anchorMax{0.5f, 0.5f};
        Vec2 pivot{0.5f, 0.5f};
        Vec2 scale{1, 1};
        Vec2 tilt;
        float rotation = 0;
        float depth = 0;
        float depthScale = 1;
    };

    explicit Node(std::string name) : _name(std::move(name)) {}

    /// Calls `visit` for each component below until it answers true.
    bool Search(Inactive inactive, const std::function<bool(Component&)>& visit) const;
    std::vector<Component*> AllComponentsBelow() const;
    Component& Attach(const ComponentType& type);
    void Release(Component& component);
    void Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    std::unique_ptr<Node> CopyTree(CopyMap& copies) const;
    void CopyFields(const CopyMap& copies) const;
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void MarkTreeDestroyed();

    Vec2 AnchorSpan() const;
    Vec2 AnchorPoint() const;
    void Change(Vec2& field, Vec2 value);
    void Invalidate();
    void Refresh() const;
    const Node& Refreshed() const {
        if (_stale) Refresh();
        return *this;
    }

    std::string _name;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _active = true;
    bool _activeInTree = false;
    bool _dying = false;
    std::uint32_t _drawParts = 0;
    /// The shape epoch in which this subtree last changed shape. When a node has it, so does its parent.
    std::uint64_t _shapeChangedIn = 0;

    /// Where a kept draw plan last found this subtree, which it may then copy instead of walking it again: in
    /// each of the plan's three lists, the part's offset from the start of the parent's part, and its length.
    /// Forgotten when the node gets a parent or is activated or deactivated.
    struct PlaceInPlan {
        const DrawPlan* plan = nullptr;
        std::array<std::uint32_t, 3> offset{};
        std::array<std::uint32_t, 3> length{};
    };
    mutable PlaceInPlan _placeInPlan;

    Placement _place;
    mutable bool _stale = true;  // if so, then so is everything below
    mutable Rect _rect;
    mutable Affine _world;
};

template <class T>
Ref<T> Node::Get() const {
    for (const auto& component : _components) {
        if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return {};
}

template <class T>
std::vector<Ref<T>> Node::GetAll() const {
    std::vector<Ref<T>> found;
    for (const auto& component : _components) {
        if (auto* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
    }
    return found;
}

template <class T>
Ref<T> Node::GetAbove() const {
    const Ref<T> own = Get<T>();
    return own || !_parent ? own : _parent->GetAbove<T>();
}

template <class T>
Ref<T> Node::GetBelow(Inactive inactive) const {
    T* found = nullptr;
    Search(inactive, [&](Component& component) { return (found = dynamic_cast<T*>(&component)) != nullptr; });
    return found;
}

template <class T>
std::vector<Ref<T>> Node::GetAllBelow(Inactive inactive) const {
    std::vector<Ref<T>> found;
    Search(inactive, [&](Component& component) {
        if (auto* match = dynamic_cast<T*>(&component)) found.emplace_back(match);
        return false;
    });
    return found;
}

}  // namespace velmor
