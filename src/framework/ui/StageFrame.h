#pragma once

#include "platform/scene/Node.h"

namespace velmor {

/// Gives the screens the frame that they are laid out and drawn in. Its node fills the root canvas and holds the
/// screens' root and the bands beyond them. The frame is the canvas, but for as long as the screens that fill the
/// stage (the pages, and any that follow the window) all follow the window, it grows with the window as far as they
/// allow, centred where the canvas is.
class StageFrame : public Component {
public:
    /// The one created last.
    static Ref<StageFrame> I() { return _newest; }

    /// The frame in the world, as the open screens ask for it now, whether or not the node is there yet.
    Rect Frame() const;
    /// Moves the node to `Frame`. It does so as the scene is laid out, and the screens' keeper when one opens, so that
    /// the screen starts in the frame it will be drawn in.
    void Fit();

protected:
    void OnCreate() override { _newest = this; }
    void OnEnable() override;
    void OnDisable() override;
    /// Ahead of the screens' late updates too (the stage is made before them), so that a backdrop that covers the
    /// frame (`FillFrame`) covers the one drawn this frame when the window has just changed its shape.
    void OnLateUpdate() override { Fit(); }

private:
    static inline Ref<StageFrame> _newest;
};

}  // namespace velmor
