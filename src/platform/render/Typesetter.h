#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/assets/Sprite.h"

namespace velmor {

/// A text and all that decides how it looks. Lengths are world units.
struct TextRequest {
    /// May hold `<color=…>`, `<size=…>`, `<b>` and `<i>` spans; any other "<" is itself.
    std::string text;
    float fontSize = 28;
    int weight = 900;
    /// Where lines of different length sit: 0 left, 0.5 centred, 1 right.
    float alignment = 0.5f;
    float lineSpacing = 1;
    /// 0 for no wrapping.
    float wrapWidth = 0;
    /// The font shrinks until the text fits this; 0 for no limit on an axis.
    float fitWidth = 0;
    float fitHeight = 0;
    float outline = 0;
    float shadow = 0;
    std::uint32_t color = 0xFFFFFFFF;
    std::uint32_t outlineColor = 0x000000FF;

    friend auto operator<=>(const TextRequest&, const TextRequest&) = default;
};

struct TypesetText {
    /// The box of the lines.
    Vec2 size;
    /// How far the picture reaches beyond that box on every side.
    float margin = 0;
    /// Rasterised when it is first drawn. Each of its layers covers `pictureSize` from the upper left corner of the
    /// margin.
    TexturePtr picture;
    Vec2 pictureSize;
    /// Where the layers lie in the picture, as fractions from its lower left. The outline and shadow, when the text
    /// has them apart from its letters, are drawn first.
    std::optional<Rect> underLayer;
    Rect letterLayer{0, 0, 1, 1};
    /// The letters are white, for the drawing to tint with the text's colour. Only a text with coloured spans has
    /// its colours in the picture.
    bool tinted = false;

    /// Starts making the picture on another thread, for a frame to come. Harmless when it is at hand.
    void RasteriseAhead() const;
    /// Whether the picture was drawn lately, so that drawing it again is quick.
    bool IsRasterised() const;

private:
    friend class Typesetter;
    std::shared_ptr<class TextPicture> _making;
};

/// Lays out text and keeps the results, so that equal texts share one picture, and so that a text whose colour
/// changes rasterises nothing. A service of the scene.
class Typesetter {
public:
    Typesetter();

    std::shared_ptr<const TypesetText> Set(TextRequest request);

private:
    /// `request.color` is white for a tinted text.
    TypesetText Typeset(const TextRequest& request, bool tinted) const;

    std::map<TextRequest, std::shared_ptr<const TypesetText>> _cache;
    std::size_t _sweepAt = 0;
    /// Of the pictures drawn last.
    std::shared_ptr<class PictureCache> _pictures;
};

}  // namespace velmor
