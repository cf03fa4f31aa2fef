#include "platform/assets/Sprite.h"

#include "platform/assets/AssetLibrary.h"

namespace velmor {

Texture::Texture(Bitmap pixels)
    : _width(pixels.width), _height(pixels.height), _load([kept = std::move(pixels)] { return kept; }) {}

TexturePtr Texture::Decode(ByteView data) {
    auto pixels = Bitmap::Decode(data);
    return pixels ? std::make_shared<Texture>(std::move(*pixels)) : nullptr;
}

SpritePtr Sprite::From(TexturePtr texture, Rect pixels) {
    const float width = static_cast<float>(Require(texture).Width());
    const float height = static_cast<float>(texture->Height());
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::move(texture);
    sprite->uv = {pixels.x / width, pixels.y / height, pixels.width / width, pixels.height / height};
    sprite->size = pixels.Size();
    return sprite;
}

SpritePtr Sprite::From(const TexturePtr& texture) {
    return From(texture, {0, 0, static_cast<float>(Require(texture).Width()), static_cast<float>(texture->Height())});
}

void ParseField(SpritePtr& field, const TemplateElement& source) {
    field = source.text.empty() ? nullptr : AssetLibrary::ForTemplates().LoadSprite(source.text);
    if (!field && !source.text.empty()) source.Fail("there is no sprite \"" + source.text + "\"");
}

void ParseField(TexturePtr& field, const TemplateElement& source) {
    SpritePtr sprite;
    ParseField(sprite, source);
    field = sprite ? sprite->texture : nullptr;
}

}  // namespace velmor
