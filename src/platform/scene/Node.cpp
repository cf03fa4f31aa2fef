// The tree, the components and the life of a node. Its geometry is in NodePlacement.cpp.

#include "platform/scene/Node.h"
#include "shared/core/Errors.h"

#include <algorithm>

#include "platform/scene/Scene.h"

namespace velmor {
namespace {

template <class T>
auto FindOwned(std::vector<std::unique_ptr<T>>& owners, const T* item) {
    return std::ranges::find(owners, item, &std::unique_ptr<T>::get);
}

// The item must be in the list, since the place found is used unchecked. The others keep their
// order.
template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owners, const T* item) {
    const auto place = FindOwned(owners, item);
    std::unique_ptr<T> taken = std::move(*place);
    owners.erase(place);
    return taken;
}

Node& ParentOrTop(const Ref<Node>& parent) {
    return parent ? *parent : Scene::Current().Top();
}

}  // namespace

Ref<Node> Node::Create(std::string name, const Ref<Node>& parent) {
    std::unique_ptr<Node> node(new Node(std::move(name)));
    // Taken before the move, which leaves the owner empty.
    const Ref<Node> handle = node.get();
    ParentOrTop(parent).Adopt(std::move(node));
    handle->RefreshActivity();
    return handle;
}

Ref<Node> Node::Clone(const Ref<Node>& parent) const {
    CopyMap copies;
    std::unique_ptr<Node> copy = CopyTree(copies);
    // A second pass, because a field may hold a handle to something copied later than its own
    // component. It must also come before the adoption: with a parent inside this subtree, the
    // walk would otherwise meet the copies, which have no entry in the map.
    CopyFields(copies);
    const Ref<Node> handle = copy.get();
    ParentOrTop(parent).Adopt(std::move(copy));
    // Only now are components told of their node's state, so they find their fields already filled
    // in.
    handle->RefreshActivity();
    return handle;
}

std::unique_ptr<Node> Node::CopyTree(CopyMap& copies) const {
    std::unique_ptr<Node> copy(new Node(_name));
    copies[this] = copy.get();
    copy->_active = _active;
    copy->_place = _place;
    for (const auto& component : _components) copies[component.get()] = &copy->Attach(component->Type());
    for (const auto& child : _children) copy->Adopt(child->CopyTree(copies));
    return copy;
}

void Node::CopyFields(const CopyMap& copies) const {
    for (Component* original : AllComponentsBelow()) {
        original->Type().Copy(*original, static_cast<Component&>(*copies.at(original)), copies);
    }
}

void Node::Destroy() {
    // A hook that destroys this node again ends here, and the outer call finishes the work.
    if (std::exchange(_dying, true)) return;
    // Hooks may add components and children, which then need their own final hooks.
    for (bool ranHooks = true; std::exchange(ranHooks, false);) {
        // Collected anew on each pass until one runs no hook. If a hook adds one component, the
        // first pass runs the old hooks, the second runs the new one's and the third finds nothing
        // left.
        for (Component* component : AllComponentsBelow()) {
            // An earlier hook in this pass may have moved the component's node out of the subtree,
            // and then it lives on.
            if (component->_dying || !component->_node->IsInside(*this)) continue;
            component->RunFinalHooks();
            ranHooks = true;
        }
    }
    if (IsDestroyed()) return;  // a hook destroyed an ancestor
    MarkTreeDestroyed();
    Scene::Current().Bury(Detach());
}

void Node::MarkTreeDestroyed() {
    MarkDestroyed();
    _dying = true;
    _activeInTree = false;
    for (const auto& component : _components) component->MarkDestroyed();
    for (const auto& child : _children) child->MarkTreeDestroyed();
}

std::string Node::Path() const {
    // A node directly below a top node gives its bare name, so the top's empty name never shows: B
    // in root A gives "A/B".
    return _parent && _parent->_parent ? _parent->Path() + "/" + _name : _name;
}

void Node::SetActive(bool active) {
    if (std::exchange(_active, active) != active) {
        // A plan made while it was inactive has no part for it, and one made while it was active has no use for
        // it.
        _placeInPlan.plan = nullptr;
        Scene::ShapeChanged(*this);
    }
    RefreshActivity();
}

void Node::RefreshActivity() {
    if (IsDestroyed()) return;
    // Settle the whole subtree before any hook looks at it. No memory is freed until the frame ends.
    std::vector<Component*> affected;
    SpreadActivity(affected);
    for (Component* component : affected) component->SyncWithNode();
}

void Node::SpreadActivity(std::vector<Component*>& affected) {
    // The parent's flag must be settled first, so the walk goes downwards. An active node needs a
    // parent here.
    const bool activeInTree = _active && _parent->_activeInTree;
    // What lies below depends on this flag alone, so an unchanged node ends the walk.
    if (std::exchange(_activeInTree, activeInTree) == activeInTree) return;
    for (const auto& component : _components) affected.push_back(component.get());
    for (const auto& child : _children) child->SpreadActivity(affected);
}

Ref<Node> Node::Parent() const {
    // The scene's own two top nodes stay out of sight.
    return _parent && _parent->_parent ? _parent : nullptr;
}

