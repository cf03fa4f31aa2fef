#pragma once

#include <map>

#include "framework/SingleObject.h"
#include "framework/res/GameAsset.h"
#include "platform/assets/AssetLibrary.h"

namespace velmor {

/// What loading a `T` gives. `T` is `Sprite`, `AudioClip`, `TextAsset`, or `Node` for a new instance of a template.
template <class T>
using Loaded = std::conditional_t<std::same_as<T, Node>, Ref<Node>, std::shared_ptr<T>>;

/// The one place where assets are loaded by name. What cannot be loaded is absent.
/// `refObj` is the object whose life keeps the asset's bundle loaded.
class ResourceManager : public SingleObject<ResourceManager> {
public:
    template <class T>
    using Answer = Callback<void(Loaded<T>)>;

    template <class T>
    Loaded<T> LoadAsset(const GameAssetPtr& asset, const Ref<Object>& refObj = {}) {
        return asset ? LoadAsset<T>(asset->abName, asset->assetName, refObj) : nullptr;
    }
    template <class T>
    Loaded<T> LoadAsset(const std::string& abName, const std::string& assetName, const Ref<Object>& refObj = {});

    /// These answer exactly once, so that a caller never waits for ever: from the resource folder before they return,
    /// from a bundle in a later frame. What cannot be found or read, an empty name included, answers with nothing.
    template <class T>
    void LoadAsset(const GameAssetPtr& asset, Answer<T> func, const Ref<Object>& refObj = {}) {
        asset ? LoadAsset<T>(asset->abName, asset->assetName, std::move(func), refObj) : func(nullptr);
    }
    template <class T>
    void LoadAsset(const std::string& abName, const std::string& assetName, Answer<T> func,
                   const Ref<Object>& refObj = {});
    template <class T>
    void LoadSpecilAsset(const std::string& bundleName, const std::string& assetName, Answer<T> callback,
                         const Ref<Object>& refObj = {});

    template <class T>
    static Loaded<T> ResourcesLoadAsset(const std::string& abName, const std::string& assetName);
    /// The folder of a bundle path.
    static std::string ResourcesLoadAbName(const std::string& abName);
    static std::string BundleLoadAbName(const std::string& abName);

    void Initialize(const std::string& manifestName, Action initOK);
    void UnloadUnUseAssetBundle(bool isThorough);
    void SetAssetBundlePermanent(const GameAssetPtr& asset, bool isPermanent);
    void SetAssetBundlePermanent(const std::string& abName, bool isPermanent);

    /// One sprite of a sheet, through a cache.
    SpritePtr LoadMulitSprite(const std::string& abName, const std::string& atlasName, const std::string& spriteName,
                              const Ref<Object>& refObj = {});
    /// Empties that cache: all of it, one bundle's part, or one entry.
    void ClearnLoadSprites(const std::string& abName = "", const std::string& atlasName = "",
                           const std::string& spriteName = "");
    static SpritePtr GetSpriteByName(const std::vector<SpritePtr>& sprites, std::string_view name);

private:
    std::map<std::string, std::map<std::string, SpritePtr>> _sLoadedSprite;
};

}  // namespace velmor
