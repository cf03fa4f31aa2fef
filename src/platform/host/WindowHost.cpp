/*
 * Runs the current scene in an SDL window until the scene is asked to quit. Run paces the loop,
 * and RunFrame handles the waiting events before it steps and draws the scene, so input counts in
 * the same frame. Handle deals with the window's own events and leaves the rest to HandleInput,
 * which turns them into events for Input. Losing focus and leaving the loop both pass through
 * SetFocus, which saves the preferences.
 */
#include "platform/host/WindowHost.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "platform/audio/Speakers.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/Preferences.h"
#include "platform/host/WindowRenderer.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "shared/core/Guard.h"
#include "shared/core/LogSink.h"
#include "shared/text/StringHelper.h"

namespace velmor {
namespace {

using Clock = std::chrono::steady_clock;

// Stands in when the wanted rate is zero or less, so that the loop still sleeps between frames
// instead of spinning.
constexpr int UnlimitedFrameRate = 60;

std::optional<PointerButton> ButtonOf(int sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return PointerButton::Left;
        case SDL_BUTTON_RIGHT: return PointerButton::Right;
        case SDL_BUTTON_MIDDLE: return PointerButton::Middle;
        default: return std::nullopt;
    }
}

// The scene is told before the save, so that settings it changes on losing focus are still
// written.
void SetFocus(bool hasFocus) {
    Scene::Current().SetFocus(hasFocus);
    if (!hasFocus) Preferences::Save();
}

void FollowScreenSleepSetting() {
    const bool maySleep = DeviceInfo::Current().screenMaySleep;
    // SDL is called only when its state differs from the setting, since this runs every frame.
    if (maySleep != bool(SDL_IsScreenSaverEnabled())) maySleep ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

}  // namespace

WindowHost::WindowHost(const std::string& title, Vec2 size)
    : _renderer(std::make_unique<WindowRenderer>(title, size)) {}

// Defined here because the renderer can be deleted only where WindowRenderer is a complete type.
WindowHost::~WindowHost() = default;

void WindowHost::ShowFailure(const std::string& title, const std::string& text) {
    // A failure's text reads as a line of a log; a box on the desktop speaks in sentences. It does not wrap them, so a
    // long path would run off the screen's edge.
    const std::string sentence = StringHelper::PathsOnLinesOfTheirOwn(StringHelper::AsSentence(text));
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), sentence.c_str(), nullptr);
}

void WindowHost::Run() {
    Audio::Current().SetOutput(OpenSpeakers());
    auto last = Clock::now();
    for (auto due = last; !Scene::Current().IsQuitRequested();) {
        const auto now = Clock::now();
        // Measures from the start of one frame to the start of the next, so drawing and sleeping
        // count; the first frame gets almost 0.
        RunFrame(std::chrono::duration<float>(now - std::exchange(last, now)).count());

        const int wanted = DeviceInfo::Current().targetFrameRate;
        // Counting from the last due time keeps late wake-ups from adding up: at 60 frames the
        // steps are 16,666 microseconds. After a slow frame, `now` wins and the lost time is
        // dropped, rather than made up by a burst of frames.
        due = std::max(due + std::chrono::microseconds(1'000'000 / (wanted > 0 ? wanted : UnlimitedFrameRate)), now);
        std::this_thread::sleep_until(due);
    }
    // Leaving counts as losing focus, so the preferences are saved even when no focus event came.
    SetFocus(false);
    Audio::Current().SetOutput(nullptr);
}

void WindowHost::RunFrame(float seconds) {
    Scene& scene = Scene::Current();
    scene.screenSize = _renderer->PixelSize();
    // Each event is guarded by itself, so that one that fails does not take the waiting ones with
    // it.
    for (SDL_Event event; SDL_PollEvent(&event);) Guarded([&] { Handle(event); });
    // Without focus the scene stands still unless it may run in the background, but events and
    // drawing go on. The skipped seconds are not saved up, so it resumes without a jump.
    if (scene.HasFocus() || DeviceInfo::Current().runInBackground) scene.Step(seconds);
    FollowScreenSleepSetting();
    _renderer->DrawScene();
    // A log line is a clock that another process can read; a normal start says nothing.
    if (!std::exchange(_hasDrawn, true) && reportFirstFrame) LogSink::Write(LogType::Log, "the first frame is drawn");
}

void WindowHost::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        Scene::Current().RequestQuit();
    } else if (event.type == SDL_WINDOWEVENT) {
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) Scene::Current().RequestClose();
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetFocus(true);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetFocus(false);
    } else if (event.type == SDL_RENDER_DEVICE_RESET) {
        // After this event SDL's textures are no longer valid and must be made again.
        _renderer->ForgetTextures();
    } else if (event.type == SDL_DROPFILE) {
        // SDL leaves the path for the receiver to free. The handle does so once the callback
        // returns or throws, so the pointer must not be kept.
        onFileDropped(CHandle<char, SDL_free>(event.drop.file).get());
    } else {
        HandleInput(event);
    }
}

void WindowHost::HandleInput(const SDL_Event& event) {
    Input& input = Input::Current();
    switch (event.type) {
        case SDL_MOUSEMOTION:
            return input.Post(Input::PointerMoved{_renderer->ToScreen(event.motion.x, event.motion.y)});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Moves the pointer before the button, so that a click counts where it happened even
            // if no motion event came first. A button that ButtonOf does not know still moves it.
            input.Post(Input::PointerMoved{_renderer->ToScreen(event.button.x, event.button.y)});
            if (const auto button = ButtonOf(event.button.button)) {
                input.Post(Input::ButtonChanged{*button, event.type == SDL_MOUSEBUTTONDOWN});
            }
            return;
        case SDL_MOUSEWHEEL: return input.Post(Input::WheelTurned{{event.wheel.preciseX, event.wheel.preciseY}});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives fingers as fractions of the window from the top left, while the screen
            // counts pixels from the bottom: y 0.25 in a height of 1000 becomes 750.
            const Vec2 position = Vec2{event.tfinger.x, 1 - event.tfinger.y} * _renderer->PixelSize();
            return input.Post(
                Input::FingerChanged{static_cast<int>(event.tfinger.fingerId), position, event.type != SDL_FINGERUP});
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const Key key = event.key.keysym.sym == SDLK_ESCAPE ? Key::Escape : Key::Other;
            // Repeats of a held key are dropped, so it gives one press and one release.
            if (!event.key.repeat) input.Post(Input::KeyChanged{key, event.type == SDL_KEYDOWN});
            return;
        }
    }
}

}  // namespace velmor
