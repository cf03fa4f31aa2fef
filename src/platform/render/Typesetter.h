#pragma once

#include <map>
#include <memory>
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
    /// Covers `pictureSize` from the upper left corner of the margin. It is rasterised when it is first drawn.
    TexturePtr picture;
    Vec2 pictureSize;
};

/// Lays out text and keeps the results, so that equal texts share one picture. A service of the scene.
class Typesetter {
public:
    std::shared_ptr<const TypesetText> Set(const TextRequest& request);

private:
    std::map<TextRequest, std::shared_ptr<const TypesetText>> _cache;
    std::size_t _sweepAt = 0;
};

}  // namespace velmor
