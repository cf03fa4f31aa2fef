#include "ui/tutorial/GuideHand.h"

#include <array>
#include <cmath>
#include <numbers>

#include "framework/ui/CameraViewAdjust.h"

namespace velmor {
namespace {

/// How far the picture draws back as the hand taps.
constexpr float TapTravel = 24;

bool Holds(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.XMax() <= outer.XMax() && inner.YMax() <= outer.YMax();
}

}  // namespace

Rect GuideHand::VisibleWorld() {
    // Beyond the frame lie the dimmed bands, which are no place for a hand.
    const Ref<CameraViewAdjust> adjust = CameraViewAdjust::I();
    return adjust ? adjust->VisibleFrame() : Camera::MainVisibleWorld();
}

Rect GuideHand::Reach(const Node& hand) {
    const Ref<Node> picture = hand.Find("Picture");
    const Rect drawn = picture ? picture->WorldBounds() : hand.WorldBounds();
    // The picture draws back from the fingertip and taps forward again; wherever it is now, it goes either way.
    const Vec2 travel = hand.WorldTransform().Direction({0, TapTravel});
    const Vec2 spread{std::abs(travel.x), std::abs(travel.y)};
    return Rect::FromCorners(drawn.Min() - spread, drawn.Max() + spread);
}

void GuideHand::KeepInView(const Node& spot) {
    const Ref<Node> hand = spot.Find("Hand");
    if (!hand || !spot.IsActiveInTree()) return;
    const Rect view = VisibleWorld();
    // The way it was drawn first; then from the other side; then from either flank.
    for (const float turn : std::array{0.0f, 180.0f, 90.0f, 180.0f}) {
        TurnAbout(*hand, turn);
        if (Holds(view, Reach(*hand))) return;
    }
    TurnAbout(*hand, 270);  // none fits: back as drawn
}

void GuideHand::TurnAbout(Node& hand, float degrees) {
    if (degrees == 0) return;
    // The hand's anchor lies on a circle round the middle of its spot, and the hand faces the middle.
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const Vec2 from = hand.AnchorMin() - Vec2{0.5f, 0.5f};
    const Vec2 to{from.x * std::cos(radians) - from.y * std::sin(radians),
                  from.x * std::sin(radians) + from.y * std::cos(radians)};
    hand.SetAnchors(to + Vec2{0.5f, 0.5f}, to + Vec2{0.5f, 0.5f});
    hand.SetRotation(hand.Rotation() + degrees);
}

}  // namespace velmor
