/*
 * Keeps the running cameras in a list that belongs to the current scene, and maps the world to
 * screen pixels through the first one flagged as main. Enabling appends and disabling erases,
 * which keeps the list oldest first.
 */
#include "platform/widgets/Camera.h"

namespace velmor {
namespace {

struct RunningCameras {
    std::vector<Ref<Camera>> list;
};

std::vector<Ref<Camera>>& Running() {
    return Scene::Current().Service<RunningCameras>().list;
}

}  // namespace

std::vector<Ref<Camera>> Camera::All() {
    return Running();
}

Ref<Camera> Camera::Main() {
    const auto found = std::ranges::find_if(Running(), [](const Ref<Camera>& camera) { return camera->isMain; });
    return found == Running().end() ? nullptr : *found;
}

Affine Camera::MainWorldToScreen() {
    if (const Ref<Camera> camera = Main()) return camera->WorldToScreen();
    const Vec2 screen = Scene::Current().screenSize;
    // The smaller ratio keeps the whole reference screen in view: a screen of 2668 by 750 gives 2
    // and 1, so the scale is 1.
    const float scale = std::min(screen.x / ReferenceSize.x, screen.y / ReferenceSize.y);
    return Affine::From(screen / 2, 0, {scale, scale});
}

Rect Camera::MainVisibleWorld() {
    const Vec2 screen = Scene::Current().screenSize;
    return MainWorldToScreen().Inverse().Bounds({0, 0, screen.x, screen.y});
}

Affine Camera::WorldToScreen() const {
    const Vec2 screen = Scene::Current().screenSize;
    // A full viewport 750 pixels high with a size of 375 gives 750 / 750, one pixel per unit; the
    // floor prevents a division by zero.
    const float scale = screen.y * viewport.height / std::max(2 * orthographicSize, 1e-3f);
    return Affine::From(screen * viewport.Center() - OwnNode().WorldPosition() * scale, 0, {scale, scale});
}

void Camera::OnEnable() {
    Running().emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(Running(), Ref(this));
}

}  // namespace velmor
