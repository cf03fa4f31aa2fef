/*
 * Plays a duel between the player and a dragon, driven by the bingo card. Daubs on special cells
 * queue a sword, calls that go by without a daub queue a dragon attack, and AttackAni plays the
 * queue one blow at a time. Hit points change when a blow is set up, and the power bars follow
 * when it lands. Once the queue is empty and the card is no longer active, DoGameFinish shows the
 * outcome and either resumes the held bingo steps or reports the loss.
 */
#include "bingo/screens/rooms/KillDragonPanelCtrl.h"

#include "bingo/engine/BingoGameEvent.h"
#include "framework/MessageManger.h"
#include "shared/core/Guard.h"
#include "ui/anim/SkeletalAniPCF.h"

namespace velmor {
namespace {

constexpr int BallsPerDragonAttack = 3;

}  // namespace

void KillDragonPanelCtrl::OnCreate() {
    ThemedRoomView::OnCreate();
    player.BindChildren(*_player);
    dragon.BindChildren(*_dragon);
}

void KillDragonPanelCtrl::OnStart() {
    UpdatePowers();
    for (const Player_IC* fighter : {&player, &dragon}) SkeletalAniPCF::PlaySkeletalUIAni(fighter->icon, "stand");
}

void KillDragonPanelCtrl::DoCallNumberThing(int) {
    // Calls on a card that cannot be played are not counted. Otherwise the third call in a row
    // without a daub makes the dragon strike.
    if (!BingoPanel::CanOpration(PanelData) || ++noDudeTimes < BallsPerDragonAttack) return;
    noDudeTimes = 0;
    // An empty entry stands for the dragon's attack; a sword's entry holds its node.
    attackQueue.emplace_back();
    AttackAni();
}

void KillDragonPanelCtrl::DoNodeSelectSpecilAction(const NodeSelectResultPtr& result) {
    // Every daub restarts the count, also one on a plain cell that brings no sword.
    noDudeTimes = 0;
    if (KindOf(result->Node) != CellKind::None) {
        attackQueue.push_back(CopyOnto(_wapon, CellObj(result->Node)));
        AttackAni();
    }
    ContinueDaub(result);
}

void KillDragonPanelCtrl::AttackAni() {
    // The queue is tested first, so isAttacking is raised only when there is a blow to play and
    // EndAttack will follow to lower it.
    if (attackQueue.empty() || std::exchange(isAttacking, true)) return;
    const Ref<Node> sword = attackQueue.front();
    attackQueue.pop_front();

    const Ref<Sequence> sequence = NewSequence();
    if (sword) {
        // A sword that cannot fly (the knight gone) still strikes, and the blows after it still come.
        Guarded([&] { sequence->Append(FlyTo(sword, _player, 0.5f)); });
        sequence->AppendCallback([sword] { sword->SetActive(false); });
        AppendBlow(*sequence, player, dragon, "12sword");
    } else {
        AppendBlow(*sequence, dragon, player, "12draon");
        // A card that has been won meanwhile stays won.
        if (player.hitPoints <= 0 && PanelData->IsActive()) PanelData->UpdatePanelState(PanelSate::BingoError);
    }
    sequence->AppendInterval(0.3f)->AppendCallback({this, &KillDragonPanelCtrl::EndAttack});
}

void KillDragonPanelCtrl::AppendBlow(Sequence& sequence, Player_IC& attacker, Player_IC& target, const char* sound) {
    // Settled now and kept for the callbacks: a target with 1 hit point left drops to 0 and will
    // play its death.
    const bool isFatal = --target.hitPoints <= 0;
    const Ref<Node> striker = attacker.icon;
    const Ref<Node> victim = target.icon;
    sequence.AppendCallback(Action(this, [=, this] {
        PlaySpecilSound(sound);
        SkeletalAniPCF::PlaySkeletalUIAni(striker, "attack");
        SkeletalAniPCF::PlaySkeletalUIAni(victim, "injury");
    }));
    sequence.AppendInterval(1.3f)->AppendCallback(Action(this, [=, this] {
        SkeletalAniPCF::PlaySkeletalUIAni(striker, "stand");
        SkeletalAniPCF::PlaySkeletalUIAni(victim, isFatal ? "death" : "stand", !isFatal);
        UpdatePowers();
    }));
}

void KillDragonPanelCtrl::EndAttack() {
    isAttacking = false;
    // Blows still queued are played out first, even when the card is already decided.
    if (attackQueue.empty() && !PanelData->IsActive())
        return DoGameFinish(PanelData->PanelSate == PanelSate::BingoRight);
    AttackAni();
}

void KillDragonPanelCtrl::DoGameFinish(bool isWin) {
    // Further calls within the 3.5 s are dropped, so the end is reported once.
    if (std::exchange(_showingTheEnd, true)) return;
    // Without its banner the duel must still end, and the bingo that waits for it still show.
    Guarded([&] {
        _winLose->SetActive(true);
        SkeletalAniPCF::LoopPlaySkeletalUIAniPart(_winLose, isWin ? "win" : "lose", 0.5f);
    });
    After(3.5f, Action(this, [this, isWin] {
              // Lowered before ResumeBingoSteps, because ShowBingoEffect holds a winning bingo for
              // as long as it is set.
              _showingTheEnd = false;
              if (isWin) return ResumeBingoSteps();
              // The lost card's round must end also when its picture cannot be shown.
              Guarded([this] { ShowLoseEffect(false, {}); });
              MessageManger::SendMessage(BingoGameEvent::BingoFail, Ref<BingoPanelBaseCtrl>(this));
          }));
}

void KillDragonPanelCtrl::ShowBingoEffect(TaskQuence& task) {
    if (WinsTheCard(*ResultOf(task)) && (isAttacking || _showingTheEnd)) return HoldBingoStep(task);
    ThemedRoomView::ShowBingoEffect(task);
}

void KillDragonPanelCtrl::ShowPower(const Player_IC& fighter) {
    // The cast avoids a whole-number division, which would show any partly used bar as empty.
    fighter.powerValue->SetFillAmount(static_cast<float>(fighter.hitPoints) / RoomGoal::Swords);
}

void KillDragonPanelCtrl::UpdatePowers() const {
    ShowPower(player);
    ShowPower(dragon);
}

}  // namespace velmor
