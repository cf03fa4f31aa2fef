/*
 * Turns paths into sprites, sounds, texts and templates read from one source. Sprites, sounds and
 * template originals are kept by path, so that repeated requests share one object, while texts are
 * read anew. The costly part is put off: pixels and WAV data are fetched by closures that share
 * ownership of the source. While a template is built, a global points to its library, so that the
 * sprites it names come from the same source.
 */
#include "platform/assets/AssetLibrary.h"

#include <sstream>

#include "platform/assets/TemplateBuilder.h"
#include "platform/scene/Scene.h"

namespace velmor {
namespace {

AssetLibrary* readingTemplate = nullptr;

// Puts back the outer library even when building throws, and so allows one template to be read
// during another's reading.
struct TemplateReadingScope {
    explicit TemplateReadingScope(AssetLibrary& library) : outer(std::exchange(readingTemplate, &library)) {}
    ~TemplateReadingScope() { readingTemplate = outer; }
    AssetLibrary* outer;
};

// Without a slash, `npos + 1` wraps to 0 and the whole path is the name.
std::string LastName(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

}  // namespace

AssetLibrary::AssetLibrary() : AssetLibrary(std::make_shared<FolderSource>(std::vector{ShippedContentFolder()})) {}

AssetLibrary::AssetLibrary(std::shared_ptr<const AssetSource> source) : _source(std::move(source)) {}

AssetLibrary& AssetLibrary::Resources() {
    return Scene::Current().Service<AssetLibrary>();
}

AssetLibrary& AssetLibrary::ForTemplates() {
    return readingTemplate ? *readingTemplate : Resources();
}

void AssetLibrary::SetSource(std::shared_ptr<const AssetSource> source) {
    // The expander was made from the old source, so it goes before that source is let go.
    _expander.reset();
    _source = std::move(source);
    _pictures = std::make_shared<PictureCache>(PictureBudgetBytes, LargestPictureKept);
    _sprites.clear();
    _sounds.clear();
    // The scene owns the originals, so dropping the references alone would leave them there.
    for (const auto& [path, original] : std::exchange(_templates, {})) {
        if (original) original->Destroy();
    }
}

// A `limit` of 0 merely asks whether the file exists. Decoders must call the source directly
// instead, since they may run on another thread and `_missing` has no lock.
std::optional<Bytes> AssetLibrary::Read(const std::string& file, std::size_t limit) {
    auto bytes = _source->Read(file, limit);
    if (!bytes) _missing.insert(file);
    return bytes;
}

SpritePtr AssetLibrary::LoadSprite(const std::string& path) {
    if (const auto known = _sprites.find(path); known != _sprites.end()) return known->second;

    // "PATH.sprite" holds the sizes, so that the picture need not be decoded until it is drawn.
    const auto description = Read(path + ".sprite");
    if (!description) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    int width = 0, height = 0;
    Edges& border = sprite->border;
    std::istringstream numbers(std::string(description->begin(), description->end()));
    numbers >> width >> height >> sprite->size.x >> sprite->size.y;
    numbers >> border.left >> border.top >> border.right >> border.bottom;
    // Checked before the optional numbers are tried, because their absence puts the stream in a
    // failed state too.
    if (!numbers || width <= 0 || height <= 0) return nullptr;
    // A backdrop's picture ends with the size of its calm copy, which lies at the texture's lower left, below the
    // picture and two rows apart from it.
    int calmWidth = 0, calmHeight = 0;
    if (numbers >> calmWidth >> calmHeight && calmWidth > 0 && calmWidth <= width && calmHeight > 0 &&
        calmHeight + CalmCopyGap < height) {
        // With a height of 200 and a calm copy 48 high, (48 + 2) / 200 = 0.25: the picture takes
        // the upper three quarters, `uv` {0, 0.25, 1, 0.75}, and the copy reaches up to 48 / 200 =
        // 0.24.
        const float below = static_cast<float>(calmHeight + CalmCopyGap) / height;
        sprite->uv = {0, below, 1, 1 - below};
        sprite->calmCopy = {0, 0, static_cast<float>(calmWidth) / width, static_cast<float>(calmHeight) / height};
    }

    sprite->name = LastName(path);
    // Held weakly: a library given another source no longer keeps what the old one's textures decode. The decoding
    // may run beside the scene, as an atlas asks: it reads only the source, whose files or bundle bytes do not change,
    // and the cache, which locks.
    const std::weak_ptr<PictureCache> pictures = _pictures;
    const auto decode = [source = _source, pictures, path, width, height] {
        const auto cache = pictures.lock();
        if (cache) {
            if (auto kept = cache->Find(path)) return std::move(*kept);
        }
        auto pixels = Bitmap::Decode(source->Read(path + ".png").value_or(Bytes{}));
        // A picture that is missing, unreadable or of another size is replaced by a bitmap of the
        // declared size, which is not cached. The texture's width and height thus hold for its
        // pixels.
        if (!pixels || pixels->width != width || pixels->height != height) return Bitmap(width, height);
        if (cache) cache->Keep(path, *pixels);
        return std::move(*pixels);
    };
    sprite->texture = std::make_shared<Texture>(width, height, decode, true);
    return _sprites[path] = sprite;
}

std::vector<SpritePtr> AssetLibrary::LoadSheet(const std::string& path) {
    constexpr std::string_view extension = ".sprite";
    std::vector<SpritePtr> sprites;
    // The files come from any depth and sorted as text, so "10.sprite" precedes "2.sprite".
    for (const std::string& file : _source->List(path)) {
        if (!file.ends_with(extension)) continue;
        if (auto sprite = LoadSprite(file.substr(0, file.size() - extension.size()))) sprites.push_back(sprite);
    }
    if (sprites.empty()) _missing.insert(path + "/");
    return sprites;
}

std::shared_ptr<TextAsset> AssetLibrary::LoadText(const std::string& path) {
    auto bytes = Read(path + ".bytes");
    if (!bytes) return nullptr;
    auto asset = std::make_shared<TextAsset>();
    asset->name = LastName(path);
    asset->bytes = std::move(*bytes);
    return asset;
}

std::shared_ptr<AudioClip> AssetLibrary::LoadAudio(const std::string& path) {
    if (const auto known = _sounds.find(path); known != _sounds.end()) return known->second;
    if (!Read(path + ".wav", 0)) return nullptr;
    auto clip = std::make_shared<AudioClip>();
    clip->path = path;
    clip->read = [source = _source, path] { return source->Read(path + ".wav").value_or(Bytes{}); };
    return _sounds[path] = clip;
}

Ref<Node> AssetLibrary::LoadTemplate(const std::string& path) {
    // An empty reference counts as unknown, so its original is built again.
    if (const auto known = _templates.find(path); known != _templates.end() && known->second) return known->second;
    if (!Read(path + ".xml", 0)) return {};
    if (!_expander) _expander.emplace(*_source);

    const TemplateReadingScope scope(*this);
    const Ref<Node> original = BuildTemplate(_expander->Expand(path + ".xml"));
    original->SetName(LastName(path));
    // Stored only once it is built: a template that throws leaves no entry and is tried again next
    // time.
    return _templates[path] = original;
}

Ref<Node> AssetLibrary::Instantiate(const std::string& path, const Ref<Node>& parent) {
    const Ref<Node> original = LoadTemplate(path);
    return original ? original->Clone(parent) : nullptr;
}

}  // namespace velmor
