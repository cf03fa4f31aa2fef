/*
 * Draws the card-count options and keeps them in step with the chosen count and bet. One index
 * ties together a child of _cardList, its entry in indexToCardCount and its entry in
 * cardUnlockLevels. InitCardList gives locked options their look first; CheckHaveNewCardUnLock
 * later opens those that the player's level has reached.
 */
#include "app/player/PlayerGD.h"
#include "app/services/ProjectExtent.h"
#include "bingo/engine/BingoPCF.h"
#include "bingo/screens/bet/BetSelectUICtrl.h"
#include "platform/anim/Tween.h"

namespace velmor {

int BetSelectUICtrl::OptionCount() const {
    // Four children and four counts but three unlock levels make three options; InitCardList hides
    // the fourth child.
    return std::min({_cardList->ChildCount(), SizeOf(indexToCardCount), SizeOf(cardUnlockLevels)});
}

std::shared_ptr<BetSelectUICtrl::CardItem_IC> BetSelectUICtrl::Option(int index) {
    return ProjectExtent::BindItem<CardItem_IC>(_cardList->Child(index), this);
}

void BetSelectUICtrl::InitCardList() {
    for (int i = 0; i < OptionCount(); ++i) {
        const auto option = Option(i);
        const int count = At(indexToCardCount, i);
        const bool unlocked = BingoPCF::CardCountIsUnlock(count);
        option->button->GetImage()->SetColor(unlocked ? colors::White : LockCardColor);
        option->cost->SetActive(unlocked);
        option->unLock->SetActive(!unlocked);
        if (!unlocked) option->unLockValue->SetText(fmt::format("Lv {}", At(cardUnlockLevels, i)));
        // Locked options get the handler as well. OnSelectCardCount checks the lock at each press,
        // so an option unlocked later works without being wired again.
        option->button->onClick.Add({this, [this, count] { OnSelectCardCount(count); }});
    }
    for (int i = OptionCount(); i < _cardList->ChildCount(); ++i) _cardList->Child(i)->SetActive(false);
    UpdateSelectMarks();
}

void BetSelectUICtrl::UpdateSelectMarks() {
    for (int i = 0; i < OptionCount(); ++i) Option(i)->select->SetActive(At(indexToCardCount, i) == nowSelectCardCount);
}

void BetSelectUICtrl::UpdateCardCost(bool isAni) {
    for (int i = 0; i < OptionCount(); ++i) {
        const int count = At(indexToCardCount, i);
        if (!BingoPCF::CardCountIsUnlock(count)) continue;
        const Ref<Text> cost = Option(i)->costValue;
        cost->SetText(std::to_string(count * nowPerCardBetCount));
        if (isAni) Pulse(cost->GetNode());
    }
}

void BetSelectUICtrl::CheckHaveNewCardUnLock() {
    for (int i = 0; i < OptionCount(); ++i) {
        const int count = At(indexToCardCount, i);
        // Skips levels not yet reached and counts already unlocked, so a count is not recorded
        // twice.
        if (PlayerGD::r().PlayerLevel < At(cardUnlockLevels, i) || BingoPCF::CardCountIsUnlock(count)) continue;
        PlayerGD::w().UnLockCardCounts.push_back(count);
        ShowUnlocking(*Option(i));
    }
    // The call from InitUI passed over locked options, so the cost of a newly unlocked one still
    // has to be written.
    UpdateCardCost(false);
}

void BetSelectUICtrl::ShowUnlocking(const CardItem_IC& option) {
    option.cost->SetActive(true);
    // Starts at nothing so that it can grow while the lock shrinks: one second of shaking, then
    // tint, lock and cost move together for half a second.
    option.cost->SetScale(0);
    Tweens::NewSequence()
        ->Append(Tweens::ShakeScale(option.self, 1.1f, 1))
        ->Append(Tweens::Tint(option.button->GetImage(), colors::White, 0.5f))
        ->Join(Tweens::Scale(option.unLock, 0, 0.5f))
        ->Join(Tweens::Scale(option.cost, 1, 0.5f));
}

void BetSelectUICtrl::OnSelectCardCount(int count) {
    if (_leaving || count == nowSelectCardCount || !BingoPCF::CardCountIsUnlock(count)) return;
    nowSelectCardCount = count;
    UpdateBetUI(seletCardAniObj);
    UpdateSelectMarks();
}

}  // namespace velmor
