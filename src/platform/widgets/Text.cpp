#include "platform/widgets/Text.h"

#include "platform/render/DrawList.h"
#include "platform/render/Typesetter.h"
#include "platform/scene/Scene.h"

namespace velmor {
namespace {

std::uint32_t Packed(Color color) {
    const Color32 c = color.ToBytes();
    return std::uint32_t{c.r} << 24 | c.g << 16 | c.b << 8 | c.a;
}

}  // namespace

Vec2 Text::PreferredSize() const {
    return _text.empty() ? Vec2{} : Typeset(false)->size;
}

void Text::BuildMesh(Mesh& mesh) {
    std::shared_ptr<const TypesetText> wanted = _text.empty() ? nullptr : Typeset(_fit);
    // Rasterising a new picture takes a while. A text on show that changes, as a clock does every second, shows its
    // last picture for one more frame while the next is made on another thread.
    const bool waits = wanted && _shown && wanted != _shown && !wanted->IsRasterised() && DrawList::DrawsEveryFrame() &&
                       WasDrawnJustBefore();
    if (!waits || wanted == _upcoming) {
        _shown = std::move(wanted);
        _upcoming = nullptr;
    } else {
        // One that changes in every frame still moves, a frame behind.
        if (_upcoming) _shown = std::exchange(_upcoming, nullptr);
        wanted->RasteriseAhead();
        _upcoming = std::move(wanted);
        MarkDirty();
    }
    if (!_shown) return;
    const Vec2 lowerLeft = OwnNode().LocalRect().At(AlignmentPoint()) - _shown->size * AlignmentPoint();
    const Vec2 size = _shown->pictureSize;
    const Rect area{lowerLeft.x - _shown->margin, lowerLeft.y + _shown->size.y + _shown->margin - size.y, size.x,
                    size.y};
    // The alpha, and the colour of a text without coloured spans, are not part of the picture: fading and tinting
    // rasterise nothing.
    const Color32 plain = colors::White.WithAlpha(GetColor().a).ToBytes();
    if (_shown->underLayer) mesh.AddQuad(area, plain, *_shown->underLayer);
    mesh.AddQuad(area, _shown->tinted ? GetColor().ToBytes() : plain, _shown->letterLayer);
}

TexturePtr Text::MeshTexture() const {
    return _shown ? _shown->picture : nullptr;
}

std::shared_ptr<const TypesetText> Text::Typeset(bool fit) const {
    const Vec2 room = OwnNode().Size();
    return Scene::Current().Service<Typesetter>().Set({.text = _text,
                                                       .fontSize = _fontSize,
                                                       .weight = _weight,
                                                       .alignment = AlignmentPoint().x,
                                                       .lineSpacing = _lineSpacing,
                                                       .wrapWidth = _wrap ? room.x : 0,
                                                       .fitWidth = fit ? room.x : 0,
                                                       .fitHeight = fit && _wrap ? room.y : 0,
                                                       .outline = _outline,
                                                       .shadow = _shadow,
                                                       .color = Packed(GetColor().WithAlpha(1)),
                                                       .outlineColor = Packed(_outlineColor)});
}

Vec2 Text::AlignmentPoint() const {
    const int index = static_cast<int>(_align);
    return {index % 3 * 0.5f, 1 - index / 3 * 0.5f};
}

}  // namespace velmor
