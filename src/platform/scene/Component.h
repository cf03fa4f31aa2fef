#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Routine.h"
#include "shared/core/Any.h"
#include "shared/core/Ref.h"

/// In the public part of a component: its base class, then the fields that templates set and deep copies carry.
#define TEMPLATE_FIELDS(Base, ...)          \
    template <class Visitor>                \
    void VisitFields(Visitor& visitor) {    \
        Base::VisitFields(visitor);         \
        visitor(#__VA_ARGS__, __VA_ARGS__); \
    }

namespace velmor {

class Graphic;
class MethodTable;
class Node;
struct ComponentType;
struct DrawState;

/// A piece of behaviour on a node. The node owns it; everything else holds a `Ref`.
/// Constructors and destructors do no work: the hooks do, and each of them runs guarded.
class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;

    Ref<Node> GetNode() const;
    const ComponentType& Type() const { return *_type; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, and on a node that is active in the tree.
    bool IsRunning() const { return _running; }
    /// Its start hook has run and thrown, so it may be only half set up.
    bool StartFailed() const { return _startFailed; }

    /// Takes the component off its node. Its hooks run now; its memory is freed at the end of the frame.
    void Destroy();

    /// Runs the routine up to its first wait. It ends early when this component goes or its node is deactivated.
    /// On an inactive node nothing runs and the handle is empty.
    Ref<RunningRoutine> StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Lists the methods that templates and clips may call by name.
    virtual void DescribeMethods(MethodTable&) {}

    /// Lets a canvas, group or mask change how its node and everything below it is drawn and hit.
    virtual void ModifyDrawState(DrawState&) const {}
    virtual Graphic* AsGraphic() { return nullptr; }

    template <class Visitor>
    void VisitFields(Visitor& visitor) {
        visitor("enabled", _enabled);
    }

protected:
    /// Inside the call that adds or copies the component; on an inactive node, when that is first activated.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update and after whoever made the component has set it up.
    virtual void OnStart() {}
    /// The scene calls these only on components whose class has its own: the first time that one of a class
    /// reaches the empty default, the class is no longer called. So an override never calls this base.
    virtual void OnUpdate();
    virtual void OnLateUpdate();
    /// Also just before `OnDestroy`.
    virtual void OnDisable() {}
    /// Only after an `OnCreate`. Handles into the dying subtree still work here.
    virtual void OnDestroy() {}
    virtual void OnFocusChanged(bool /*hasFocus*/) {}

    Node& OwnNode() const { return *_node; }

private:
    friend class Node;
    friend class Scene;

    /// Gives whether the hook ran through.
    bool RunHook(void (Component::*hook)());
    /// Runs whichever of the create, enable and disable hooks the present state calls for.
    void SyncWithNode();
    void RunFinalHooks();

    Node* _node = nullptr;
    const ComponentType* _type = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _startFailed = false;
    bool _dying = false;
    bool _hasRoutines = false;
    /// It draws, or changes how what lies below is drawn.
    bool _drawPart = false;
};

}  // namespace velmor
