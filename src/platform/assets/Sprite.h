#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/render/Bitmap.h"
#include "platform/scene/Geometry.h"
#include "shared/core/Object.h"

namespace velmor {

struct TemplateElement;

/// A picture that can be drawn. Its pixels need not exist until someone looks at them, and change only when it is
/// refilled.
class Texture : public Object {
public:
    explicit Texture(Bitmap pixels);
    /// `load` makes the pixels anew each time they are asked for; on any thread, when `loadsOnAnyThread` says so.
    Texture(int width, int height, std::function<Bitmap()> load, bool loadsOnAnyThread = false)
        : _width(width), _height(height), _load(std::move(load)), _loadsOnAnyThread(loadsOnAnyThread) {}

    /// From PNG, JPG or GIF data; null when it is no picture.
    static std::shared_ptr<Texture> Decode(ByteView data);

    int Width() const { return _width; }
    int Height() const { return _height; }
    Bitmap Pixels() const { return _load(); }
    /// Takes new pixels of the same size, which whoever draws the texture shows from then on. Throws for another size.
    void Refill(Bitmap pixels);
    /// Moves on at each refill, so that a drawing made from the pixels can tell that it is out of date.
    std::uint32_t Version() const { return _version; }
    /// Whether `Pixels` may be called from another thread than the scene's, such as a decoder's.
    bool LoadsOnAnyThread() const { return _loadsOnAnyThread; }

    /// Where the atlas that drew it last placed the texture. Only atlases use it, and each reads it only when it is
    /// its own.
    struct AtlasHint {
        const void* atlas = nullptr;
        std::uint64_t generation = 0;
        void* slot = nullptr;
    };
    mutable AtlasHint atlasHint;

private:
    int _width;
    int _height;
    std::function<Bitmap()> _load;
    std::uint32_t _version = 0;
    bool _loadsOnAnyThread = false;
};
using TexturePtr = std::shared_ptr<Texture>;

/// Rows of a backdrop's texture between its picture and the calm copy below it (`Sprite::calmCopy`): the first repeats
/// the picture's last, the second the copy's first, so that neither is sampled into the other.
inline constexpr int CalmCopyGap = 2;

/// A part of a texture with a size in world units.
struct Sprite : Object {
    /// One world unit a pixel. The rectangle is in pixels from the lower left.
    static std::shared_ptr<Sprite> From(TexturePtr texture, Rect pixels);
    static std::shared_ptr<Sprite> From(const TexturePtr& texture);

    /// Shows another part of the texture, in pixels from its lower left, at one world unit a pixel.
    void SetPixelRect(Rect pixels);

    std::string name;
    TexturePtr texture;
    /// As fractions of the texture, from its lower left.
    Rect uv{0, 0, 1, 1};
    Vec2 size;
    /// The rim that a sliced image does not stretch.
    Edges border;
    /// Where a backdrop's picture keeps its calm copy, made small and soft, from which the bands beside a frame are
    /// drawn (`FrameEdgeBand`): as fractions of the texture, like `uv`. Empty for a picture without one.
    Rect calmCopy;
};
using SpritePtr = std::shared_ptr<Sprite>;

/// In a template, a sprite or a texture is the sprite's path.
void ParseField(SpritePtr& field, const TemplateElement& source);
void ParseField(TexturePtr& field, const TemplateElement& source);

}  // namespace velmor
