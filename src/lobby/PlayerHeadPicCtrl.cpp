/*
 * Fills a player widget from values passed to Init, or from the local player's data through
 * InitSelf. GameId records whose data is on show; it decides whether a late picture may still be
 * set and whether local player messages apply. The widget listens on the message bus from OnStart
 * to OnDestroy.
 */
#include "lobby/PlayerHeadPicCtrl.h"

#include "app/defines/ProjectMessage.h"
#include "app/player/PlayerData.h"
#include "app/player/PlayerGD.h"
#include "app/services/PCF.h"
#include "bingo/engine/QVPCD.h"
#include "framework/MessageManger.h"
#include "platform/anim/Tween.h"

namespace velmor {

HandlerTable<PlayerHeadPicCtrl> PlayerHeadPicCtrl::Handlers() {
    using M = ProjectMessage;
    return {{&PlayerHeadPicCtrl::ReciveLocalMessasge,
             LocalMsgHanderAttribute(M::HeadPicChange, M::NameChange, M::PlayerLevelUp, M::PlayerXpCountChange)}};
}

void PlayerHeadPicCtrl::Init(const std::string& gameId, const std::string& headPic, const std::string& name,
                             const std::string& level, float progress) {
    // Must come before UpdateHeadPic, which captures GameId to recognise its own answer.
    GameId = gameId;
    UpdateHeadPic(headPic);
    if (NameText) NameText->SetText(NamePrefix + name);
    ShowLevel(level, progress);
}

void PlayerHeadPicCtrl::ShowLevel(const std::string& level, float progress) {
    if (LevelText) LevelText->SetText(LevelPrefix + level);
    if (LevelSlider) LevelSlider->SetFillAmount(progress);
}

void PlayerHeadPicCtrl::InitSelf() {
    const PlayerData& player = PlayerData::r();
    Init(player.GameId, player.HeadPic, player.Name, std::to_string(PlayerGD::r().PlayerLevel),
         QVPCD::NowLevelUpProgress());
}

void PlayerHeadPicCtrl::UpdateHeadPic(const std::string& headPicPath) {
    if (!HeadImage) return;
    // If the widget goes from player A to B while A's picture loads, shownId is still A and the
    // picture is dropped. A null picture leaves the current sprite in place.
    const auto show = [this, shownId = GameId](SpritePtr picture) {
        if (picture && GameId == shownId) HeadImage->SetSprite(picture);
    };
    PCF::LoadHeadPic({this, show}, headPicPath);
}

void PlayerHeadPicCtrl::SetClickHeadButton(ClickHandler action) {
    if (!HeadButton) return;
    _clickHeadButton = std::move(action);
    // Removing first keeps a single listener however often the action is replaced.
    HeadButton->onClick.Remove({this, &PlayerHeadPicCtrl::OnClickHeadButton});
    HeadButton->onClick.Add({this, &PlayerHeadPicCtrl::OnClickHeadButton});
}

void PlayerHeadPicCtrl::OnStart() {
    MessageManger::I().AddEvent(this);
    if (IsAutoInitSelf) InitSelf();
}

void PlayerHeadPicCtrl::OnDestroy() {
    MessageManger::I().RemoveEvent(this);
}

void PlayerHeadPicCtrl::ReciveLocalMessasge(int id, const Any&) {
    if (!GameId.empty() && GameId != PlayerData::r().GameId) return;
    // Experience alone slides the bar to the current progress over 0.5 s; the other messages
    // refill the whole widget. The payload is not read.
    if (id != ProjectMessage::PlayerXpCountChange) return InitSelf();
    if (LevelSlider) Tweens::Fill(LevelSlider, QVPCD::NowLevelUpProgress(), 0.5f);
}

}  // namespace velmor
