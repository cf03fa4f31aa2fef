#include "framework/ui/StageFrame.h"

#include <limits>
#include <optional>

#include "framework/ui/FollowWindow.h"
#include "framework/ui/UIManager.h"
#include "platform/widgets/Camera.h"

namespace velmor {
namespace {

constexpr float Unbounded = std::numeric_limits<float>::infinity();

bool IsPage(const UIManager::UIItem& screen) {
    const auto* address = dynamic_cast<const UIGameAsset*>(screen.asset.get());
    return address && address->IsMajorUI;
}

/// The largest frame that all the open screens which fill the stage can be laid out in; none when one of them keeps
/// to the canvas, or when none follows the window.
std::optional<Vec2> Reach() {
    std::optional<Vec2> reach;
    const Ref<UIManager> keeper = UIManager::Existing();  // none has opened a screen without it
    if (!keeper) return reach;
    for (const UIManager::UIItemPtr& screen : keeper->OpenScreens()) {
        if (!screen->instance || !screen->instance->IsActiveInTree()) continue;
        if (const Ref<FollowWindow> follows = screen->instance->Get<FollowWindow>()) {
            const Vec2 most{follows->maxSize.x > 0 ? follows->maxSize.x : Unbounded,
                            follows->maxSize.y > 0 ? follows->maxSize.y : Unbounded};
            reach = reach ? Vec2{std::min(reach->x, most.x), std::min(reach->y, most.y)} : most;
        } else if (IsPage(*screen)) {
            return std::nullopt;
        }
    }
    return reach;
}

}  // namespace

Rect StageFrame::Frame() const {
    const Ref<Node> canvasNode = OwnNode().Parent();
    const Rect window = Camera::MainVisibleWorld();
    if (!canvasNode) return window;
    const Rect canvas = canvasNode->WorldBounds();
    const std::optional<Vec2> reach = Reach();
    if (!reach) return canvas;
    const auto grown = [](float canvas, float window, float most) { return std::max(canvas, std::min(window, most)); };
    const Vec2 size{grown(canvas.width, window.width, reach->x), grown(canvas.height, window.height, reach->y)};
    return Rect::FromCorners(canvas.Center() - size / 2, canvas.Center() + size / 2);
}

void StageFrame::Fit() {
    Node& node = OwnNode();
    const Ref<Node> canvasNode = node.Parent();
    if (!canvasNode) return;
    const Rect frame = canvasNode->WorldTransform().Inverse().Bounds(Frame());
    const Rect canvas = canvasNode->LocalRect();
    const Vec2 beyond = frame.Size() - canvas.Size();
    const Vec2 offset = frame.Center() - canvas.Center();
    // Only a real change, so that a frame that stays put leaves the layout beneath it alone.
    if ((beyond - node.SizeBeyondAnchors()).Length() > 0.01f) node.SetSizeBeyondAnchors(beyond);
    if ((offset - node.AnchoredPosition()).Length() > 0.01f) node.SetAnchoredPosition(offset);
}

void StageFrame::OnEnable() {
    Scene::Current().layingOut.Add({this, &StageFrame::Fit});
    Fit();
}

void StageFrame::OnDisable() {
    Scene::Current().layingOut.Remove({this, &StageFrame::Fit});
}

}  // namespace velmor
