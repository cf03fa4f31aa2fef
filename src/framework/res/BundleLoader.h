#pragma once

#include "framework/SingleObject.h"
#include "framework/res/AssetBundleInfo.h"
#include "platform/assets/AssetBundle.h"

namespace velmor {

/// `ResourceManager`'s bundle mode: loads bundles from `AppConst::ResDir` on demand, dependencies first, and unloads
/// those that nobody uses. A "key" is a bundle path with "_" for "/"; a "name" is what the manifest calls the bundle.
class BundleLoader : public SingleObject<BundleLoader> {
public:
    using Asset = AssetBundle::Asset;
    using Names = std::vector<std::string>;

    /// Brings the resource folder up to date with the bundles that ship with the program.
    static void InstallShippedBundles();
    static std::string BundleKey(const std::string& abName);

    /// Never answers when the manifest's bundle cannot be loaded.
    void Initialize(const std::string& manifestName, Action initOK);
    /// The name for a key; empty, after a logged error, when the manifest has none.
    std::string GetRealAssetPath(const std::string& key) const;
    std::shared_ptr<AssetBundleInfo> GetLoadedAssetBundle(const std::string& name) const;

    /// Only those that were found.
    std::vector<Asset> SYNCLoadAsset(const std::string& key, const Names& assetNames, AssetType type,
                                     const Ref<Object>& refObj = {});
    /// One entry a name. A bundle that cannot be loaded gives no answer.
    void LoadAsset(const std::string& key, Names assetNames, AssetType type, Callback<void(std::vector<Asset>)> action,
                   const Ref<Object>& refObj = {});
    /// Needs no manifest, loads no dependencies, falls back on the shipped files, and always answers.
    void LoadSpecilAsset(const std::string& key, const std::string& assetName, AssetType type,
                         Callback<void(Asset)> callback, const Ref<Object>& refObj = {});

    void UnloadUnUseAssetBundle(bool isThorough);
    void SetAssetBundlePermanent(const std::string& key, bool isPermanent);

private:
    struct LoadAssetRequest {
        AssetType assetType;
        Names assetNames;
        Callback<void(std::vector<Asset>)> sharpFunc;
        Ref<Object> refObj;
    };
    using Record = std::shared_ptr<AssetBundleInfo>;

    static Asset BundleInfoLoadAsset(const Record& info, const std::string& assetName, AssetType type,
                                     const Ref<Object>& refObj);
    std::string FindInManifest(const std::string& fileName) const;
    Names DependenciesOf(const std::string& name) const;

    Record SYNCLoadBunlde(const std::string& name);
    Routine OnLoadAsset(std::string name);
    Routine OnLoadAssetBundle(std::string name);
    Routine SpecilLoadBundle(std::string name, Action answer);
    void Answer(const Record& info, const LoadAssetRequest& request);

    /// Counts one more user of the bundle, if it is loaded, and notes that in `held`.
    void Hold(const std::string& name, Names& held);
    /// Records the bundle with the counts that were taken for it, or gives those back when it brings nothing new.
    Record Admit(const std::string& name, const BundleArchivePtr& archive, Names held);
    void Release(const Names& held, bool isThorough, int deep);
    void UpdateDependencies(const std::string& name, const Record& info, bool isThorough, int deep);
    void UnloadAssetBundleInternal(const std::string& name, AssetBundle& bundle, bool isThorough);

    std::shared_ptr<AssetBundleManifest> m_AssetBundleManifest;
    Names m_AllManifest;
    /// Those on which each loaded bundle holds a count.
    std::map<std::string, Names> m_Dependencies;
    std::map<std::string, Record> m_LoadedAssetBundles;
    std::map<std::string, std::vector<LoadAssetRequest>> m_LoadRequests;
    std::set<std::string> _beingRead;
};

}  // namespace velmor
