/*
 * Finds a card's parts by their node paths, then shows its face or back either at once through
 * node activity or by a clip. The number and the picture are kept apart, so one can change without
 * the other.
 */
#include "kits/poker/PokerCtrl.h"

#include "ui/anim/AnimationExtension.h"

namespace velmor {

void PokerCtrl::OnCreate() {
    const auto imageAt = [&](std::string_view path) {
        const Ref<Node> node = OwnNode().Find(path);
        return node ? node->Get<Image>() : nullptr;
    };
    Poker = OwnNode().Find("Poker");
    Back = imageAt("Poker/Back");
    Face = imageAt("Poker/Face");
    // Runs last so that a derived card finds the base parts already set.
    ChildAwake();
}

void PokerCtrl::SetBackAndFace(bool isback) {
    // Needs both images, so that a card with one missing is not left blank.
    if (!Back || !Face) return;
    Back->GetNode()->SetActive(isback);
    Face->GetNode()->SetActive(!isback);
}

void PokerCtrl::ShowBackAndFace(bool isBack) {
    if (!Poker) return;
    if (isBack) {
        AnimationExtension::ReserverPlay(Poker->Get<ClipPlayer>());
    } else {
        AnimationExtension::OrderPlay(Poker->Get<ClipPlayer>());
    }
}

void PokerCtrl::SetPuker(int puker, bool isChangeFace) {
    _pukerNumber = puker;
    // The number above is stored even when the picture is to stay or there is no face.
    if (isChangeFace && Face) Face->SetOverrideSprite(GetPokerSprite(puker));
}

void PokerCtrl::ChangeFace(int puker) {
    if (Face) Face->SetOverrideSprite(GetPokerSprite(puker));
}

void TexasPukerCtrl::ChildAwake() {
    PokerCtrl::ChildAwake();
    light = OwnNode().Find("Light");
    pukerRotationAnimation = OwnNode().Get<ClipPlayer>();
}

void TexasPukerCtrl::ShowFace(float speed) {
    AnimationExtension::OrderPlay(pukerRotationAnimation, "", speed);
}

void TexasPukerCtrl::ShowBack(float speed) {
    AnimationExtension::ReserverPlay(pukerRotationAnimation, "", speed);
}

void TexasPukerCtrl::ShowLight(bool isShow) {
    // The light is optional; a card without that child ignores the call.
    if (light) light->SetActive(isShow);
}

}  // namespace velmor
