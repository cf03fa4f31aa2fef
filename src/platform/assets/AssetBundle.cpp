/*
 * Packs built content and its dependency lists into bytes, reads both back, and serves assets by
 * name from opened bundles. The archives' files become an `AssetSource`, from which the inherited
 * library loads. A name is tried in the folders of the bundle's own archive in turn, and what is
 * found stays in `_taken`, to be handed out again and so that a thorough unload can reach it. The
 * writer and the reader of each format must change together, since nothing but order tells the
 * fields apart.
 */
#include "platform/assets/AssetBundle.h"

#include "platform/scene/Scene.h"
#include "platform/widgets/Image.h"
#include "shared/io/ByteReader.h"
#include "shared/io/ByteWriter.h"

namespace velmor {
namespace {

constexpr std::string_view Signature = "VelmorBundle1";

/// By `AssetType`.
constexpr const char* Extensions[] = {".xml", ".sprite", ".wav", ".bytes", ".manifest"};

void WriteNames(ByteWriter& writer, const std::vector<std::string>& names) {
    writer.WriteInt(SizeOf(names));
    for (const std::string& name : names) writer.WriteString(name);
}

// The mirror of `WriteNames`. A count of zero or below gives an empty list.
std::vector<std::string> ReadNames(ByteReader& reader) {
    std::vector<std::string> names;
    for (int left = reader.ReadInt(); left > 0; --left) names.push_back(reader.ReadWholeString());
    return names;
}

class ArchiveSource : public AssetSource {
public:
    explicit ArchiveSource(std::vector<BundleArchivePtr> archives) : _archives(std::move(archives)) {}

    // The first archive that has the path wins, so a bundle's own file hides a dependency's. A
    // `limit` of 0 gives empty but present bytes, by which `Load` tells that a file exists.
    std::optional<Bytes> Read(const std::string& path, std::size_t limit) const override {
        for (const BundleArchivePtr& archive : _archives) {
            const auto file = archive->files.find(path);
            if (file == archive->files.end()) continue;
            return Bytes(file->second.data(), file->second.data() + std::min(limit, file->second.size()));
        }
        return std::nullopt;
    }

    std::vector<std::string> List(const std::string& folder) const override {
        std::set<std::string> paths;
        for (const BundleArchivePtr& archive : _archives) {
            for (const auto& [path, bytes] : archive->files) {
                // The added slash keeps folder "ui" from also matching "uikit/a.png".
                if (folder.empty() || path.starts_with(folder + "/")) paths.insert(path);
            }
        }
        return {paths.begin(), paths.end()};
    }

private:
    std::vector<BundleArchivePtr> _archives;
};

// Braces evaluate from left to right, so the `Ref` is made before the pointer is moved from.
AssetBundle::Asset Shared(std::shared_ptr<Object> object) {
    return {Ref<Object>(object), std::move(object)};
}

}  // namespace

BundleArchivePtr BundleArchive::Open(const std::filesystem::path& file) {
    auto data = FolderSource({file.parent_path()}).Read(file.filename());
    if (!data) return nullptr;
    try {
        ByteReader reader(std::move(*data));
        if (reader.ReadWholeString() != Signature) return nullptr;
        auto archive = std::make_shared<BundleArchive>();
        archive->folders = ReadNames(reader);
        // The range is read once, before the first pass, so all paths are consumed before the
        // first content. The contents then follow in the order of the paths.
        for (const std::string& path : ReadNames(reader)) archive->files[path] = reader.ReadWholeBytes();
        return archive;
    } catch (const std::exception&) {
        return nullptr;
    }
}

Bytes BundleArchive::ToBytes() const {
    ByteWriter writer;
    writer.WriteString(Signature);
    WriteNames(writer, folders);
    writer.WriteInt(SizeOf(files));
    // Two passes over the same map give the same order, which lets `Open` pair each path with its
    // content.
    for (const auto& [path, bytes] : files) writer.WriteString(path);
    for (const auto& [path, bytes] : files) writer.WriteBytes(bytes);
    return writer.ToBytes();
}

std::shared_ptr<AssetBundleManifest> AssetBundleManifest::Parse(Bytes data) {
    try {
        ByteReader reader(std::move(data));
        auto manifest = std::make_shared<AssetBundleManifest>();
        while (!reader.AtEnd()) {
            // Read in its own statement: an assignment evaluates its right side first, so a name
            // read inside the brackets would come after its dependencies.
            const std::string name = reader.ReadWholeString();
            manifest->bundles[name] = ReadNames(reader);
        }
        return manifest;
    } catch (const std::exception&) {
        return nullptr;
    }
}

Bytes AssetBundleManifest::ToBytes() const {
    ByteWriter writer;
    for (const auto& [name, dependencies] : bundles) {
        writer.WriteString(name);
        WriteNames(writer, dependencies);
    }
    return writer.ToBytes();
}

std::vector<std::string> AssetBundleManifest::DependenciesOf(const std::string& bundle) const {
    const auto found = bundles.find(bundle);
    return found == bundles.end() ? std::vector<std::string>() : found->second;
}

AssetBundle::AssetBundle(std::vector<BundleArchivePtr> archives)
    : AssetLibrary(std::make_shared<ArchiveSource>(archives)), _archive(At(archives, 0)) {}

AssetBundle::Asset AssetBundle::Load(const std::string& name, AssetType type) {
    for (const std::string& folder : _archive->folders) {
        const std::string file = folder + name + Extensions[static_cast<int>(type)];
        // With folder "ui/", name "Sheet/Star" and type `Sprite`, the file is
        // "ui/Sheet/Star.sprite". The first folder that has it decides, even when the asset then
        // fails to load.
        if (!Source().Read(file, 0)) continue;
        if (!_taken[file].object) _taken[file] = LoadAt(folder + name, type);
        return _taken[file];
    }
    return {};
}

AssetBundle::Asset AssetBundle::LoadAt(const std::string& path, AssetType type) {
    switch (type) {
        case AssetType::Template: return {LoadTemplate(path), nullptr};
        case AssetType::Sprite: return Shared(LoadSprite(path));
        case AssetType::Audio: return Shared(LoadAudio(path));
        case AssetType::Text: return Shared(LoadText(path));
        case AssetType::Manifest: return Shared(AssetBundleManifest::Parse(Source().Read(path + ".manifest").value()));
    }
    return {};
}

// The blanking comes first, since it walks `_taken` and the template originals, which `SetSource`
// destroys. Without it, sprites and clips already handed out keep working, as their loaders share
// ownership of the old source.
void AssetBundle::Unload(bool thorough) {
    if (thorough) BlankTakenAssets();
    _taken.clear();
    SetSource(std::make_shared<ArchiveSource>(std::vector<BundleArchivePtr>()));
}

void AssetBundle::BlankTakenAssets() {
    const auto blank = std::make_shared<Texture>(Bitmap(1, 1));
    for (const auto& [file, asset] : _taken) {
        if (const auto sprite = asset.object.As<Sprite>()) sprite->texture = blank;
        if (const auto clip = asset.object.As<AudioClip>()) clip->read = [] { return Bytes(); };
        if (const auto original = asset.object.As<Node>()) {
            for (const Ref<Image>& image : original->GetAllBelow<Image>(Inactive::Include)) {
                if (image->GetSprite()) image->GetSprite()->texture = blank;
            }
        }
    }
    // The textures were swapped inside the sprites, without going through the graphics that show
    // them, so the scene's graphics are marked here.
    for (const Ref<Graphic>& graphic : Scene::Current().Top().GetAllBelow<Graphic>(Inactive::Include))
        graphic->MarkDirty();
}

}  // namespace velmor
