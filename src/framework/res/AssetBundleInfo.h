#pragma once

#include <map>
#include <memory>
#include <vector>

#include "shared/core/Ref.h"

namespace velmor {

class AssetLibrary;

/// One user of an asset.
class MyWeakReference {
public:
    explicit MyWeakReference(Ref<Object> obj) : _target(std::move(obj)) {}

    const Ref<Object>& Target() const { return _target; }
    /// Only nodes and scripts count as living: a component that is one of the scene's own parts, such as a camera
    /// or a sound, does not, and neither does any other object.
    bool isAlive() const;

private:
    Ref<Object> _target;
};

/// Knows who still needs one loaded bundle.
class AssetBundleInfo {
public:
    explicit AssetBundleInfo(std::shared_ptr<AssetLibrary> bundle) : assetBundle(std::move(bundle)) {}

    /// An asset that is taken without an owner makes the bundle permanent.
    void AddAssetRenference(const Ref<Object>& asset, const Ref<Object>& obj);
    /// By the asset's id; null when nobody is recorded.
    const std::vector<MyWeakReference>* GetRenfercenceObjs(int assetHashCode) const;
    /// Forgets the owners that have been destroyed.
    void RemoveUnUseAsset();
    bool CanDestroy(bool isReomveUnUseAsset);
    bool AssetHaveRenference() const { return !_assetRenfercenceMap.empty(); }

    std::shared_ptr<AssetLibrary> assetBundle;
    /// The loaded bundles that depend on this one, and its special loads.
    int referencedCount = 0;
    bool isPermanent = false;
    /// An asset has been taken from it; it is not only a dependency.
    bool isDirectLoad = false;

private:
    std::map<int, std::vector<MyWeakReference>> _assetRenfercenceMap;
};

}  // namespace velmor
