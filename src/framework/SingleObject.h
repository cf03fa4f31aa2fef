#pragma once

#include "platform/scene/Scene.h"

namespace velmor {

/// The node "[GameManager]", which holds the managers and outlives scene changes. It is made on first use.
Ref<Node> GameManagerNode();

/// Base of the managers that are components. `T` is the derived class.
template <class T>
class SingleObject : public Component {
public:
    /// The one in the scene, or else a new one on "[GameManager]".
    /// Once one has been destroyed, as at shutdown, this gives a dormant one that no hook ever reaches.
    static T& I() {
        if (!i) i = Locate();
        return *i;
    }
    /// The one that `I` has given, if any; it makes none.
    static Ref<T> Existing() { return i; }

protected:
    void OnDestroy() override { Scene::Current().Service<History>().isDestroy = true; }

private:
    struct History {
        bool isDestroy = false;
    };

    static Ref<T> Locate() {
        Scene& scene = Scene::Current();
        if (scene.Service<History>().isDestroy) return Node::Create("Dormant", &scene.Shelf())->Add<T>();
        const Ref<T> placed = scene.FindComponent<T>();
        return placed ? placed : GameManagerNode()->Add<T>();
    }

    static inline Ref<T> i;
};

}  // namespace velmor
