#pragma once

// A small actor and component model that needs no scene. An actor has at most one component of a type.

#include <functional>
#include <memory>
#include <typeinfo>

#include "shared/core/Callback.h"
#include "shared/core/Ref.h"

namespace velmor {

struct IComponent {
    virtual ~IComponent() = default;
    virtual void Awake() = 0;
    virtual void OnDestroy() = 0;
};
using IComponentPtr = std::shared_ptr<IComponent>;

struct IStart {
    virtual ~IStart() = default;
    virtual void Start() = 0;
};

struct IUpdate {
    virtual ~IUpdate() = default;
    virtual void Update() = 0;
};

/// A component type as a value, since virtual methods cannot be templates.
struct ComponentKind {
    template <std::derived_from<IComponent> T>
    static ComponentKind Of() {
        return {typeid(T), []() -> IComponentPtr { return std::make_shared<T>(); },
                [](const IComponentPtr& component) { return dynamic_cast<T*>(component.get()) != nullptr; }};
    }

    const std::type_info& type;
    IComponentPtr (*create)();
    /// Derived types match too.
    bool (*matches)(const IComponentPtr&);
};

/// For an actor that makes its own components.
struct IComponentCreater {
    virtual ~IComponentCreater() = default;
    virtual IComponentPtr CreateComponent(const ComponentKind& kind) = 0;
};

struct IActor : Object {
    template <class T>
    std::shared_ptr<T> AddComponent() {
        return std::dynamic_pointer_cast<T>(Add(ComponentKind::Of<T>()));
    }
    template <class T>
    std::shared_ptr<T> GetComponent() {
        return std::dynamic_pointer_cast<T>(Get(ComponentKind::Of<T>()));
    }
    template <class T>
    bool RemoveComponent() {
        return Remove(ComponentKind::Of<T>());
    }
    virtual void RemoveAllCompoent() = 0;

protected:
    virtual IComponentPtr Add(const ComponentKind& kind) = 0;
    virtual IComponentPtr Get(const ComponentKind& kind) = 0;
    virtual bool Remove(const ComponentKind& kind) = 0;
};

/// Nothing happens for an absent actor. Removing always gives true.
struct ICompentManager : Object {
    template <class T>
    std::shared_ptr<T> AddComponent(const Ref<IActor>& obj) {
        return std::dynamic_pointer_cast<T>(Add(obj, ComponentKind::Of<T>()));
    }
    template <class T>
    std::shared_ptr<T> GetComponent(const Ref<IActor>& obj) {
        return std::dynamic_pointer_cast<T>(Get(obj, ComponentKind::Of<T>()));
    }
    template <class T>
    bool RemoveComponent(const Ref<IActor>& obj) {
        return Remove(obj, ComponentKind::Of<T>());
    }

    virtual IComponentPtr Add(const Ref<IActor>& obj, const ComponentKind& kind) = 0;
    virtual IComponentPtr Get(const Ref<IActor>& obj, const ComponentKind& kind) = 0;
    virtual bool Remove(const Ref<IActor>& obj, const ComponentKind& kind) = 0;
    virtual void RemoveAllCompoent(const Ref<IActor>& obj) = 0;
    /// Starts the new components, then updates all. A hook that throws does not stop the pass.
    virtual void ExeUpdate(const Callback<void(const std::exception&)>& onException) = 0;
};

class ComponentBase : public IComponent {
public:
    /// Empty unless the component is registered.
    const Ref<IActor>& Actor() const { return actor; }
    void Awake() override {}
    void OnDestroy() override {}

private:
    friend class CompentManager;
    void SetActor(const Ref<IActor>& owner) { actor = owner; }
    void ClearnActor() { actor = nullptr; }

    Ref<IActor> actor;
};

/// Leaves everything to its manager, and does nothing without one.
class ActorBase : public IActor {
public:
    virtual Ref<ICompentManager> CompentManager() const = 0;

    void RemoveAllCompoent() override {
        if (const auto manager = CompentManager()) manager->RemoveAllCompoent(this);
    }

protected:
    IComponentPtr Add(const ComponentKind& kind) override {
        const auto manager = CompentManager();
        return manager ? manager->Add(this, kind) : nullptr;
    }
    IComponentPtr Get(const ComponentKind& kind) override {
        const auto manager = CompentManager();
        return manager ? manager->Get(this, kind) : nullptr;
    }
    bool Remove(const ComponentKind& kind) override {
        const auto manager = CompentManager();
        return !manager || manager->Remove(this, kind);
    }
};

}  // namespace velmor
