#pragma once

#include <memory>
#include <string>

#include "shared/core/Any.h"

namespace velmor {

/// The address of an asset. Addresses are shared and may be changed in place; the game tells them apart by identity.
class GameAsset : public Object {
public:
    GameAsset(std::string abName, std::string assetName, Any data = {})
        : abName(std::move(abName)), assetName(std::move(assetName)), data(std::move(data)) {}
    GameAsset(const GameAsset&) = delete;

    /// By both names, exactly.
    bool Equals(const GameAsset* other) const {
        return other && abName == other->abName && assetName == other->assetName;
    }
    int GetHashCode() const { return InstanceId(); }
    /// The key of the caches: both names joined, in lower case.
    std::string ToString() const;

    /// A folder ending in "/", or a path whose last part names the asset's own bundle.
    std::string abName;
    /// "Sheet/Sprite" names one sprite of a sheet.
    std::string assetName;
    Any data;
};
using GameAssetPtr = std::shared_ptr<GameAsset>;

/// The address of a screen.
class UIGameAsset : public GameAsset {
public:
    UIGameAsset(std::string abName, std::string assetName, bool needUpdateRenderIndex, bool isMajorUI = false)
        : GameAsset(std::move(abName), std::move(assetName)),
          IsMajorUI(isMajorUI),
          NeedUpdateRenderIndex(needUpdateRenderIndex) {}

    /// A full-screen page.
    bool IsMajorUI;
    /// When false the screen keeps the sorting orders of its template.
    bool NeedUpdateRenderIndex;
};

}  // namespace velmor
