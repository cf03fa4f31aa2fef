/*
 * Gives out the free gems once the waiting time since LGSBT has passed, and keeps the panel in
 * step with it. Collect is static and works without a panel: it stamps the time, pays, asks for
 * the next reminder and sends OnCollectedFreeBouns, which a listening panel answers by going back
 * to the count-down. The time left is not stored but worked out from the clock and LGSBT whenever
 * it is needed.
 */
#include "lobby/windows/FreeBounsCtrl.h"

#include "app/defines/ProjectMessage.h"
#include "app/defines/SoundType.h"
#include "app/player/PDM.h"
#include "app/player/PlayerGD.h"
#include "app/player/PlayerGOD.h"
#include "app/services/NotificationManger.h"
#include "app/services/PCF.h"
#include "bingo/engine/QVPCD.h"
#include "framework/GameConfig.h"
#include "framework/MessageManger.h"
#include "framework/SchudleManger.h"
#include "lobby/store/ListChargeUICtrl.h"
#include "platform/anim/ClipPlayer.h"
#include "shared/math/RandomHelper.h"
#include "ui/TopBarCtrl.h"
#include "ui/anim/AnimationExtension.h"

namespace velmor {
namespace {

struct Reminder {
    const char* title = "";
    const char* text = "";
};

constexpr std::array notifiStrings{
    Reminder{"Bonus,Bonus,Bonus!", "Your Bingo Velmor Gems Are Ready For You! Collect Now!"},
    Reminder{"Bingo Velmor & Gems", "Collect Your Free Gems and Call Bingo!"},
    Reminder{"Free Gems and Good Luck", "Don't Miss Your Gems and Bingo Velmor!"},
};

// Set by OnCreate. Collect tests it, since the gems can be collected with no panel to fly them
// from.
Ref<FreeBounsCtrl> newest;

// Goes below zero once the wait is over: were the wait 4 hours, 5 hours after a collect would give
// -3600.
double SecondsLeft() {
    return (GameConfig::FreeBounsTime - (DateTime::Now() - PlayerGD::r().LGSBT)).TotalSeconds();
}

/// Hours, minutes and seconds, of two digits each. After the clock was put back the wait may be longer than a day,
/// and the hours then count the whole of it rather than what is left over from the days.
std::string WaitText() {
    // One reading of the clock serves both parts of the text, so they cannot disagree at the turn
    // of an hour. With 90 minutes left they are "01:" and "30:00".
    const DateTime now = DateTime::Now();
    const DateTime collected = PlayerGD::r().LGSBT;
    const double hours = (GameConfig::FreeBounsTime - (now - collected)).TotalHours();
    return fmt::format("{:02}:", static_cast<std::int64_t>(std::max(0.0, hours))) +
           PCF::GetSusPlusTime(GameConfig::FreeBounsTime, collected, now, "mm\\:ss");
}

}  // namespace

Ref<FreeBounsCtrl> FreeBounsCtrl::I() {
    return newest;
}

HandlerTable<FreeBounsCtrl> FreeBounsCtrl::Handlers() {
    return {{&FreeBounsCtrl::OnOnCollectedFreeBouns, LocalMsgHanderAttribute(ProjectMessage::OnCollectedFreeBouns)}};
}

bool FreeBounsCtrl::GetTimeIsArrive() {
    // At exactly zero the bonus is not ready yet.
    return SecondsLeft() < 0;
}

int FreeBounsCtrl::GetNowRewards() {
    return PlayerGD::r().HouriBounsCount;
}

void FreeBounsCtrl::Collect() {
    if (!GetTimeIsArrive()) return;
    // Stamped before the rest: a second call then stops at the test above, and DoNotification
    // counts the new wait rather than the old one.
    PlayerGD::w().LGSBT = DateTime::Now();
    PDM::ChangeDiamon(GetNowRewards(), -1, true);
    if (newest) TopBarCtrl::FlyDiamon(newest->GetNode()->WorldPosition(), 5);
    QVPCD::PlaySound(SoundType::hour_bonus);
    DoNotification();
    MessageManger::SendMessage(ProjectMessage::OnCollectedFreeBouns);
}

void FreeBounsCtrl::DoNotification() {
    const Reminder reminder = RandomHelper::RandomGet(notifiStrings);
    // An overdue bonus gives 0. The clamp comes before the cast because converting a double beyond
    // the range of int is undefined.
    const int seconds = static_cast<int>(std::clamp<double>(SecondsLeft(), 0, std::numeric_limits<int>::max()));
    NotificationManger::I().Notification(reminder.title, reminder.text, seconds, NotificationManger::SpecilBounds);
}

void FreeBounsCtrl::OnCreate() {
    newest = this;
    MessageManger::I().AddEvent(this);
}

void FreeBounsCtrl::OnStart() {
    const bool ready = GetTimeIsArrive();
    ShowUIByState(ready);
    if (!ready) StartCountDown();
    DoNotification();
    collectButton->onClick.Add({this, &FreeBounsCtrl::OnCollectClick});
}

void FreeBounsCtrl::OnDestroy() {
    // Undoes the AddEvent of OnCreate and ends any count-down that is still running.
    MessageManger::I().RemoveEvent(this);
    SchudleManger::I().RemoveLoopSchudle({this, &FreeBounsCtrl::UpdateThing});
}

void FreeBounsCtrl::OnCollectClick() {
    IsCollectButton ? Collect() : ListChargeUICtrl::Show({});
    // Recorded for each click, even when Collect refused because it was too early.
    PlayerGOD::w().AddOpration(OprationKey::HourBounds);
}

void FreeBounsCtrl::OnOnCollectedFreeBouns() {
    ShowUIByState(false);
    StartCountDown();
}

void FreeBounsCtrl::StartCountDown() {
    // Removing the loop first means that a repeated start leaves one loop running, not two.
    SchudleManger::I().RemoveLoopSchudle({this, &FreeBounsCtrl::UpdateThing});
    SchudleManger::I().LoopSchudle({this, &FreeBounsCtrl::UpdateThing}, 1);
}

bool FreeBounsCtrl::UpdateThing(float, int) {
    const bool ready = GetTimeIsArrive();
    ShowUIByState(ready);
    // True keeps the loop going; when the bonus is ready the loop ends, and the next collect
    // starts it again.
    return !ready;
}

void FreeBounsCtrl::ShowUIByState(bool ready) {
    for (const Ref<Node>& node : IsTimeShow) node->SetActive(ready);
    for (const Ref<Node>& node : IsTimeHiden) node->SetActive(!ready);
    if (!ready) {
        TimeText->SetText("Collect In\r\n" + WaitText());
    }

    // Only a change of state gets past this line, so the ticks do not restart the clip. The field
    // starts as false, so a panel that opens during the wait leaves the clip alone.
    if (std::exchange(lastIsTime, ready) == ready) return;
    const Ref<ClipPlayer> animation = GetNode()->Get<ClipPlayer>();
    ready ? AnimationExtension::OrderPlay(animation) : AnimationExtension::MyStop(animation, true);
}

}  // namespace velmor
