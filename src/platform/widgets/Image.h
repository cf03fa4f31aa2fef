#pragma once

#include "platform/widgets/Graphic.h"

namespace velmor {

/// Which way a partly filled image grows; `Round` sweeps clockwise from the top.
enum class FillDirection { Right, Left, Up, Down, Round };
DESCRIBE_ENUM(FillDirection, "FillDirection", Right, Left, Up, Down, Round)

/// Draws a sprite, or a plain colour without one. A sprite that has a border is sliced: only its middle stretches.
class Image : public Graphic {
public:
    TEMPLATE_FIELDS(Graphic, _sprite, _fillAmount, _fillDirection, _keepAspect, _borderScale)

    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite) { Change(_sprite, std::move(sprite)); }
    /// Shown in place of the sprite until it is set to null again.
    void SetOverrideSprite(SpritePtr sprite) { Change(_overrideSprite, std::move(sprite)); }
    const SpritePtr& ShownSprite() const { return _overrideSprite ? _overrideSprite : _sprite; }

    float FillAmount() const { return _fillAmount; }
    /// Clamped to [0, 1].
    void SetFillAmount(float amount) { Change(_fillAmount, amount > 0 ? std::min(amount, 1.0f) : 0.0f); }

    /// Gives the node the sprite's own size.
    void SetNativeSize();

protected:
    void BuildMesh(Mesh& mesh) override;
    TexturePtr MeshTexture() const override { return ShownSprite() ? ShownSprite()->texture : nullptr; }

private:
    Rect DrawnArea() const;
    Rect FilledPart(const Rect& area) const;
    void AddSlices(Mesh& mesh, const Rect& area) const;
    void AddSweep(Mesh& mesh, const Rect& area) const;

    SpritePtr _sprite;
    SpritePtr _overrideSprite;
    float _fillAmount = 1;
    FillDirection _fillDirection = FillDirection::Right;
    bool _keepAspect = false;
    float _borderScale = 1;
};

/// Draws a texture as it is.
class RawImage : public Graphic {
public:
    TEMPLATE_FIELDS(Graphic, _texture, _uv)

    const TexturePtr& GetTexture() const { return _texture; }
    void SetTexture(TexturePtr texture) { Change(_texture, std::move(texture)); }
    void SetUv(Rect uv) { Change(_uv, uv); }

protected:
    void BuildMesh(Mesh& mesh) override { mesh.AddQuad(OwnNode().LocalRect(), GetColor().ToBytes(), _uv); }
    TexturePtr MeshTexture() const override { return _texture; }

private:
    TexturePtr _texture;
    Rect _uv{0, 0, 1, 1};
};

}  // namespace velmor
