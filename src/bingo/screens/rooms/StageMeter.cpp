/*
 * Turns a count into the index of a picture and cross-fades when that index changes; the node
 * needs at least one picture.
 */
#include "bingo/screens/rooms/StageMeter.h"

#include "app/defines/ProjectDefine.h"
#include "platform/anim/Tween.h"
#include "platform/widgets/Image.h"

namespace velmor {

void StageMeter::Show(const Node& pictures, int count) {
    // With 10 to a stage, 1 to 10 give stage 0 and 11 gives stage 1; a count of 0 also gives stage
    // 0.
    const int stage = std::min(std::max((count - 1) / _countPerStage, 0), pictures.ChildCount() - 1);
    if (stage == 0) return pictures.Child(0)->SetActive(true);
    if (stage == _stage) return;

    const Ref<Node> old = pictures.Child(std::exchange(_stage, stage));
    Tweens::Fade(old->Get<Graphic>(), 0, 0.3f)->OnComplete([old] { old->SetActive(false); })->TieTo(old);
    const Ref<Node> next = pictures.Child(stage);
    next->SetActive(true);
    next->Get<Image>()->SetColor(ProjectDefine::Transparency);
    Tweens::Fade(next->Get<Graphic>(), 1, 0.3f);
}

}  // namespace velmor
