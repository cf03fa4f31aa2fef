#pragma once

#include <vector>

#include "framework/SingleObject.h"
#include "framework/res/GameAsset.h"

namespace velmor {

/// One address and its live instance.
struct TemplateItem {
    virtual ~TemplateItem() = default;
    void Init(GameAssetPtr address) { asset = std::move(address); }

    GameAssetPtr asset;
    Callback<void(Ref<Node>)> onCreate;
    Ref<Node> instance;
    Ref<Node> parent;
    bool isLoadingAsset = false;
};

/// Keeps one instance of a template for each address. Either destroy flag destroys the instance and forgets it,
/// neither merely hides it, and both also unload the bundles that nothing uses any more.
class TemplateCache {
public:
    virtual ~TemplateCache() = default;

    /// Answers with null when the load fails. A request made while the template is still loading is dropped.
    template <class T>
    void LoadTemplateItem(const GameAssetPtr& asset, Callback<void(std::shared_ptr<T>)> loadCallback,
                          bool isSpecil = false) {
        Load(
            EntryFor<T>(asset), [loadCallback](ItemPtr item) { loadCallback(std::dynamic_pointer_cast<T>(item)); },
            isSpecil);
    }

    template <class T>
    std::shared_ptr<T> LoadTemplateItemSync(const GameAssetPtr& asset) {
        return std::dynamic_pointer_cast<T>(LoadNow(EntryFor<T>(asset)));
    }

    template <class T>
    void DestroyTemplateItem(const GameAssetPtr& asset, Callback<void(std::shared_ptr<T>)> closeBefore, bool isDestroy,
                             bool isDestroyAb) {
        DestroyOne(
            asset, [closeBefore](ItemPtr item) { closeBefore(std::dynamic_pointer_cast<T>(item)); }, isDestroy,
            isDestroyAb);
    }

    /// Those for which `closeBefore` gives true.
    template <class T>
    void DestroyAllTemplateItem(const std::vector<GameAssetPtr>& except, Callback<bool(std::shared_ptr<T>)> closeBefore,
                                bool isDestroy, bool isDestroyAb) {
        const auto closes = [closeBefore](ItemPtr item) {
            const auto typed = std::dynamic_pointer_cast<T>(item);
            return typed && closeBefore(typed);
        };
        DestroyMany(except, closes, isDestroy, isDestroyAb);
    }

    /// A new instance that is not cached.
    void LoadTemplate(const std::string& abName, const std::string& assetName, Callback<void(Ref<Node>)> func,
                      bool isSpecil = false);

protected:
    using ItemPtr = std::shared_ptr<TemplateItem>;

    ItemPtr FindItem(const GameAssetPtr& asset) const;

private:
    struct Entry {
        std::string key;
        ItemPtr item;
    };

    template <class T>
    ItemPtr EntryFor(const GameAssetPtr& asset) {
        if (const ItemPtr known = FindItem(asset); known || !asset) return known;
        const ItemPtr item = _allAssetItems.emplace_back(Entry{asset->ToString(), std::make_shared<T>()}).item;
        item->Init(asset);
        return item;
    }

    void Load(const ItemPtr& item, const Callback<void(ItemPtr)>& loadCallback, bool isSpecil);
    ItemPtr LoadNow(const ItemPtr& item);
    void DestroyOne(const GameAssetPtr& asset, const Callback<void(ItemPtr)>& closeBefore, bool isDestroy,
                    bool isDestroyAb);
    void DestroyMany(const std::vector<GameAssetPtr>& except, const Callback<bool(ItemPtr)>& closeBefore,
                     bool isDestroy, bool isDestroyAb);
    void Release(const ItemPtr& item, bool destroy);
    bool Holds(const ItemPtr& item) const;
    void Forget(const ItemPtr& item);

    std::vector<Entry> _allAssetItems;  // oldest first
};

/// Base of the managers that keep such a cache. `M` is the derived class.
template <class M>
class TemplateLoader : public SingleObject<M>, public TemplateCache {};

}  // namespace velmor
