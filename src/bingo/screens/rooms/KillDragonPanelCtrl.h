#pragma once

#include <deque>

#include "bingo/screens/rooms/ThemedRoomView.h"
#include "platform/widgets/Image.h"

namespace velmor {

class KillDragonCtrl_Base : public ThemedRoomView {
protected:
    /// A fighter.
    struct Player_IC : ViewBinding {
        Child<Node> self{this, "."};
        Child<Node> icon{this, "Icon"};
        Child<Image> powerValue{this, "Power/PowerValue"};
        int hitPoints = RoomGoal::Swords;
    };

    Child<Node> _dragon{this, "CollectPart/Attackers/Dragon"};
    Child<Node> _player{this, "CollectPart/Attackers/Player"};
    Child<Node> _wapon{this, "CollectPart/Wapon"};
    Child<Node> _winLose{this, "CollectPart/WinLose"};
};

/// A duel: a daubed sword strikes the dragon, and the dragon strikes back at every third ball without a daub.
/// The rule wins the card; only this view loses it.
class KillDragonPanelCtrl : public KillDragonCtrl_Base {
public:
    using ThemedRoomView::ShowBingoEffect;
    void DoCallNumberThing(int number) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void DoNodeSelectSpecilAction(const NodeSelectResultPtr& result) override;
    void ShowBingoEffect(TaskQuence& task) override;

private:
    void AttackAni();
    void AppendBlow(Sequence& sequence, Player_IC& attacker, Player_IC& target, const char* sound);
    void EndAttack();
    void DoGameFinish(bool isWin);
    static void ShowPower(const Player_IC& fighter);
    void UpdatePowers() const;

    Player_IC player;
    Player_IC dragon;
    int noDudeTimes = 0;
    /// The player's sword for each of the player's attacks, and none for the dragon's.
    std::deque<Ref<Node>> attackQueue;
    bool isAttacking = false;
    bool _showingTheEnd = false;
};

}  // namespace velmor
