#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/assets/AssetSource.h"
#include "platform/assets/PictureCache.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/TemplateExpander.h"
#include "platform/scene/Node.h"

namespace velmor {

/// A data file: "PATH.bytes".
struct TextAsset : Object {
    std::string name;
    Bytes bytes;

    std::string Text() const { return {bytes.begin(), bytes.end()}; }
};

/// A sound: "PATH.wav".
struct AudioClip : Object {
    /// The whole path.
    std::string path;
    /// Gives the WAV data. A run without sound never asks.
    std::function<Bytes()> read;
};

/// Loads assets by path, without an extension, and keeps them. A missing asset is absent, never an error.
class AssetLibrary {
public:
    AssetLibrary();
    explicit AssetLibrary(std::shared_ptr<const AssetSource> source);
    AssetLibrary(const AssetLibrary&) = delete;

    /// The scene's resource folder: the shipped content, unless `SetSource` says otherwise.
    static AssetLibrary& Resources();
    /// The library whose template is being read, in which its sprites and sounds are looked up.
    static AssetLibrary& ForTemplates();

    /// Decoded pictures kept after their textures are gone, so that a screen opened again opens quickly. A round and
    /// the screens around it decode about 75 MB of them between two showings of the loading screen: a budget below
    /// that has each of them push out the pictures that the next one needs, and a screen decodes them anew each time.
    static constexpr std::size_t PictureBudgetBytes = 128 << 20;
    /// Larger ones are not kept: such a background has a page of the atlas to itself while it is drawn now and then.
    static constexpr std::size_t LargestPictureKept = 16 << 20;

    /// Forgets all that was loaded.
    void SetSource(std::shared_ptr<const AssetSource> source);
    const AssetSource& Source() const { return *_source; }

    SpritePtr LoadSprite(const std::string& path);
    /// A sheet is a folder of sprites.
    std::vector<SpritePtr> LoadSheet(const std::string& path);
    std::shared_ptr<TextAsset> LoadText(const std::string& path);
    std::shared_ptr<AudioClip> LoadAudio(const std::string& path);

    /// The template's inactive original, to be cloned and never changed. A faulty template throws `TemplateError`.
    Ref<Node> LoadTemplate(const std::string& path);
    /// A new instance, named like the template's file.
    Ref<Node> Instantiate(const std::string& path, const Ref<Node>& parent = {});

    /// The files that were asked for in vain.
    const std::set<std::string>& Missing() const { return _missing; }

private:
    std::optional<Bytes> Read(const std::string& file, std::size_t limit = SIZE_MAX);

    std::shared_ptr<const AssetSource> _source;
    std::optional<TemplateExpander> _expander;
    std::shared_ptr<PictureCache> _pictures = std::make_shared<PictureCache>(PictureBudgetBytes, LargestPictureKept);
    std::map<std::string, SpritePtr> _sprites;
    std::map<std::string, std::shared_ptr<AudioClip>> _sounds;
    std::map<std::string, Ref<Node>> _templates;
    std::set<std::string> _missing;
};

}  // namespace velmor
