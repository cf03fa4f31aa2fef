// Icons that fly to a counter, and texts that rise and fade.

#include "app/services/PCF.h"
#include "platform/anim/Tween.h"
#include "platform/widgets/Canvas.h"
#include "shared/math/MathHelper.h"
#include "shared/objects/FunHelper.h"
#include "ui/tips/IconValueCtrl.h"
#include "ui/tips/TipUIManagerCtrl.h"

namespace velmor {
namespace {

constexpr float FlyTextSeconds = 1.5f;
constexpr float FlyTextFade = 0.3f;

struct FlightAxis {
    float Vec2::*component;
    Ref<Tween> (*move)(const Ref<Node>&, float, float);
};

constexpr FlightAxis Sideways{&Vec2::x, &Tweens::MoveX};
constexpr FlightAxis Upright{&Vec2::y, &Tweens::MoveY};

/// Swings the flier out along the axis on which it has less far to go.
void Bow(const Ref<Node>& flier, const MultipleFlyData& flight, float Vec2::*axis, float longDistance) {
    const float from = flight.startPos.*axis;
    const float to = flight.endPos.*axis;
    const float control = from + (to >= from ? 1 : -1) * std::max(std::abs(to - from), std::abs(longDistance) / 3);
    const auto place = [=](float t) {
        Vec2 position = flier->WorldPosition();
        position.*axis = static_cast<float>(MathHelper::BezierCurve(from, control, to, t));
        flier->SetWorldPosition(position);
    };
    Tweens::Value(0, 1, flight.time, {flier, place})->SetEase(Ease::Linear);
}

}  // namespace

void TipUIManagerCtrl::MultipleFlyObj(const MultipleFlyData& flyData) {
    const Ref<Node> original = flyData.original ? flyData.original : _mulitpFlyObjs->Find(EnumName(flyData.objType));
    if (!original) return;
    const Ref<Sequence> flight = Tweens::NewSequence();
    for (int i = 0; i < std::min(flyData.count, flyData.maxCount); ++i) {
        flight->AppendCallback({this, [=, this] { LaunchFlier(original, flyData, i); }})
            ->AppendInterval(flyData.interval);
    }
    flight->AppendInterval(flyData.time)->AppendCallback([finish = flyData.finish] { FunHelper::SafeInvoke(finish); });
}

void TipUIManagerCtrl::MultipleFlyObj(FlyObjType type, Vec2 startPos, Vec2 endPos, int count, Action callback) {
    MultipleFlyObj(
        {.objType = type, .count = count, .startPos = startPos, .endPos = endPos, .finish = std::move(callback)});
}

void TipUIManagerCtrl::MultipleFlyObj(FlyObjType type, Vec2 startPos, Vec2 endPos, int count,
                                      MultipleFlyData::FlierCallback perStart) {
    MultipleFlyObj(
        {.objType = type, .count = count, .startPos = startPos, .endPos = endPos, .perStart = std::move(perStart)});
}

void TipUIManagerCtrl::MultipleFlyObj(const Ref<Node>& original, Vec2 startPos, Vec2 endPos, int count,
                                      Action callback) {
    MultipleFlyObj(
        {.original = original, .count = count, .startPos = startPos, .endPos = endPos, .finish = std::move(callback)});
}

void TipUIManagerCtrl::MultipleFlyObjScale(const Ref<Node>& original, Vec2 startPos, Vec2 endPos, int count,
                                           float endScale, Action callback) {
    MultipleFlyObj({.original = original,
                    .count = count,
                    .startPos = startPos,
                    .endPos = endPos,
                    .perStart = [endScale](int, Ref<Node> flier) { Tweens::Scale(flier, endScale, 1); },
                    .finish = std::move(callback)});
}

void TipUIManagerCtrl::LaunchFlier(const Ref<Node>& original, const MultipleFlyData& flyData, int index) {
    if (!original) return;  // its screen has closed meanwhile
    const Ref<Node> flier = PCF::CreateObj(original, _tempObj, flyData.startPos);
    FunHelper::SafeInvoke(flyData.perStart, index, flier);
    DoFlyObjFly(flier, flyData, [=] {
        FunHelper::SafeInvoke(flyData.perFinish, index, flier);
        if (flyData.isDestroy && flier) flier->Destroy();
    });
}

void TipUIManagerCtrl::DoFlyObjFly(const Ref<Node>& flier, const MultipleFlyData& flyData, Action action) {
    if (flyData.moveType == FlyMoveType::Line) {
        Tweens::Move(flier, flyData.endPos, flyData.time)->OnComplete(std::move(action));
        return;
    }
    const Vec2 way = flyData.endPos - flyData.startPos;
    const auto [shorter, longer] =
        std::abs(way.x) < std::abs(way.y) ? std::pair(Sideways, Upright) : std::pair(Upright, Sideways);
    const bool bows = flyData.moveType == FlyMoveType::Bezier;
    if (bows) {
        Bow(flier, flyData, shorter.component, way.*longer.component);
    } else {
        shorter.move(flier, flyData.endPos.*shorter.component, flyData.time)->SetEase(Ease::InOutBack);
    }
    const Ref<Tween> along =
        longer.move(flier, flyData.endPos.*longer.component, flyData.time)->OnComplete(std::move(action));
    if (bows) along->SetEase(Ease::Linear);
}

Ref<Node> TipUIManagerCtrl::ShowFlyText(Vec2 pos, const std::string& text, float moveheight, const Ref<Node>& contaner,
                                        const Ref<Node>& original) {
    const Ref<Node> copy = RaiseText(original ? original : _flyTipText, contaner, pos, moveheight);
    for (const Ref<Text>& label : copy->GetAllBelow<Text>()) label->SetText(text);
    return copy;
}

void TipUIManagerCtrl::ShowFlyIconText(Vec2 pos, const SpritePtr& sprite, const std::string& text, float moveheight,
                                       const Ref<IconValueCtrl>& original, const Ref<Node>& contaner) {
    const Ref<Node> copy =
        RaiseText(original ? original->GetNode() : Ref<Node>(_flyIconText), contaner, pos, moveheight);
    IconValueCtrl::SetActiveIcon(copy, sprite != nullptr);
    IconValueCtrl::SetIcon(copy, sprite);
    IconValueCtrl::SetValue(copy, text);
}

Ref<Node> TipUIManagerCtrl::RaiseText(const Ref<Node>& original, const Ref<Node>& contaner, Vec2 pos,
                                      float moveheight) {
    const Ref<Node> copy = PCF::CreateObj(original, contaner ? contaner : _tempObj, pos);
    if (const Ref<CanvasGroup> group = copy->Get<CanvasGroup>()) {
        group->alpha = 0;
        Tweens::Fade(group, 1, FlyTextFade);
        Tweens::Fade(group, 0, FlyTextFade)->SetDelay(FlyTextSeconds - FlyTextFade);
    }
    Tweens::LocalMoveY(copy, copy->LocalPosition().y + moveheight, FlyTextSeconds)
        ->SetEase(Ease::OutCirc)
        ->OnComplete({copy, &Node::Destroy});
    return copy;
}

}  // namespace velmor
