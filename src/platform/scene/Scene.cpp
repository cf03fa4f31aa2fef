/*
 * Drives the frame: the clock moves first, then input, hooks, routines, animation and layout
 * follow in a fixed order, and what was destroyed is freed near the end. The component lists hold
 * plain addresses, so dead components stay allocated until FreeTheDead has taken them off those
 * lists. The one current scene is reached through a static pointer, which nodes use to bury what
 * they remove and to report changes of shape.
 */
#include "platform/scene/Scene.h"

#include "platform/device/Preferences.h"
#include "platform/scene/ComponentType.h"
#include "shared/core/Errors.h"
#include "shared/core/Guard.h"

namespace velmor {
namespace {

Scene* current = nullptr;

// Depth first, so a match deep in an early child beats a later sibling. An inactive child hides
// everything below it.
Node* FindActiveBelow(const Node& parent, std::string_view name) {
    for (const auto& child : parent.OwnedChildren()) {
        if (!child->IsActive()) continue;
        if (child->Name() == name) return child.get();
        if (Node* found = FindActiveBelow(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

Scene::Scene() : _top(new Node("")), _shelf(new Node("")) {
    if (current) Throw<std::logic_error>("there is a scene already");
    current = this;
    // Activity spreads down from here. The shelf keeps its false, so nodes under it count as
    // inactive in the tree.
    _top->_activeInTree = true;
    _top->SetSize({});
    _shelf->SetSize({});
}

Scene::~Scene() {
    // The managers go last, since the screens' destroy hooks call them.
    Clear();
    while (_top->ChildCount() > 0) _top->Child(0)->Destroy();
    _routines.clear();
    _graveyard.clear();
    _shelf->_children.clear();
    // The member is emptied before the services are destroyed, so it is never seen half cleared.
    std::exchange(_services, {}).clear();
    // Not earlier, since destroying nodes goes through Current.
    current = nullptr;
    Preferences::Save();
}

Scene& Scene::Current() {
    return Require(current);
}

bool Scene::Exists() {
    return current != nullptr;
}

void Scene::Step(float seconds) {
    AdvanceTime(seconds);
    Guarded(readingInput);
    RunStartHooks();
    RunHooks(_updating, &Component::OnUpdate, &ComponentType::quietUpdate);
    RunRoutines();
    Guarded(animating);
    // Starts what updates, routines or animation have created, because a component gets no late
    // update before its start hook.
    RunStartHooks();
    RunHooks(_lateUpdating, &Component::OnLateUpdate, &ComponentType::quietLateUpdate);
    // What was opened late in the frame must not be drawn before it has set itself up.
    RunStartHooks();
    Guarded(layingOut);
    FreeTheDead();
    Preferences::TryAgainIfFailed(_realTime);
}

void Scene::AdvanceTime(float seconds) {
    ++time.frame;
    // After a long stall the game moves on by the capped delta, while the real time below takes
    // the full length.
    time.unscaledDelta = std::min(seconds, LongestDelta);
    time.delta = time.unscaledDelta * time.scale;
    time.gameTime = static_cast<float>(_gameTime += time.delta);
    time.realTime = static_cast<float>(_realTime += seconds);
}

// The three walks go by index, because the calls add to the lists.

void Scene::RunStartHooks() {
    for (std::size_t i = 0; i < _unstarted.size(); ++i) {
        Component& component = *_unstarted[i];
        // Marked as started before the hook runs, so a failed start is not repeated. Components
        // that are not running stay listed and wait.
        if (component._running && !std::exchange(component._started, true))
            component._startFailed = !component.RunHook(&Component::OnStart);
    }
    std::erase_if(_unstarted, [](const Component* component) { return component->_started; });
}

void Scene::RunHooks(std::vector<Component*>& called, void (Component::*hook)(), bool ComponentType::*quiet) {
    for (std::size_t i = 0; i < called.size(); ++i) {
        Component& component = *called[i];
        if (component._running && component._started) component.RunHook(hook);
    }
    // Waits until the walk is over, as erasing would shift the indexes. All listed components of a
    // quiet class go, and Enlist leaves out later ones.
    if (std::exchange(_learntQuietClass, false)) {
        std::erase_if(called, [&](const Component* component) { return component->_type->*quiet; });
    }
}

void Scene::LeaveHook(const ComponentType& type, bool ComponentType::*quiet) {
    // The flags are mutable: a class's types are made const, once.
    if (!std::exchange(const_cast<ComponentType&>(type).*quiet, true)) _learntQuietClass = true;
}

void Scene::RunRoutines() {
    for (std::size_t i = 0; i < _routines.size(); ++i) _routines[i]->Step();
}

void Scene::FreeTheDead() {
    // Comes before the early return, because a routine that ends puts nothing in the graveyard.
    std::erase_if(_routines, [](const auto& routine) { return routine->IsDestroyed(); });
    if (_graveyard.empty()) return;
    // Whatever kept addresses from the last walk must not follow them into freed memory.
    ++_shapeVersion;
    // Reads the components themselves, so the lists must be swept before the graveyard is emptied.
    // A new list of component addresses needs the same sweep.
    const auto isDead = [](const Component* component) { return component->IsDestroyed(); };
    std::erase_if(_created, isDead);
    std::erase_if(_updating, isDead);
    std::erase_if(_lateUpdating, isDead);
    std::erase_if(_unstarted, isDead);
    // Swapped out first, so anything buried during destruction lands in a fresh list.
    std::exchange(_graveyard, {}).clear();
}

void Scene::SetFocus(bool hasFocus) {
    if (std::exchange(_hasFocus, hasFocus) == hasFocus) return;
    // Walks a copy, because a handler may create components and so grow the list.
    for (Component* component : std::vector(_created)) {
        if (component->_dying || !component->_node->IsActiveInTree()) continue;
        Guarded([&] { component->OnFocusChanged(hasFocus); });
    }
    if (!hasFocus) Preferences::Save();
}

void Scene::RequestClose() {
    bool asked = false;
    // A question that fails to open must not keep the player in.
    Guarded([&] { asked = askBeforeClosing(); });
    if (!asked) RequestQuit();
}

Ref<Node> Scene::FindNode(std::string_view name) const {
    return FindActiveBelow(*_top, name);
}

void Scene::Clear() {
    for (const Ref<Node>& root : _top->Children()) {
        // A handle may be empty by now, if the hooks of an earlier root destroyed this one.
        if (root && std::ranges::find(_kept, root) == _kept.end()) root->Destroy();
    }
}

void Scene::ShapeChanged(Node& where) {
    // Nodes may change while there is no scene; they are still marked below.
    if (current) ++current->_shapeVersion;
    // What was marked in this epoch has its ancestors marked already.
    for (Node* node = &where; node && node->_shapeChangedIn != shapeEpoch; node = node->_parent)
        node->_shapeChangedIn = shapeEpoch;
}

void Scene::Enlist(Component& component) {
    _created.push_back(&component);
    _unstarted.push_back(&component);
    if (!component._type->quietUpdate) _updating.push_back(&component);
    if (!component._type->quietLateUpdate) _lateUpdating.push_back(&component);
}

Ref<RunningRoutine> Scene::StartRoutine(Routine routine, Component& owner) {
    // The reference stays good if the first step starts more routines, since the list may move its
    // pointers but not the objects.
    RunningRoutine& running = *_routines.emplace_back(std::make_unique<RunningRoutine>(std::move(routine), &owner));
    // Runs up to the first wait at once, so the handle returned may already test false.
    running.Step();
    return &running;
}

void Scene::StopRoutinesOf(const Component& owner) {
    for (const auto& routine : _routines) {
        // Only marks the routine, so the list does not change under the loop.
        if (routine->BelongsTo(owner)) routine->Stop();
    }
}

}  // namespace velmor
