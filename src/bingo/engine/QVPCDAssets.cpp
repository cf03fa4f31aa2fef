/*
 * Turns level numbers, level names, item kinds and counts into asset names and loads the sprite or
 * template stored under them. Names for a file in a folder go through `Load`, and names inside an
 * atlas sheet go through `LoadFromSheet`. Level names are first cleaned by `AsAssetName`, while
 * names built from numbers and enums are used as they are.
 */
#include <cctype>

#include "bingo/engine/BingoEngine.h"
#include "bingo/engine/QVPCD.h"
#include "framework/res/ResourceManager.h"

namespace velmor {
namespace {

template <class T>
Loaded<T> Load(const char* folder, const std::string& name) {
    // A level name that loses all its characters in `AsAssetName` ends here as a null asset,
    // without a lookup of the bare folder.
    return name.empty() ? nullptr : ResourceManager::I().LoadAsset<T>(folder, name);
}

SpritePtr LoadFromSheet(const char* sheet, const std::string& name) {
    return ResourceManager::I().LoadMulitSprite(QVPCD::AtlasPath, sheet, name);
}

std::string AsAssetName(std::string levelName) {
    // Keeps ASCII letters, digits and underscores, so "Old Town-2" becomes "OldTown2". The
    // parameter is an `unsigned char` because `std::isalnum` is undefined for negative values, and
    // the test against 0x7f drops the bytes of multi-byte UTF-8 characters whatever the locale.
    std::erase_if(levelName, [](unsigned char c) { return c > 0x7f || (!std::isalnum(c) && c != '_'); });
    return levelName;
}

}  // namespace

const std::shared_ptr<UIGameAsset> QVPCD::BingoSmallAssets =
    std::make_shared<UIGameAsset>("BingoVelmor/Template/GameMain/BingoSmallAssets", "BingoSmallAssets", false);

SpritePtr QVPCD::LoadLevelName(int level) {
    return LoadFromSheet("LevelName", fmt::format("entranceMapName_{}", level));
}

SpritePtr QVPCD::LoadBackground(const std::string& levelName) {
    return Load<Sprite>(BackgroundPath, AsAssetName(levelName));
}

SpritePtr QVPCD::LoadPuzzleBg(const std::string& levelName) {
    return Load<Sprite>(PuzzleBgPath, AsAssetName(levelName));
}

SpritePtr QVPCD::LoadLevelMapSprite(const std::string& levelName) {
    return Load<Sprite>(LevelMapSpritePath, AsAssetName(levelName));
}

SpritePtr QVPCD::LoadItemTypeSprite(const ItemKind& itemType) {
    // The collectible is handled first, because `std::get<ItemType>` throws when the variant holds
    // another alternative.
    if (const QVIT* collectible = std::get_if<QVIT>(&itemType)) return LoadFromSheet("QVIT", EnumName(*collectible));
    switch (const ItemType kind = std::get<ItemType>(itemType)) {
        case ItemType::None: return nullptr;
        // The box shown follows the current bet. A bet outside the steps gives -1, which is raised
        // to 1, so the sprite is "Box1"; a level of 3 gives "Box3".
        case ItemType::Box: return LoadBoxByLevel(std::max(GetBoxLevel(BingoEngine::PerCardBet), 1));
        default: return LoadFromSheet("ItemTypes", EnumName(kind));
    }
}

SpritePtr QVPCD::LoadBoxByLevel(int level) {
    return LoadFromSheet("ItemTypes", fmt::format("Box{}", level));
}

SpritePtr QVPCD::LoadVipIcon(int level) {
    return Load<Sprite>(VipSpritePath, fmt::format("Icon{}", level));
}

SpritePtr QVPCD::LoadVipLevel(int level) {
    return Load<Sprite>(VipSpritePath, fmt::format("Level{}", level));
}

Ref<Node> QVPCD::LoadPanel(const std::string& name, const Ref<Node>& container) {
    const Ref<Node> card = Load<Node>(PanelObjPath, name);
    if (card) card->SetParent(container);
    return card;
}

Ref<Node> QVPCD::LoadItemTypeAniTemplate(ItemType itemType) {
    return Load<Node>(ItemTypeAniObjPath, EnumName(itemType));
}

Ref<Node> QVPCD::LoadPuzzle(int count, const Ref<Node>& parent) {
    const Ref<Node> puzzle = Load<Node>(PuzzleObjPath, std::to_string(count));
    if (!puzzle) return nullptr;
    puzzle->SetParent(parent);
    puzzle->SetLocalPosition({0, 0});
    return puzzle;
}

Ref<Node> QVPCD::LoadBuildMap(const std::string& name) {
    return Load<Node>(BuildMapPath, name);
}

}  // namespace velmor
