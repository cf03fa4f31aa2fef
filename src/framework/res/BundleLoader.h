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

    void Initialize(const std::string& manifestName, Action initOK);
    /// The name for a key; empty, after a logged error, when the manifest has none.
    std::string GetRealAssetPath(const std::string& key) const;
    std::shared_ptr<AssetBundleInfo> GetLoadedAssetBundle(const std::string& name) const;

    /// Only those that were found.
    std::vector<Asset> SYNCLoadAsset(const std::string& key, const Names& assetNames, AssetType type,
                                     const Ref<Object>& refObj = {});
    /// One entry a name, each empty when the bundle cannot be found or read. Answers once, in a later frame, or at once
    /// when the manifest does not list the bundle.
    void LoadAsset(const std::string& key, Names assetNames, AssetType type, Callback<void(std::vector<Asset>)> action,
                   const Ref<Object>& refObj = {});
    /// Needs no manifest, loads no dependencies, falls back on the shipped files, and always answers.
    void LoadSpecilAsset(const std::string& key, const std::string& assetName, AssetType type,
                         Callback<void(Asset)> callback, const Ref<Object>& refObj = {});

    void UnloadUnUseAssetBundle(bool isThorough);
    void SetAssetBundlePermanent(const std::string& key, bool isPermanent);

    /// The bundles that were asked for in vain: missing, damaged, or not in the manifest.
    const std::set<std::string>& Unreadable() const { return _unreadable; }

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
    /// As `GetRealAssetPath`, noting a key that the manifest does not know.
    std::string Resolve(const std::string& key);
    std::string FindInManifest(const std::string& fileName) const;
    Names DependenciesOf(const std::string& name) const;

    Record SYNCLoadBunlde(const std::string& name);
    /// From the resource folder, with the counts taken for its dependencies.
    Record Read(const std::string& name, Names held);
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
    std::set<std::string> _unreadable;
};

}  // namespace velmor
