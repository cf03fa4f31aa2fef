/*
 * Keeps a component's hooks in step with its flags and its node's active state. `SyncWithNode`
 * handles changes during its life, `RunFinalHooks` the end of it. Both call hooks through
 * `RunHook`, which records a standard exception and returns false, so the state already set
 * stands.
 */
#include "platform/scene/Component.h"

#include <fmt/core.h>

#include "platform/scene/ComponentType.h"
#include "platform/scene/Scene.h"
#include "shared/core/Guard.h"

namespace velmor {

Ref<Node> Component::GetNode() const {
    return _node;
}

void Component::OnUpdate() {
    Scene::Current().LeaveHook(*_type, &ComponentType::quietUpdate);
}

void Component::OnLateUpdate() {
    Scene::Current().LeaveHook(*_type, &ComponentType::quietLateUpdate);
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    SyncWithNode();
}

void Component::Destroy() {
    // `RunFinalHooks` sets `_dying` before any hook, so a hook that calls this again returns here.
    if (_dying) return;
    RunFinalHooks();
    MarkDestroyed();
    _node->Release(*this);
}

Ref<RunningRoutine> Component::StartRoutine(Routine routine) {
    if (_dying || !_node->IsActiveInTree()) return {};
    _hasRoutines = true;
    return Scene::Current().StartRoutine(std::move(routine), *this);
}

void Component::StopAllRoutines() {
    if (std::exchange(_hasRoutines, false)) Scene::Current().StopRoutinesOf(*this);
}

bool Component::RunHook(void (Component::*hook)()) {
    try {
        (this->*hook)();
        return true;
    } catch (const std::exception& error) {
        const std::string where = fmt::format("{} on {}", TypeName(typeid(*this)), _node->Path());
        Faults::Record(fmt::format("{} ({})", DescribeException(error), where));
        // A hook that throws in every frame is told once, and then how often it came again.
        Faults::LogOnce(DescribeException(error), where);
        return false;
    }
}

void Component::SyncWithNode() {
    if (_dying) return;
    if (!_node->IsActiveInTree()) {
        // Only an inactive node stops routines here; `SetEnabled(false)` by itself leaves them
        // running.
        StopAllRoutines();
    } else if (!std::exchange(_created, true)) {
        Scene::Current().Enlist(*this);
        RunHook(&Component::OnCreate);
    }
    // Read after `OnCreate`, which may itself have disabled or destroyed the component.
    const bool shouldRun = !_dying && _enabled && _node->IsActiveInTree();
    // The new state is stored before its hook runs, so an `OnEnable` that disables the component
    // gets a nested `OnDisable`.
    if (std::exchange(_running, shouldRun) == shouldRun) return;
    Scene::ShapeChanged(*_node);
    RunHook(shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

void Component::RunFinalHooks() {
    if (std::exchange(_dying, true)) return;
    StopAllRoutines();
    if (std::exchange(_running, false)) {
        Scene::ShapeChanged(*_node);
        RunHook(&Component::OnDisable);
    }
    // `_created` is set before `OnCreate` runs, so this also follows an `OnCreate` that threw.
    if (_created) RunHook(&Component::OnDestroy);
}

}  // namespace velmor
