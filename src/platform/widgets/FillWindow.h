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
/// `ClipRect` above it, to which it stays clipped even below a `FillWindow`. A backdrop thus shows its scene as it was
/// designed within the screen's frame, while a copy grown to the window fills the bands beyond.
class FillFrame : public FillWindow {
public:
    void ModifyDrawState(DrawState& state) const override;

protected:
    void OnStart() override;
    Rect Goal() const override;

private:
    Ref<Node> _frame;
};

/// The side of the frame, beyond which a band lies.
enum class FrameSide { Top, Bottom, Left, Right };
DESCRIBE_ENUM(FrameSide, "FrameSide", Top, Bottom, Left, Right)

/// Draws, in the band beyond one `side` of the frame, the line of a backdrop's scene (`of`, its `FillFrame`) that lies
/// along that edge, drawn on outwards: opaque for half of `reach` units, then fading into the copy grown to the window
/// beneath. The band thus goes on from the frame's edge in the scene's own colours, and nothing of the grown copy
/// meets the edge, so nothing is cut there. It draws the picture of the scene's image.
class FrameEdgeBand : public Graphic {
public:
    TEMPLATE_FIELDS(Graphic, of, side, reach)

    Ref<Node> of;
    FrameSide side = FrameSide::Top;
    float reach = 400;

protected:
    void OnStart() override;
    void OnLateUpdate() override { Follow(); }
    void BuildMesh(Mesh& mesh) override;
    TexturePtr MeshTexture() const override { return _texture; }

private:
    void Follow();
    bool IsVertical() const { return side == FrameSide::Top || side == FrameSide::Bottom; }

    Ref<Node> _frame;
    TexturePtr _texture;
    Rect _uv;
};

}  // namespace velmor
