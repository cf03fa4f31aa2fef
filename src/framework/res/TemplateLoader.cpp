/*
 * Carries each cached template from loading through hiding to destruction. The typed functions in
 * the header find or create an entry and pass its item here untyped. `isLoadingAsset` keeps a
 * second asynchronous load of the same item from starting, and because the entry may change in the
 * meantime, the answer looks at the cache again before it keeps the new instance.
 */
#include "framework/res/TemplateLoader.h"

#include "framework/Util.h"
#include "framework/res/ResourceManager.h"
#include "shared/objects/FunHelper.h"

namespace velmor {

void TemplateCache::LoadTemplate(const std::string& abName, const std::string& assetName,
                                 Callback<void(Ref<Node>)> func, bool isSpecil) {
    if (isSpecil) {
        ResourceManager::I().LoadSpecilAsset<Node>(abName, assetName, std::move(func));
    } else {
        ResourceManager::I().LoadAsset<Node>(abName, assetName, std::move(func));
    }
}

TemplateCache::ItemPtr TemplateCache::FindItem(const GameAssetPtr& asset) const {
    if (!asset) return nullptr;
    const auto found = std::ranges::find(_allAssetItems, asset->ToString(), &Entry::key);
    return found == _allAssetItems.end() ? nullptr : found->item;
}

void TemplateCache::Load(const ItemPtr& item, const Callback<void(ItemPtr)>& loadCallback, bool isSpecil) {
    // A null item or one with an instance is answered at once. A hidden instance is handed over
    // still hidden.
    if (!item || item->instance) return FunHelper::SafeInvoke(loadCallback, item);
    if (std::exchange(item->isLoadingAsset, true)) return;

    const auto onLoaded = [this, item, loadCallback](Ref<Node> instance) {
        item->isLoadingAsset = false;
        // The entry may have been closed, or filled by a synchronous load, while this one was under way.
        if (instance && (item->instance || !Holds(item))) instance->Destroy();
        // Counts on the reference being empty once its node is destroyed, so that a surplus
        // instance does not replace the one already held.
        if (instance) item->instance = instance;
        // A failed load leaves no entry without an instance behind.
        if (!item->instance) Forget(item);
        FunHelper::SafeInvoke(loadCallback, item->instance ? item : nullptr);
    };
    try {
        LoadTemplate(item->asset->abName, item->asset->assetName, {this, onLoaded}, isSpecil);
    } catch (const std::exception&) {
        Forget(item);  // or a faulty template would be "loading" for ever
        throw;
    }
}

TemplateCache::ItemPtr TemplateCache::LoadNow(const ItemPtr& item) {
    // Does not wait for an asynchronous load under way; when that one answers, it finds the
    // instance set and destroys its own.
    if (item && !item->instance) item->instance = ResourceManager::I().LoadAsset<Node>(item->asset);
    return item;
}

void TemplateCache::DestroyOne(const GameAssetPtr& asset, const Callback<void(ItemPtr)>& closeBefore, bool isDestroy,
                               bool isDestroyAb) {
    const ItemPtr item = FindItem(asset);
    if (!item) return;
    FunHelper::SafeInvoke(closeBefore, item);
    Release(item, isDestroy || isDestroyAb);
    // Comes after the release, so that the bundle of the instance just destroyed can count as
    // unused.
    if (isDestroy && isDestroyAb) ResourceManager::I().UnloadUnUseAssetBundle(false);
    Util::ClearMemory();
}

void TemplateCache::DestroyMany(const std::vector<GameAssetPtr>& except, const Callback<bool(ItemPtr)>& closeBefore,
                                bool isDestroy, bool isDestroyAb) {
    std::vector<ItemPtr> collected;
    // Walks a copy, since `closeBefore` may change the list. `Holds` then passes over items that
    // an earlier callback has already removed.
    for (const Entry& entry : std::vector(_allAssetItems)) {
        const bool spared = std::ranges::any_of(
            except, [&](const GameAssetPtr& asset) { return asset && asset->ToString() == entry.key; });
        if (!spared && Holds(entry.item) && FunHelper::SafeInvoke(closeBefore, entry.item))
            collected.push_back(entry.item);
    }
    // Nothing is released until every callback has run, so each of them still finds the collected
    // items in place.
    for (const ItemPtr& item : collected) Release(item, isDestroy || isDestroyAb);
    if (isDestroy && isDestroyAb) ResourceManager::I().UnloadUnUseAssetBundle(false);
    if (!collected.empty()) Util::ClearMemory();
}

void TemplateCache::Release(const ItemPtr& item, bool destroy) {
    // Forgotten first, so that a destroy hook which opens the address again gets a new instance.
    if (destroy) Forget(item);
    if (item->instance) destroy ? item->instance->Destroy() : item->instance->SetActive(false);
}

bool TemplateCache::Holds(const ItemPtr& item) const {
    // Compares the item itself, not its key: after closing and reopening an address, the old item
    // no longer counts as held.
    return std::ranges::count(_allAssetItems, item, &Entry::item) > 0;
}

void TemplateCache::Forget(const ItemPtr& item) {
    std::erase_if(_allAssetItems, [&](const Entry& entry) { return entry.item == item; });
}

}  // namespace velmor
