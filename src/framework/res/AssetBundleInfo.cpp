/*
 * Decides whether a loaded bundle may go: it must not be permanent, no recorded asset may have an
 * owner left, and no other bundle or special load may count on it.
 */
#include "framework/res/AssetBundleInfo.h"

#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"

namespace velmor {

bool MyWeakReference::isAlive() const {
    if (_target.As<Node>()) return true;
    const Ref<Component> component = _target.As<Component>();
    return component && !component->Type().builtIn;
}

void AssetBundleInfo::AddAssetRenference(const Ref<Object>& asset, const Ref<Object>& obj) {
    if (!asset) return;
    // Set ahead of the early returns, so that a permanent bundle is marked as directly loaded too.
    isDirectLoad = true;
    if (!obj) isPermanent = true;
    if (isPermanent) return;
    auto& owners = _assetRenfercenceMap[asset->InstanceId()];
    if (std::ranges::count(owners, obj, &MyWeakReference::Target) == 0) owners.emplace_back(obj);
}

const std::vector<MyWeakReference>* AssetBundleInfo::GetRenfercenceObjs(int assetHashCode) const {
    const auto found = _assetRenfercenceMap.find(assetHashCode);
    return found == _assetRenfercenceMap.end() ? nullptr : &found->second;
}

void AssetBundleInfo::RemoveUnUseAsset() {
    // Owners go first, then assets left without one, because `AssetHaveRenference` only looks at
    // whether the map is empty.
    for (auto& [asset, owners] : _assetRenfercenceMap) std::erase_if(owners, std::not_fn(&MyWeakReference::isAlive));
    std::erase_if(_assetRenfercenceMap, [](const auto& entry) { return entry.second.empty(); });
}

bool AssetBundleInfo::CanDestroy(bool isReomveUnUseAsset) {
    if (isPermanent) return false;
    if (isReomveUnUseAsset) RemoveUnUseAsset();
    return !AssetHaveRenference() && referencedCount <= 0;
}

}  // namespace velmor
