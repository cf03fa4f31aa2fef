#pragma once

#include "platform/assets/AssetLibrary.h"

namespace velmor {

/// What a bundle file holds.
struct BundleArchive {
    /// Null when the file is missing or damaged.
    static std::shared_ptr<const BundleArchive> Open(const std::filesystem::path& file);
    Bytes ToBytes() const;

    /// Where assets are looked for by name; each ends in "/", unless it is the top.
    std::vector<std::string> folders;
    /// By their paths in the built content.
    std::map<std::string, Bytes> files;
};
using BundleArchivePtr = std::shared_ptr<const BundleArchive>;

/// Every bundle's name, and the bundles that it depends on.
struct AssetBundleManifest : Object {
    static constexpr const char* AssetName = "AssetBundleManifest";

    /// Null when the data is damaged.
    static std::shared_ptr<AssetBundleManifest> Parse(Bytes data);
    Bytes ToBytes() const;
    std::vector<std::string> DependenciesOf(const std::string& bundle) const;

    std::map<std::string, std::vector<std::string>> bundles;
};

enum class AssetType { Template, Sprite, Audio, Text, Manifest };

/// An opened bundle. It also sees the files of its dependencies.
class AssetBundle : public AssetLibrary {
public:
    struct Asset {
        /// Empty when there is none. For a template, its original.
        Ref<Object> object;
        /// Null for a template, which the scene owns.
        std::shared_ptr<Object> shared;
    };

    /// The bundle's own archive comes first.
    explicit AssetBundle(std::vector<BundleArchivePtr> archives);

    const BundleArchivePtr& Archive() const { return _archive; }
    /// "Sheet/Sprite" names one sprite of a sheet.
    Asset Load(const std::string& name, AssetType type);
    /// What was taken from the bundle lives on, unless `thorough`: then its pictures vanish and its sounds fall silent.
    void Unload(bool thorough);

private:
    Asset LoadAt(const std::string& path, AssetType type);
    void BlankTakenAssets();

    BundleArchivePtr _archive;
    std::map<std::string, Asset> _taken;
};

}  // namespace velmor
