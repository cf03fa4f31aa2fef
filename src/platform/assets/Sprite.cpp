/*
 * Makes textures and sprites from pixels, and fills template fields with sprites found by path.
 */
#include "platform/assets/Sprite.h"

#include <fmt/core.h>

#include <stdexcept>

#include "platform/assets/AssetLibrary.h"

namespace velmor {

// Members are set in the order of their declaration, so the size is read before the pixels are
// moved.
Texture::Texture(Bitmap pixels)
    : _width(pixels.width), _height(pixels.height), _load([kept = std::move(pixels)] { return kept; }) {}

void Texture::Refill(Bitmap pixels) {
    // Sprites hold their parts as fractions worked out from the size, which must therefore stay
    // the same.
    if (pixels.width != _width || pixels.height != _height)
        throw std::invalid_argument(
            fmt::format("a texture of {}x{} cannot take {}x{} pixels", _width, _height, pixels.width, pixels.height));
    _load = [kept = std::move(pixels)] { return kept; };
    ++_version;
}

TexturePtr Texture::Decode(ByteView data) {
    auto pixels = Bitmap::Decode(data);
    return pixels ? std::make_shared<Texture>(std::move(*pixels)) : nullptr;
}

SpritePtr Sprite::From(TexturePtr texture, Rect pixels) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::move(texture);
    sprite->SetPixelRect(pixels);
    return sprite;
}

void Sprite::SetPixelRect(Rect pixels) {
    const float width = static_cast<float>(Require(texture).Width());
    const float height = static_cast<float>(texture->Height());
    // On a 64x64 texture, {32, 0, 32, 16} becomes `uv` {0.5, 0, 0.5, 0.25} and a size of 32x16.
    uv = {pixels.x / width, pixels.y / height, pixels.width / width, pixels.height / height};
    size = pixels.Size();
}

SpritePtr Sprite::From(const TexturePtr& texture) {
    return From(texture, {0, 0, static_cast<float>(Require(texture).Width()), static_cast<float>(texture->Height())});
}

void ParseField(SpritePtr& field, const TemplateElement& source) {
    // Empty text clears the field. Other text must name a sprite in the library whose template is
    // being built.
    field = source.text.empty() ? nullptr : AssetLibrary::ForTemplates().LoadSprite(source.text);
    if (!field && !source.text.empty()) source.Fail("there is no sprite \"" + source.text + "\"");
}

void ParseField(TexturePtr& field, const TemplateElement& source) {
    SpritePtr sprite;
    ParseField(sprite, source);
    // Takes the sprite's whole texture; its `uv` is lost.
    field = sprite ? sprite->texture : nullptr;
}

}  // namespace velmor
