#include "framework/SingleObject.h"

namespace velmor {

Ref<Node> GameManagerNode() {
    constexpr const char* name = "[GameManager]";
    if (const Ref<Node> existing = Scene::Current().FindNode(name)) return existing;
    const Ref<Node> node = Node::Create(name);
    Scene::Current().KeepAcrossScenes(node);
    return node;
}

}  // namespace velmor
