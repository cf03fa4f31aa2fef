#pragma once

#include "platform/render/DrawOrder.h"
#include "platform/scene/Node.h"
#include "platform/widgets/Graphic.h"

namespace velmor {

/// Carries a screen's backdrop or veil out to the window's edges, past the frame that screens are drawn in.
/// Its subtree is drawn and hit past every clip above it, and its node grows about its pivot, keeping its shape,
/// until it covers all that the main camera shows; it never shrinks below the size it was given.
class FillWindow : public Component {
public:
    TEMPLATE_FIELDS(Component, scales)

    void ModifyDrawState(DrawState& state) const override { state.clip.reset(); }

    /// Grows by its scale rather than its size, so that what it holds, and how far that moves, grow with it.
    bool scales = false;

protected:
    void OnStart() override;
    void OnLateUpdate() override { Cover(); }
    /// What it grows to cover, in the world.
    virtual Rect Goal() const;

private:
    void Cover();

    Vec2 _ownSizeBeyondAnchors;
};

/// Grows as `FillWindow` does, but only until it covers the frame that it is drawn in: the node of the nearest
/// `ClipRect` above it, or with `keepsToCanvas` as much of that as the root canvas covers; and it stays clipped to that
/// frame, even below a `FillWindow`. A backdrop thus shows its scene within the frame as it was designed, and
/// `FrameEdgeBand`s fill the bands beyond.
class FillFrame : public FillWindow {
public:
    TEMPLATE_FIELDS(FillWindow, keepsToCanvas)

    void ModifyDrawState(DrawState& state) const override;
    /// What it covers and is clipped to, in the world.
    Rect Frame() const;

    /// Keeps to the root canvas within a frame that follows the window further, as a screen that shows a round's
    /// scene where the round showed it.
    bool keepsToCanvas = false;

protected:
    void OnStart() override;
    Rect Goal() const override { return Frame(); }

private:
    Ref<Node> _frame;
    Ref<Node> _canvas;
};

/// The side of the frame, beyond which a band lies.
enum class FrameSide { Top, Bottom, Left, Right };
DESCRIBE_ENUM(FrameSide, "FrameSide", Top, Bottom, Left, Right)

/// Fills the band beyond one `side` of a backdrop's frame, out to the window's edge, with the line of the scene's calm
/// copy (`Sprite::calmCopy`, or the picture itself when it has none) that lies along that edge, drawn on outwards. The
/// band thus goes on from the frame's edge in the scene's own colours, softened, and shows none of its shapes, however
/// far it reaches. Over the last `blend` units within the frame it fades in over the scene, so that the scene softens
/// into it rather than stops. `of` is the scene: the node of its `Image` and its `FillFrame`. Drawn and hit past every
/// clip above it; nothing where the frame meets the window's edge.
class FrameEdgeBand : public Graphic {
public:
    TEMPLATE_FIELDS(Graphic, of, side, blend)

    void ModifyDrawState(DrawState& state) const override { state.clip.reset(); }

    Ref<Node> of;
    FrameSide side = FrameSide::Top;
    float blend = 0;

protected:
    void OnStart() override { Follow(); }
    void OnLateUpdate() override { Follow(); }
    void BuildMesh(Mesh& mesh) override;
    TexturePtr MeshTexture() const override { return _texture; }

private:
    void Follow();
    bool IsVertical() const { return side == FrameSide::Top || side == FrameSide::Bottom; }

    TexturePtr _texture;
    Rect _uv;
    /// The share of its depth that lies within the frame, where it fades in.
    float _within = 0;
};

}  // namespace velmor
