#pragma once

#include <string>

#include "platform/widgets/Graphic.h"

namespace velmor {

struct TypesetText;

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
DESCRIBE_ENUM(TextAlign, "TextAlign", TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// Draws a text, which may hold `<color=…>`, `<size=…>`, `<b>` and `<i>` spans.
/// Unless `fit` is off, the font shrinks rather than let the text spill out of the rectangle.
class Text : public Graphic {
public:
    TEMPLATE_FIELDS(Graphic, _text, _fontSize, _weight, _align, _wrap, _fit, _lineSpacing, _outline, _shadow,
                    _outlineColor)

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { Change(_text, std::move(text)); }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { Change(_fontSize, size); }
    void SetOutlineColor(Color color) { Change(_outlineColor, color); }

    /// What the text needs at its full font size; when it wraps, within the node's width.
    Vec2 PreferredSize() const;

protected:
    void BuildMesh(Mesh& mesh) override;
    TexturePtr MeshTexture() const override;

private:
    std::shared_ptr<const TypesetText> Typeset(bool fit) const;
    Vec2 AlignmentPoint() const;

    std::string _text;
    float _fontSize = 28;
    int _weight = 900;
    TextAlign _align = TextAlign::Center;
    bool _wrap = false;
    bool _fit = true;
    float _lineSpacing = 1;
    float _outline = 0;
    /// How far the outline is repeated below the text.
    float _shadow = 0;
    Color _outlineColor = colors::Black;
    std::shared_ptr<const TypesetText> _shown;
    /// Being rasterised, to be shown in the next frame.
    std::shared_ptr<const TypesetText> _upcoming;
};

}  // namespace velmor
