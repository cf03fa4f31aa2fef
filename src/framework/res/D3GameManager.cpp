/*
 * Creates template instances through the inherited cache, then hangs each under the given parent
 * or, without one, under the scene root.
 */
#include "framework/res/D3GameManager.h"

#include "shared/objects/FunHelper.h"

namespace velmor {

Ref<Node> D3GameManager::Root() {
    static Ref<Node> root;
    // Searched again on each call while the reference is empty, so a root that appears later is
    // still found.
    if (!root) root = Scene::Current().FindNode("3DGameRoot");
    return root;
}

void D3GameManager::Create(const GameAssetPtr& asset, Callback<void(Ref<Node>)> callback, Ref<Node> parent,
                           bool isSpecilUI) {
    const auto place = [callback, parent](ItemPtr item) {
        if (!item) return;
        item->instance->SetParent(parent ? parent : Root());
        FunHelper::SafeInvoke(callback, item->instance);
    };
    LoadTemplateItem<TemplateItem>(asset, place, isSpecilUI);
}

void D3GameManager::Destroy(const GameAssetPtr& asset, bool isDestroy, bool isDestroyAb) {
    DestroyTemplateItem<TemplateItem>(asset, {}, isDestroy, isDestroyAb);
}

}  // namespace velmor
