#pragma once

#include <memory>
#include <string>

#include "platform/host/CHandle.h"
#include "platform/render/DrawList.h"

namespace velmor {

/// A desktop window and the drawing into it.
class WindowRenderer {
public:
    /// Throws when there is no display. The window shrinks to fit a small one.
    WindowRenderer(const std::string& title, Vec2 size);
    ~WindowRenderer();

    Vec2 PixelSize() const;
    /// From the window's own coordinates to screen pixels.
    Vec2 ToScreen(int x, int y) const;
    void SetIcon(const Bitmap& icon);

    void DrawScene();
    /// The first half of `DrawScene`: this frame's list, which `Submit` then draws.
    const DrawList& BuildList();
    /// Draws the last frame's list once more.
    void Submit();
    /// Until the graphics card has finished what it was given, which it may otherwise do during the next frame.
    void WaitUntilDrawn();
    /// For when the graphics card has lost them.
    void ForgetTextures();

private:
    struct Device;

    /// Makes each page that the uploads go to, or makes it anew when it has another size.
    void MakePages();
    void Upload();
    void SubmitToCard();
    void SubmitAsPicture();

    std::unique_ptr<Device> _device;
    DrawList _list;
};

}  // namespace velmor
