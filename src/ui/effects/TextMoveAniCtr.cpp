/*
 * Scrolls a text sideways through a visible area and brings it round again from the other side.
 */
#include "ui/effects/TextMoveAniCtr.h"

#include "framework/SchudleManger.h"
#include "platform/scene/Scene.h"

namespace velmor {

void TextMoveAniCtr::OnStart() {
    // A frame later, when the layout has settled.
    if (text && atuoMove) SchudleManger::I().NextFrame({this, &TextMoveAniCtr::StartMove});
}

void TextMoveAniCtr::StartMove() {
    isMove = true;
    ReSetDataAndTextPos();
}

void TextMoveAniCtr::ReSetDataAndTextPos() {
    if (!text || !active) return;
    textSize = text->Size();
    activeSize = active->Size();
    // A text 300 wide in an area of 200 starts 50 off centre, against its direction.
    text->SetLocalPosition({GetNeedMove() ? (textSize.x - activeSize.x) / 2 * -moveSign() : 0, 0});
}

void TextMoveAniCtr::OnUpdate() {
    if (!isMove || !text || !active) return;
    // Half of both widths, 250 for those sizes. They are measured only in ReSetDataAndTextPos, so
    // call that after the text changes.
    const float outOfSight = (textSize.x + activeSize.x) / 2;
    const Vec2 next = text->LocalPosition() + Vec2{moveSpeed * moveSign() * Time().delta, 0};
    text->SetLocalPosition(std::abs(next.x) > outOfSight ? Vec2{outOfSight * -moveSign(), 0} : next);
}

}  // namespace velmor
