#include "framework/res/ResourceManager.h"

#include "framework/Util.h"

namespace velmor {

template <class T>
Loaded<T> ResourceManager::LoadAsset(const std::string& abName, const std::string& assetName, const Ref<Object>&) {
    if (abName.empty() || assetName.empty()) return nullptr;
    return ResourcesLoadAsset<T>(ResourcesLoadAbName(abName), assetName);
}

template <class T>
void ResourceManager::LoadAsset(const std::string& abName, const std::string& assetName, Answer<T> func,
                                const Ref<Object>& refObj) {
    func(LoadAsset<T>(abName, assetName, refObj));
}

template <class T>
void ResourceManager::LoadSpecilAsset(const std::string& bundleName, const std::string& assetName, Answer<T> callback,
                                      const Ref<Object>& refObj) {
    callback(LoadAsset<T>(bundleName, assetName, refObj));
}

template <class T>
Loaded<T> ResourceManager::ResourcesLoadAsset(const std::string& abName, const std::string& assetName) {
    // A sheet is a folder, so the name of one of its sprites needs no special care.
    const std::string path = abName + "/" + assetName;
    AssetLibrary& library = AssetLibrary::Resources();
    if constexpr (std::same_as<T, Node>) return library.Instantiate(path);
    if constexpr (std::same_as<T, Sprite>) return library.LoadSprite(path);
    if constexpr (std::same_as<T, AudioClip>) return library.LoadAudio(path);
    if constexpr (std::same_as<T, TextAsset>) return library.LoadText(path);
}

std::string ResourceManager::ResourcesLoadAbName(const std::string& abName) {
    const auto slash = abName.rfind('/');
    return slash == std::string::npos ? "" : abName.substr(0, slash);
}

std::string ResourceManager::BundleLoadAbName(const std::string& abName) {
    return abName.ends_with('/') ? abName.substr(0, abName.size() - 1) : abName;
}

void ResourceManager::Initialize(const std::string&, Action initOK) {
    initOK();
}

void ResourceManager::UnloadUnUseAssetBundle(bool) {}

void ResourceManager::SetAssetBundlePermanent(const GameAssetPtr& asset, bool isPermanent) {
    if (asset) SetAssetBundlePermanent(asset->abName, isPermanent);
}

void ResourceManager::SetAssetBundlePermanent(const std::string&, bool) {}

SpritePtr ResourceManager::LoadMulitSprite(const std::string& abName, const std::string& atlasName,
                                           const std::string& spriteName, const Ref<Object>& refObj) {
    if (abName.empty() || atlasName.empty() || spriteName.empty()) return nullptr;
    const std::string key = atlasName + "/" + spriteName;
    auto& cache = _sLoadedSprite[abName];
    if (const auto known = cache.find(key); known != cache.end() && !known->second->IsDestroyed()) return known->second;

    cache.erase(key);
    SpritePtr sprite = LoadAsset<Sprite>(abName, key, refObj);
    if (sprite) cache[key] = sprite;
    return sprite;
}

void ResourceManager::ClearnLoadSprites(const std::string& abName, const std::string& atlasName,
                                        const std::string& spriteName) {
    if (abName.empty()) {
        _sLoadedSprite.clear();
    } else if (atlasName.empty()) {
        _sLoadedSprite.erase(abName);
    } else {
        _sLoadedSprite[abName].erase(atlasName + "/" + spriteName);
    }
    Util::ClearMemory();
}

SpritePtr ResourceManager::GetSpriteByName(const std::vector<SpritePtr>& sprites, std::string_view name) {
    const auto found =
        std::ranges::find_if(sprites, [&](const SpritePtr& sprite) { return sprite && sprite->name == name; });
    return found == sprites.end() ? nullptr : *found;
}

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
