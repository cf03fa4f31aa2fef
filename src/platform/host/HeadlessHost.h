#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/input/Input.h"
#include "platform/scene/Scene.h"

namespace velmor {

/// Runs the current scene on a stepped clock with a scripted pointer, for the driver and for tests.
/// A wall clock that has been set moves with the frames. Points are screen pixels from the lower left.
/// A path is matched by its end among the active nodes; of several matches, the last in the tree wins.
class HeadlessHost {
public:
    static constexpr float FrameSeconds = 1.0f / 30;

    /// One frame of the scene. A host that also draws, or times its frames, puts its own in.
    std::function<void(float seconds)> runFrame = [](float seconds) { Scene::Current().Step(seconds); };

    void Step(int frames = 1);
    void Wait(float seconds);
    /// False when the time ran out first.
    bool WaitUntil(const std::function<bool()>& condition, float seconds = 10);

    std::vector<Ref<Node>> FindAll(std::string_view path) const;
    /// Empty when no node matches.
    Ref<Node> TryFind(std::string_view path) const;
    /// Throws when no node matches.
    Ref<Node> Find(std::string_view path) const;
    /// Of the first text on or below the node.
    std::string TextOf(std::string_view path) const;

    Vec2 CenterOf(const Node& node) const;
    /// Whether a tap on the node's middle would land on it or on something below it.
    bool CanTap(const Node& node) const;

    /// Each of these takes a few frames. Tapping a node throws when something else would be hit.
    void Tap(Vec2 point);
    void Tap(const Node& node);
    void Tap(std::string_view path) { Tap(*Find(path)); }
    void Drag(Vec2 from, Vec2 to, int frames = 6);
    void TurnWheel(Vec2 point, float notches);
    void PressKey(Key key);

    /// Saves a PNG of the screen.
    void Shoot(const std::filesystem::path& file) const;
};

}  // namespace velmor
