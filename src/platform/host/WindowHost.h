#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/scene/Geometry.h"
#include "shared/core/Event.h"

union SDL_Event;

namespace velmor {

class WindowRenderer;

/// Runs the current scene in a resizable desktop window, with sound when the machine has a device for it.
/// SIGINT and SIGTERM ask the scene to quit; closing the window asks the scene to close, which it may question.
class WindowHost {
public:
    /// Throws, with one plain sentence, when there is no display.
    WindowHost(const std::string& title, Vec2 size);
    ~WindowHost();

    /// In a message box, when a display can be reached, with the text made a sentence; otherwise nothing.
    static void ShowFailure(const std::string& title, const std::string& text);

    /// Until the scene is asked to quit; it has lost the focus by then.
    void Run();
    /// Events, one step of the scene, and a picture.
    void RunFrame(float seconds);
    WindowRenderer& Renderer() const { return *_renderer; }

    Event<const std::filesystem::path&> onFileDropped;
    /// Logs a line when the first frame has been drawn, for whoever times the start from outside.
    bool reportFirstFrame = false;

private:
    void Handle(const SDL_Event& event);
    void HandleInput(const SDL_Event& event);

    std::unique_ptr<WindowRenderer> _renderer;
    bool _hasDrawn = false;
};

}  // namespace velmor
