/*
 * Drives the current scene from code, with no window. Input is posted as events, and Step then
 * runs the frames in which the scene can take them, so an action without a frame after it has no
 * effect yet. All passing of time goes through Step, and all lookups by path go through FindAll,
 * which walks the active nodes below the scene's top. Taps on a node are first checked against
 * what the pointer would hit.
 */
#include "platform/host/HeadlessHost.h"

#include <fmt/core.h>

#include <fstream>

#include "platform/render/SoftwareRenderer.h"
#include "platform/widgets/Camera.h"
#include "platform/widgets/Text.h"
#include "shared/core/Errors.h"
#include "shared/core/WallClock.h"

namespace velmor {
namespace {

// Rounds up to whole frames, less a little slack so that float error does not add one: 0.1 s may
// come out just over 3 frames and still gives 3, while 0.11 s is 3.3 and gives 4.
int FramesIn(float seconds) {
    return static_cast<int>(std::ceil(seconds / HeadlessHost::FrameSeconds - 1e-3f));
}

bool PathEndsWith(const Node& node, std::string_view path) {
    // Without a slash, `slash + 1` wraps to 0 and the whole path is the name. "Hand/Card" fits a
    // node Card whose parent is Hand, whatever stands above; names must match whole.
    const auto slash = path.rfind('/');
    if (path.substr(slash + 1) != node.Name()) return false;
    return slash == std::string_view::npos || (node.Parent() && PathEndsWith(*node.Parent(), path.substr(0, slash)));
}

void CollectMatches(const Node& parent, std::string_view path, std::vector<Ref<Node>>& matches) {
    for (const auto& child : parent.OwnedChildren()) {
        // An inactive node hides all that is below it. Parents are added before their children,
        // which gives the order that TryFind relies on when it takes the last match.
        if (!child->IsActive()) continue;
        if (PathEndsWith(*child, path)) matches.emplace_back(child.get());
        CollectMatches(*child, path, matches);
    }
}

void Post(Input::Happening happening) {
    Input::Current().Post(happening);
}

}  // namespace

void HeadlessHost::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // The clock moves first, so that code run by the frame already reads the new time.
        if (WallClock::IsSet()) WallClock::Advance(FrameSeconds);
        runFrame(FrameSeconds);
    }
}

void HeadlessHost::Wait(float seconds) {
    Step(FramesIn(seconds));
}

bool HeadlessHost::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and again after the last: 0.1 s allows 3
    // frames and 4 tests, and 0 s a single test with no frame.
    for (int left = FramesIn(seconds); !condition(); --left) {
        if (left <= 0) return false;
        Step();
    }
    return true;
}

std::vector<Ref<Node>> HeadlessHost::FindAll(std::string_view path) const {
    std::vector<Ref<Node>> matches;
    CollectMatches(Scene::Current().Top(), path, matches);
    return matches;
}

Ref<Node> HeadlessHost::TryFind(std::string_view path) const {
    const auto matches = FindAll(path);
    return matches.empty() ? nullptr : matches.back();
}

Ref<Node> HeadlessHost::Find(std::string_view path) const {
    const Ref<Node> node = TryFind(path);
    if (!node) Throw<std::runtime_error>(fmt::format("no active node ends in \"{}\"", path));
    return node;
}

std::string HeadlessHost::TextOf(std::string_view path) const {
    const Ref<Text> text = Find(path)->GetBelow<Text>();
    if (!text) Throw<std::runtime_error>(fmt::format("\"{}\" shows no text", path));
    return text->GetText();
}

Vec2 HeadlessHost::CenterOf(const Node& node) const {
    return Camera::MainWorldToScreen().Point(node.WorldBounds().Center());
}

bool HeadlessHost::CanTap(const Node& node) const {
    const Vec2 point = CenterOf(node);
    // A middle that lies off the screen cannot be tapped, whatever the raycast would give.
    if (!Rect::FromCorners({}, Scene::Current().screenSize).Contains(point)) return false;
    const auto hits = PointerRouter::Raycast(point);
    // A cell has no hit area of its own when its card takes the taps.
    return !hits.empty() && (hits.front()->IsInside(node) || node.IsInside(*hits.front()));
}

void HeadlessHost::Tap(Vec2 point) {
    // The move comes first so that the press lands at the point. Press and release get a frame
    // each, so the scene sees the button held in between.
    Post(Input::PointerMoved{point});
    Post(Input::ButtonChanged{PointerButton::Left, true});
    Step();
    Post(Input::ButtonChanged{PointerButton::Left, false});
    Step();
}

void HeadlessHost::Tap(const Node& node) {
    if (!CanTap(node)) {
        const auto hits = PointerRouter::Raycast(CenterOf(node));
        throw std::runtime_error(
            fmt::format("a tap on {} hits {}", node.Path(), hits.empty() ? "nothing" : hits[0]->Path()));
    }
    Tap(CenterOf(node));
}

void HeadlessHost::Drag(Vec2 from, Vec2 to, int frames) {
    Post(Input::PointerMoved{from});
    Post(Input::ButtonChanged{PointerButton::Left, true});
    Step();
    for (int i = 1; i <= frames; ++i) {
        // With 6 frames the pointer moves by sixths and stands exactly on `to` at the last; the
        // release then has its own frame, which makes 8 in all.
        Post(Input::PointerMoved{Lerp(from, to, static_cast<float>(i) / frames)});
        Step();
    }
    Post(Input::ButtonChanged{PointerButton::Left, false});
    Step();
}

void HeadlessHost::TurnWheel(Vec2 point, float notches) {
    Post(Input::PointerMoved{point});
    Post(Input::WheelTurned{{0, notches}});
    Step();
}

void HeadlessHost::PressKey(Key key) {
    for (const bool down : {true, false}) {
        Post(Input::KeyChanged{key, down});
        Step();
    }
}

void HeadlessHost::Shoot(const std::filesystem::path& file) const {
    const Bytes png = SoftwareRenderer::CaptureScreen().EncodePng();
    std::ofstream out(file, std::ios::binary);
    // A file that could not be opened fails here too. The flush belongs to the test, since a full
    // disk may show only when the buffered bytes are written out.
    if (!out.write(reinterpret_cast<const char*>(png.data()), std::ssize(png)).flush()) {
        Throw<std::runtime_error>("cannot write " + file.string());
    }
}

}  // namespace velmor
