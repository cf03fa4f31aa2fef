/*
 * Sends each load by name to one of two sources: the bundle loader, under a bundle key, when
 * `AppConst::BundleMode` is on, and otherwise the resource library, under a folder path. On the
 * way in, the wanted C++ type becomes an `AssetType`; on the way out, the loader's untyped assets
 * become a typed pointer or node. Sprites asked for through `LoadMulitSprite` also pass through a
 * cache, which holds them until they are cleared or found destroyed.
 */
#include "framework/res/ResourceManager.h"

#include "framework/AppConst.h"
#include "framework/Util.h"
#include "framework/res/BundleLoader.h"

namespace velmor {
namespace {

// A type that matches none of the first three counts as text, so a new kind of asset needs its own
// branch here.
template <class T>
constexpr AssetType TypeOf = std::same_as<T, Node>        ? AssetType::Template
                             : std::same_as<T, Sprite>    ? AssetType::Sprite
                             : std::same_as<T, AudioClip> ? AssetType::Audio
                                                          : AssetType::Text;

template <class T>
Loaded<T> FirstOf(const std::vector<BundleLoader::Asset>& assets) {
    // The synchronous loader returns only what it found, so a failed load arrives here as an empty
    // list.
    if (assets.empty()) return nullptr;
    if constexpr (std::same_as<T, Node>) {
        return assets.front().object.As<Node>();
    } else {
        // An asset of another type than `T` gives null here, just as an absent one does.
        return std::dynamic_pointer_cast<T>(assets.front().shared);
    }
}

// An empty name counts as not being in a bundle, which sends the asynchronous loaders to the
// synchronous overload and its early null.
bool IsInBundle(const std::string& abName, const std::string& assetName) {
    return AppConst::BundleMode && !abName.empty() && !assetName.empty();
}

}  // namespace

template <class T>
Loaded<T> ResourceManager::LoadAsset(const std::string& abName, const std::string& assetName,
                                     const Ref<Object>& refObj) {
    if (abName.empty() || assetName.empty()) return nullptr;
    if (AppConst::BundleMode)
        return FirstOf<T>(
            BundleLoader::I().SYNCLoadAsset(BundleLoader::BundleKey(abName), {assetName}, TypeOf<T>, refObj));
    return ResourcesLoadAsset<T>(ResourcesLoadAbName(abName), assetName);
}

template <class T>
void ResourceManager::LoadAsset(const std::string& abName, const std::string& assetName, Answer<T> func,
                                const Ref<Object>& refObj) {
    // Outside a bundle the synchronous overload does the work and `func` runs before this returns.
    // An empty name takes this way in bundle mode too, and is answered with nothing without
    // reaching the bundle loader.
    if (!IsInBundle(abName, assetName)) return func(LoadAsset<T>(abName, assetName, refObj));
    const auto answer = [func](std::vector<BundleLoader::Asset> assets) { func(FirstOf<T>(assets)); };
    BundleLoader::I().LoadAsset(BundleLoader::BundleKey(abName), {assetName}, TypeOf<T>, answer, refObj);
}

template <class T>
void ResourceManager::LoadSpecilAsset(const std::string& bundleName, const std::string& assetName, Answer<T> callback,
                                      const Ref<Object>& refObj) {
    if (!IsInBundle(bundleName, assetName)) return callback(LoadAsset<T>(bundleName, assetName, refObj));
    // This loader hands over a single asset, so it is wrapped in a list of one to share the
    // conversion in `FirstOf`.
    const auto answer = [callback](BundleLoader::Asset asset) { callback(FirstOf<T>({asset})); };
    BundleLoader::I().LoadSpecilAsset(BundleLoader::BundleKey(bundleName), assetName, TypeOf<T>, answer, refObj);
}

template <class T>
Loaded<T> ResourceManager::ResourcesLoadAsset(const std::string& abName, const std::string& assetName) {
    // A sheet is a folder, so the name of one of its sprites needs no special care.
    const std::string path = abName + "/" + assetName;
    AssetLibrary& library = AssetLibrary::Resources();
    // The branches return different types, so they must be `if constexpr`: for each `T` only the
    // matching one is compiled.
    if constexpr (std::same_as<T, Node>) return library.Instantiate(path);
    if constexpr (std::same_as<T, Sprite>) return library.LoadSprite(path);
    if constexpr (std::same_as<T, AudioClip>) return library.LoadAudio(path);
    if constexpr (std::same_as<T, TextAsset>) return library.LoadText(path);
}

// The last part, which names the bundle, is dropped: "ui/bag/icons" gives "ui/bag", and so does
// "ui/bag/". A path without a slash gives an empty folder.
std::string ResourceManager::ResourcesLoadAbName(const std::string& abName) {
    const auto slash = abName.rfind('/');
    return slash == std::string::npos ? "" : abName.substr(0, slash);
}

// Takes off one closing slash at most: "ui/bag/" gives "ui/bag", while "ui/bag" stays as it is.
std::string ResourceManager::BundleLoadAbName(const std::string& abName) {
    return abName.ends_with('/') ? abName.substr(0, abName.size() - 1) : abName;
}

void ResourceManager::Initialize(const std::string& manifestName, Action initOK) {
    // Without bundles there is no manifest to wait for, so `initOK` runs before this returns.
    AppConst::BundleMode ? BundleLoader::I().Initialize(manifestName, std::move(initOK)) : initOK();
}

void ResourceManager::UnloadUnUseAssetBundle(bool isThorough) {
    if (AppConst::BundleMode) BundleLoader::I().UnloadUnUseAssetBundle(isThorough);
}

void ResourceManager::SetAssetBundlePermanent(const GameAssetPtr& asset, bool isPermanent) {
    if (asset) SetAssetBundlePermanent(asset->abName, isPermanent);
}

void ResourceManager::SetAssetBundlePermanent(const std::string& abName, bool isPermanent) {
    if (AppConst::BundleMode) BundleLoader::I().SetAssetBundlePermanent(BundleLoader::BundleKey(abName), isPermanent);
}

SpritePtr ResourceManager::LoadMulitSprite(const std::string& abName, const std::string& atlasName,
                                           const std::string& spriteName, const Ref<Object>& refObj) {
    if (abName.empty() || atlasName.empty() || spriteName.empty()) return nullptr;
    // "Icons" and "sword" make "Icons/sword", which serves both as the asset name and as the key
    // in the cache. `ClearnLoadSprites` has to join the names in the same way to find the entry.
    const std::string key = atlasName + "/" + spriteName;
    if (const auto cache = _sLoadedSprite.find(abName); cache != _sLoadedSprite.end()) {
        const auto known = cache->second.find(key);
        // The cache may still point to a sprite that has since been destroyed. Such an entry is
        // dropped and the sprite loaded again.
        if (known != cache->second.end() && !known->second->IsDestroyed()) return known->second;
        if (known != cache->second.end()) cache->second.erase(known);
    }
    SpritePtr sprite = LoadAsset<Sprite>(abName, key, refObj);
    // Only successes are stored, so a sprite that failed to load is tried again at the next
    // request.
    if (sprite) _sLoadedSprite[abName][key] = sprite;
    return sprite;
}

void ResourceManager::ClearnLoadSprites(const std::string& abName, const std::string& atlasName,
                                        const std::string& spriteName) {
    // The engine's clean-up is slow, so it runs only after something has been cleared.
    if (abName.empty()) {
        _sLoadedSprite.clear();
    } else if (atlasName.empty()) {
        if (_sLoadedSprite.erase(abName) == 0) return;
    } else {
        const auto cache = _sLoadedSprite.find(abName);
        // A single entry goes only when all three names are given and the entry exists; otherwise
        // this returns without the clean-up.
        if (spriteName.empty() || cache == _sLoadedSprite.end() ||
            cache->second.erase(atlasName + "/" + spriteName) == 0)
            return;
    }
    Util::ClearMemory();
}

SpritePtr ResourceManager::GetSpriteByName(const std::vector<SpritePtr>& sprites, std::string_view name) {
    // Null entries are skipped, and of several sprites with the same name the first wins.
    const auto found =
        std::ranges::find_if(sprites, [&](const SpritePtr& sprite) { return sprite && sprite->name == name; });
    return found == sprites.end() ? nullptr : *found;
}

// The template bodies are visible in this source file alone, so other files can link only against
// the types instantiated here. A new loadable type must be added to this list.
#define LOADABLE(T)                                                                                               \
    template Loaded<T> ResourceManager::LoadAsset<T>(const std::string&, const std::string&, const Ref<Object>&); \
    template void ResourceManager::LoadAsset<T>(const std::string&, const std::string&, Answer<T>,                \
                                                const Ref<Object>&);                                              \
    template void ResourceManager::LoadSpecilAsset<T>(const std::string&, const std::string&, Answer<T>,          \
                                                      const Ref<Object>&);                                        \
    template Loaded<T> ResourceManager::ResourcesLoadAsset<T>(const std::string&, const std::string&);

LOADABLE(Node)
LOADABLE(Sprite)
LOADABLE(AudioClip)
LOADABLE(TextAsset)

}  // namespace velmor
