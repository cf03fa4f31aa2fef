/*
 * Loads asset bundles together with the bundles they depend on, hands out their assets and unloads
 * what nobody uses. `Initialize` reads the manifest, which supplies the bundle names and
 * dependencies for later lookups. A load resolves its key to a name, reads and holds the
 * dependencies, then enters the bundle through `Admit`, the one place that creates records; assets
 * are then taken with `BundleInfoLoadAsset`, which notes their owners. Unloading runs the other
 * way: a bundle that goes releases the dependencies it held, and these may go in turn.
 */
#include "framework/res/BundleLoader.h"

#include <fmt/core.h>

#include "framework/AppConst.h"
#include "framework/CLoger.h"
#include "framework/Util.h"
#include "framework/res/ResourceManager.h"
#include "shared/core/Guard.h"
#include "shared/text/StringHelper.h"

namespace velmor {
namespace {

constexpr int DeepestDependency = 5;

// The extension is added only where it is missing, so a key leads to the same file name with or
// without it.
std::string FileNameOf(const std::string& key) {
    const std::string name = StringHelper::ToLower(key);
    return name.ends_with(AppConst::ExtName) ? name : name + AppConst::ExtName;
}

AssetBundle& BundleOf(const AssetBundleInfo& info) {
    return static_cast<AssetBundle&>(Require(info.assetBundle));
}

}  // namespace

void BundleLoader::InstallShippedBundles() {
    namespace fs = std::filesystem;
    fs::create_directories(AppConst::ResDir());
    for (const auto& entry : fs::directory_iterator(Util::shippedFilesPath())) {
        const fs::path& shipped = entry.path();
        const fs::path installed = AppConst::ResDir() / shipped.filename();
        // Equal times count as up to date, so a bundle is copied again only when the shipped file
        // is strictly newer.
        if (fs::exists(installed) && fs::last_write_time(installed) >= fs::last_write_time(shipped)) continue;
        // By way of another name, so that an interrupted copy does not pass for an up-to-date bundle.
        const fs::path partial = installed.string() + ".part";
        fs::copy_file(shipped, partial, fs::copy_options::overwrite_existing);
        fs::rename(partial, installed);
    }
}

std::string BundleLoader::BundleKey(const std::string& abName) {
    std::string key = ResourceManager::BundleLoadAbName(abName);
    // The key is flat, "a/b" becoming "a_b", so `GetRealAssetPath` looks for it by file name
    // instead of taking it for a path.
    std::ranges::replace(key, '/', '_');
    return key;
}

void BundleLoader::Initialize(const std::string& manifestName, Action initOK) {
    // `initOK` runs in either case. If no manifest could be loaded, the previous one and its names
    // stay in force.
    const auto onLoaded = [this, initOK](std::vector<Asset> assets) {
        if (const auto manifest = std::dynamic_pointer_cast<AssetBundleManifest>(At(assets, 0).shared)) {
            m_AssetBundleManifest = manifest;
            m_AllManifest.clear();
            for (const auto& [name, dependencies] : manifest->bundles) m_AllManifest.push_back(name);
        }
        initOK();
    };
    LoadAsset(manifestName, {AssetBundleManifest::AssetName}, AssetType::Manifest, {this, onLoaded});
}

std::string BundleLoader::GetRealAssetPath(const std::string& key) const {
    // This name passes as it stands, without extension or lookup, so it resolves even before there
    // is a manifest to search.
    if (key == AppConst::AssetDir) return key;
    const std::string fileName = FileNameOf(key);
    // A key with a slash counts as a full path and is not checked against the manifest; a wrong
    // one shows only when the file is opened.
    if (fileName.find('/') != std::string::npos) return fileName;
    const std::string name = FindInManifest(fileName);
    if (name.empty()) CLoger::LogError("GetRealAssetPath Error:>>" + fileName);
    return name;
}

std::string BundleLoader::FindInManifest(const std::string& fileName) const {
    for (const std::string& name : m_AllManifest) {
        // Only the part after the last slash is compared. Without a slash `rfind` gives `npos`,
        // and adding 1 wraps to 0, so the whole name is compared. Of two bundles with the same
        // file name in different folders, the first listed wins.
        if (std::string_view(name).substr(name.rfind('/') + 1) == fileName) return name;
    }
    return "";
}

BundleLoader::Names BundleLoader::DependenciesOf(const std::string& name) const {
    return m_AssetBundleManifest ? m_AssetBundleManifest->DependenciesOf(name) : Names();
}

BundleLoader::Record BundleLoader::GetLoadedAssetBundle(const std::string& name) const {
    const auto found = m_LoadedAssetBundles.find(name);
    return found == m_LoadedAssetBundles.end() ? nullptr : found->second;
}

BundleLoader::Asset BundleLoader::BundleInfoLoadAsset(const Record& info, const std::string& assetName, AssetType type,
                                                      const Ref<Object>& refObj) {
    if (!info || !info->assetBundle) return {};
    const Asset asset = BundleOf(*info).Load(assetName, type);
    if (!asset.object) return {};
    // Other assets are handed out themselves, and without `refObj` that makes the bundle
    // permanent.
    if (type != AssetType::Template) {
        info->AddAssetRenference(asset.object, refObj);
        return asset;
    }
    const Ref<Object> instance = asset.object.As<Node>()->Clone();
    // The caller gets the clone, but the owner is recorded under the template. Without `refObj`
    // the clone is its own owner, so the bundle can go once the clone is destroyed instead of
    // becoming permanent.
    info->AddAssetRenference(asset.object, refObj ? refObj : instance);
    return {instance, nullptr};
}

std::string BundleLoader::Resolve(const std::string& key) {
    const std::string name = GetRealAssetPath(key);
    if (name.empty()) _unreadable.insert(FileNameOf(key));
    return name;
}

// Assets that are not found are left out, so the result may be shorter than `assetNames` and its
// indices need not match. `LoadAsset` instead answers with one slot for each name, empty where
// nothing was found.
std::vector<BundleLoader::Asset> BundleLoader::SYNCLoadAsset(const std::string& key, const Names& assetNames,
                                                             AssetType type, const Ref<Object>& refObj) {
    const std::string name = Resolve(key);
    const Record info = name.empty() ? nullptr : SYNCLoadBunlde(name);
    std::vector<Asset> found;
    for (const std::string& assetName : assetNames) {
        if (Asset asset = BundleInfoLoadAsset(info, assetName, type, refObj); asset.object) found.push_back(asset);
    }
    return found;
}

BundleLoader::Record BundleLoader::SYNCLoadBunlde(const std::string& name) {
    if (const Record loaded = GetLoadedAssetBundle(name)) return loaded;
    Names held;
    // Dependencies come first, since `Admit` can only link the archives of those that are already
    // loaded.
    for (const std::string& dependency : DependenciesOf(name)) {
        SYNCLoadBunlde(dependency);
        Hold(dependency, held);
    }
    return Read(name, std::move(held));
}

void BundleLoader::LoadAsset(const std::string& key, Names assetNames, AssetType type,
                             Callback<void(std::vector<Asset>)> action, const Ref<Object>& refObj) {
    const std::string name = Resolve(key);
    // Not made, as a bundle that cannot be read: at once, as from the resource folder.
    if (name.empty()) return action(std::vector<Asset>(assetNames.size()));
    // Asked before the request is queued, as queueing creates the entry. One routine serves all
    // requests for a name.
    const bool inFlight = m_LoadRequests.contains(name);
    m_LoadRequests[name].push_back({type, std::move(assetNames), std::move(action), refObj});
    if (!inFlight) StartRoutine(OnLoadAsset(name));
}

Routine BundleLoader::OnLoadAsset(std::string name) {
    co_await OnLoadAssetBundle(name);
    if (const Record info = GetLoadedAssetBundle(name)) {
        // By index and by copy, since an answer may add requests.
        for (std::size_t i = 0; i < m_LoadRequests[name].size(); ++i)
            Answer(info, LoadAssetRequest(m_LoadRequests[name][i]));
        // The entry stays until the last answer is given. Meanwhile it keeps `UpdateDependencies`
        // from unloading the bundle, and requests made by an answer join the loop above.
        m_LoadRequests.erase(name);
        co_return;
    }
    CLoger::LogError("OnLoadAsset--->>>" + name);
    // Each is answered with nothing. Those that the answers make start a new read, so a bundle mended meanwhile is
    // read, and one that an answer asks for again cannot hold the frame for ever.
    const std::vector<LoadAssetRequest> waiting = std::move(m_LoadRequests[name]);
    m_LoadRequests.erase(name);
    for (const LoadAssetRequest& request : waiting) Answer(nullptr, request);
}

void BundleLoader::Answer(const Record& info, const LoadAssetRequest& request) {
    // Each asset is guarded on its own, so one that throws leaves its slot empty and the others
    // still load. The callback is called even when all slots are empty.
    std::vector<Asset> assets(request.assetNames.size());
    for (std::size_t i = 0; i < assets.size(); ++i)
        Guarded(
            [&] { assets[i] = BundleInfoLoadAsset(info, request.assetNames[i], request.assetType, request.refObj); });
    Guarded([&] { request.sharpFunc(assets); });
}

// While another routine reads the same bundle, this one waits frame by frame. If that read
// succeeded there is nothing left to do; if it failed, this one tries for itself.
Routine BundleLoader::OnLoadAssetBundle(std::string name) {
    while (_beingRead.contains(name)) co_await WaitNextFrame{};
    if (m_LoadedAssetBundles.contains(name)) co_return;

    _beingRead.insert(name);
    const Names dependencies = DependenciesOf(name);
    Names held;
    for (const std::string& dependency : dependencies) {
        co_await OnLoadAssetBundle(dependency);
        // Held directly after its load, before the next wait: in a later frame an unload could
        // otherwise remove it while the other dependencies are still being read.
        Hold(dependency, held);
    }
    co_await WaitNextFrame{};
    // A synchronous load may have brought the bundle in during the wait. `Admit` then returns that
    // record and gives back the counts in `held`.
    if (!Read(name, std::move(held)))
        CLoger::LogWarning("OnLoadAsset error--->>>cannot read " +
                           Util::GetFilePathToWWWPath(AppConst::ResDir() + name));
    _beingRead.erase(name);
}

void BundleLoader::LoadSpecilAsset(const std::string& key, const std::string& assetName, AssetType type,
                                   Callback<void(Asset)> callback, const Ref<Object>& refObj) {
    // The extension is appended without a check and the manifest is not asked, so `key` has to be
    // the bundle's path without it.
    const std::string name = StringHelper::ToLower(key) + AppConst::ExtName;
    const auto answer = [=, this] {
        const Record info = GetLoadedAssetBundle(name);
        // Counts this load as a user, so that `CanDestroy` refuses to let the bundle go even when
        // no owner of its assets is left.
        if (info) ++info->referencedCount;
        Asset asset;
        Guarded([&] { asset = BundleInfoLoadAsset(info, assetName, type, refObj); });
        callback(asset);
    };
    if (GetLoadedAssetBundle(name)) return answer();
    StartRoutine(SpecilLoadBundle(name, {this, answer}));
}

Routine BundleLoader::SpecilLoadBundle(std::string name, Action answer) {
    co_await WaitNextFrame{};
    // The installed file is tried first, the shipped one a frame later. The empty list means that
    // dependencies are neither loaded nor held here; `Admit` links those that happen to be loaded.
    if (!Admit(name, BundleArchive::Open(AppConst::ResDir() + name), {})) {
        co_await WaitNextFrame{};
        if (!Admit(name, BundleArchive::Open(Util::shippedFilesPath() + name), {})) _unreadable.insert(name);
    }
    answer();
}

void BundleLoader::Hold(const std::string& name, Names& held) {
    const Record info = GetLoadedAssetBundle(name);
    // Only dependencies that were really counted enter `held`, so `Release` later lowers exactly
    // the counts raised here.
    if (!info) return;
    ++info->referencedCount;
    held.push_back(name);
}

BundleLoader::Record BundleLoader::Read(const std::string& name, Names held) {
    const Record info = Admit(name, BundleArchive::Open(AppConst::ResDir() + name), std::move(held));
    if (!info) _unreadable.insert(name);
    return info;
}

BundleLoader::Record BundleLoader::Admit(const std::string& name, const BundleArchivePtr& archive, Names held) {
    // No new record is made, so the counts taken for it are returned at once. A dependency that
    // was loaded only for this bundle drops from 1 to 0 and, without owners of its own, is
    // unloaded again.
    if (!archive || m_LoadedAssetBundles.contains(name)) {
        Release(held, false, 0);
        return GetLoadedAssetBundle(name);
    }
    // The bundle's own archive comes first, followed by those of its loaded dependencies; one that
    // could not be read is skipped and does not stop the load.
    std::vector archives{archive};
    for (const std::string& dependency : DependenciesOf(name)) {
        if (const Record info = GetLoadedAssetBundle(dependency)) archives.push_back(BundleOf(*info).Archive());
    }
    m_Dependencies[name] = std::move(held);
    return m_LoadedAssetBundles[name] = std::make_shared<AssetBundleInfo>(std::make_shared<AssetBundle>(archives));
}

void BundleLoader::UnloadUnUseAssetBundle(bool isThorough) {
    // Goes through a copy, because one step may erase several records. The second test skips those
    // that went as dependencies of an earlier one. Bundles that were only loaded as dependencies
    // are left to `Release`.
    for (const auto& [name, info] : std::map(m_LoadedAssetBundles)) {
        if (!info->isDirectLoad || !m_LoadedAssetBundles.contains(name)) continue;
        info->RemoveUnUseAsset();
        UpdateDependencies(name, info, isThorough, 0);
    }
}

// `name` and `info` must not refer into `m_LoadedAssetBundles`, whose entry is erased on the way.
// The bundle asked for has depth 0 and its dependencies depth 1; at depth 6 the chain stops and
// the bundle stays loaded.
void BundleLoader::UpdateDependencies(const std::string& name, const Record& info, bool isThorough, int deep) {
    if (deep > DeepestDependency || !info->CanDestroy(true) || m_LoadRequests.contains(name)) return;
    // Taken out first, since `UnloadAssetBundleInternal` erases this entry and the names are
    // needed afterwards for the release.
    const Names held = std::move(m_Dependencies[name]);
    UnloadAssetBundleInternal(name, BundleOf(*info), isThorough);
    Release(held, isThorough, deep);
}

void BundleLoader::Release(const Names& held, bool isThorough, int deep) {
    for (const std::string& dependency : held) {
        const Record info = GetLoadedAssetBundle(dependency);
        if (!info) continue;
        // A dependency shared by two bundles goes from 2 to 1 with the first and stays; the second
        // brings it to 0, and it is unloaded if no owner or pending request needs it.
        --info->referencedCount;
        UpdateDependencies(dependency, info, isThorough, deep + 1);
    }
}

void BundleLoader::UnloadAssetBundleInternal(const std::string& name, AssetBundle& bundle, bool isThorough) {
    bundle.Unload(isThorough);
    m_Dependencies.erase(name);
    m_LoadedAssetBundles.erase(name);
    CLoger::Log(fmt::format("unloadAssetBundle---->> {} <<----- sucess. now bundleCount:{}", name,
                            m_LoadedAssetBundles.size()));
}

// Affects only a bundle that is loaded at this moment. One that the manifest does not list is
// looked up by its plain file name. Owners are not recorded while a bundle is permanent, so after
// a change to false those from that time do not hold it.
void BundleLoader::SetAssetBundlePermanent(const std::string& key, bool isPermanent) {
    const std::string fileName = FileNameOf(key);
    const std::string name = FindInManifest(fileName);
    if (const Record info = GetLoadedAssetBundle(name.empty() ? fileName : name)) info->isPermanent = isPermanent;
}

}  // namespace velmor
