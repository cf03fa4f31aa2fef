/*
 * A burst picks a count, shuffles the sprites and launches an image into each slice of the angle
 * range. A tween then drives the place, rotation, size and colour of the image by its progress
 * from 0 to 1. On completion the image is switched off and returns to the cache, which is used up
 * before new images are created.
 */
#include "ui/frames/SpriteExplode.h"

#include "app/services/PCF.h"
#include "framework/SchudleManger.h"
#include "platform/anim/Tween.h"
#include "shared/math/RandomHelper.h"

namespace velmor {
namespace {

float Pick(Vec2 range) {
    return RandomHelper::Random(range.x, range.y);
}

float ValueAt(const SpriteExplode::Curve& curve, float time) {
    if (curve.empty()) return time;
    // The point found lies strictly after the time, so the divisor below is above zero. Between
    // (0, 0) and (0.5, 1), a time of 0.25 gives 0.5. Before the first point or after the last,
    // that point's value holds.
    const auto next = std::ranges::upper_bound(curve, time, {}, &Vec2::x);
    if (next == curve.begin()) return next->y;
    const Vec2 last = *(next - 1);
    return next == curve.end() ? last.y : Lerp(last.y, next->y, (time - last.x) / (next->x - last.x));
}

float FractionAt(const SpriteExplode::Curve& curve, float time) {
    return std::clamp(ValueAt(curve, time), 0.0f, 1.0f);
}

}  // namespace

void SpriteExplode::OnStart() {
    if (!AutoPlay) return;
    const auto burst = [this](float, int) {
        Play();
        return true;
    };
    SchudleManger::I().LoopSchudle({this, burst}, LoopInterval, true);
}

void SpriteExplode::Play() {
    if (!SpriteTemplate || Sprites.empty()) return;
    const int count = static_cast<int>(std::nearbyint(Pick(CountRange)));
    RandomHelper::Confuse(Sprites);
    // With four images over 0 to 360, index 1 gets 90 to 180. A count of zero launches nothing, so
    // it never divides.
    const auto sliceEdge = [&](int index) { return Lerp(AngleRange.x, AngleRange.y, float(index) / float(count)); };
    for (int index = 0; index < count; ++index) {
        Launch(TakeImage(At(Sprites, index % SizeOf(Sprites))), {sliceEdge(index), sliceEdge(index + 1)});
    }
}

Ref<Image> SpriteExplode::TakeImage(const SpritePtr& sprite) {
    // Empty references go first, since the one taken from the back is used without a check.
    std::erase(imageCaches, Ref<Image>());
    if (imageCaches.empty()) imageCaches.push_back(PCF::CreateObj(SpriteTemplate->GetNode(), GetNode())->Get<Image>());
    const Ref<Image> image = imageCaches.back();
    imageCaches.pop_back();
    image->SetSprite(sprite);
    image->GetNode()->SetActive(true);
    image->SetNativeSize();
    return image;
}

void SpriteExplode::Launch(const Ref<Image>& image, Vec2 directions) {
    const float angle = Pick(directions) * RadiansPerDegree;
    const float distance = Pick(DistanceRange);
    const float life = Pick(LifeTimeRange);
    // Zero degrees is straight up, so the sine goes to x and the cosine to y: 90 degrees points
    // right.
    const Flight flight{.image = image,
                        .target = Vec2{std::sin(angle), std::cos(angle)} * distance,
                        .startAngle = image->GetNode()->Rotation(),
                        .endAngle = life * Pick(RotationRange),
                        .startScale = Pick(LiftStartSize),
                        .endScale = Pick(LiftEndSize)};
    // A recycled image still looks as it did at the end of its last flight, so it is put at the
    // start before the tween runs.
    Show(flight, 0);
    Tweens::Value(0, 1, life, {this, [this, flight](float progress) { Show(flight, progress); }})
        ->OnComplete({this, [this, image] { Release(image); }});
}

void SpriteExplode::Show(const Flight& flight, float progress) const {
    if (!flight.image) return;
    Node& particle = *flight.image->GetNode();
    particle.SetLocalPosition(flight.target * progress);
    particle.SetRotation(Lerp(flight.startAngle, flight.endAngle, progress));
    particle.SetScale(Lerp(flight.startScale, flight.endScale, FractionAt(LiftSizeCurve, progress)));
    flight.image->SetColor(Lerp(LiftStartColor, LiftEndColor, FractionAt(LiftColorCurve, progress)));
}

void SpriteExplode::Release(const Ref<Image>& image) {
    if (!image) return;
    imageCaches.push_back(image);
    image->GetNode()->SetActive(false);
}

}  // namespace velmor