void Node::SetParent(const Ref<Node>& parent, Keep keep) {
    Node& newParent = ParentOrTop(parent);
    if (&newParent == _parent || IsDestroyed()) return;
    // Checked before anything is detached, so a refused move leaves the tree as it was.
    if (newParent.IsInside(*this)) Throw<std::invalid_argument>(Path() + " cannot become its own descendant");

    // A copy, not a reference: the node's own transform is overwritten once it is read under the
    // new parent.
    const Affine world = WorldTransform();
    const Vec2 size = Size();
    const float rotation = WorldRotation();
    newParent.Adopt(Detach());
    if (keep == Keep::World) {
        SetSize(size);
        SetWorldRotation(rotation);
        SetWorldPosition(world.origin);
        // Compares axis lengths: an axis 2 long before and 0.5 now gives 4, and the scale is
        // multiplied by that. An axis of no length cannot be corrected by a factor and keeps its
        // scale.
        const auto ratio = [](Vec2 wanted, Vec2 now) { return now.Length() > 0 ? wanted.Length() / now.Length() : 1; };
        // Scale comes last, because under a parent scaled unevenly the axis lengths depend on the
        // rotation just set.
        SetScale(Scale() *
                 Vec2{ratio(world.xAxis, WorldTransform().xAxis), ratio(world.yAxis, WorldTransform().yAxis)});
    }
    RefreshActivity();
}

void Node::Adopt(std::unique_ptr<Node> child) {
    child->_parent = this;
    // The remembered offsets count from the old parent's part and mean nothing under another one.
    child->_placeInPlan.plan = nullptr;
    child->Invalidate();
    _children.push_back(std::move(child));
    // Marking from here up keeps the rule that a marked node has a marked parent, even if the
    // child was marked before it came.
    Scene::ShapeChanged(*this);
}

std::unique_ptr<Node> Node::Detach() {
    // Must come before the parent is forgotten, as the old ancestors are the ones that lost
    // something. The node must have a parent.
    Scene::ShapeChanged(*_parent);
    return TakeOut(std::exchange(_parent, nullptr)->_children, this);
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.emplace_back(child.get());
    return children;
}

Ref<Node> Node::Find(std::string_view path) const {
    // The end of every successful search; it also makes "A/" mean the same as "A".
    if (path.empty()) return const_cast<Node*>(this);
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    if (name == ".") return Find(rest);
    // A root's parent is hidden, so ".." from a root finds nothing.
    if (name == "..") return Parent() ? _parent->Find(rest) : nullptr;
    for (const auto& child : _children) {
        if (child->_name != name) continue;
        // Siblings may share a name, so a dead end moves on to the next: with two children A,
        // "A/B" finds B even if only the second has one.
        if (Ref<Node> found = child->Find(rest)) return found;
    }
    return {};
}

int Node::SiblingIndex() const {
    auto& siblings = Require(_parent)._children;
    return static_cast<int>(FindOwned(siblings, this) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    auto& siblings = Require(_parent)._children;
    std::unique_ptr<Node> self = TakeOut(siblings, this);
    // The index counts places among the other siblings, since the node is already out. Of four
    // children three remain, so 4 is clamped to 3, the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, SizeOf(siblings)), std::move(self));
    Scene::ShapeChanged(*_parent);
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(Require(_parent).ChildCount());
}

Ref<Component> Node::Add(const ComponentType& type) {
    // A node that is dying but not yet marked destroyed still accepts components; the loop in
    // Destroy picks them up.
    if (IsDestroyed()) ThrowMissingObject(typeid(Ref<Node>));
    Component& component = Attach(type);
    // Only after Attach has set the node and type.
    component.SyncWithNode();
    return &component;
}

Component& Node::Attach(const ComponentType& type) {
    Component& component = *_components.emplace_back(type.create());
    component._node = this;
    component._type = &type;
    component._drawPart = type.shapesDrawing || component.AsGraphic();
    // The third component sets bit 2, value 4. Beyond 32 there is no bit to shift to.
    if (component._drawPart && _components.size() <= 32) _drawParts |= 1u << (_components.size() - 1);
    Scene::ShapeChanged(*this);
    return component;
}

void Node::Release(Component& component) {
    Scene::Current().Bury(TakeOut(_components, &component));
    Scene::ShapeChanged(*this);
    // Later components have moved down one place, so the bits are rebuilt: with parts at 0 and 2,
    // removing component 1 turns binary 101 into 11.
    _drawParts = 0;
    for (std::size_t i = 0; i < std::min<std::size_t>(_components.size(), 32); ++i) {
        if (_components[i]->_drawPart) _drawParts |= 1u << i;
    }
}

// Own components come before children, and the first true ends the whole walk. This node's own
// activity is not asked about.
bool Node::Search(Inactive inactive, const std::function<bool(Component&)>& visit) const {
    return std::ranges::any_of(_components, [&](const auto& component) { return visit(*component); }) ||
           std::ranges::any_of(_children, [&](const auto& child) {
               return (child->_active || inactive == Inactive::Include) && child->Search(inactive, visit);
           });
}

std::vector<Component*> Node::AllComponentsBelow() const {
    std::vector<Component*> all;
    Search(Inactive::Include, [&](Component& component) {
        all.push_back(&component);
        return false;
    });
    return all;
}

}  // namespace velmor
