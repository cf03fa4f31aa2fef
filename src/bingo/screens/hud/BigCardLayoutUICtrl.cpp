/*
 * Keeps the row of page dots in step with the game screen, which owns the current page. A tap only
 * asks that screen for another page; the dots are redrawn when its PageChange message comes back.
 * A change of card layout alters the cards per page, so the row is then set up afresh. Messages
 * are received between OnStart and OnDestroy.
 */
#include "bingo/screens/hud/BigCardLayoutUICtrl.h"

#include "app/services/PCF.h"
#include "bingo/screens/BingoGameMainBase.h"
#include "bingo/screens/QVEnvets.h"
#include "framework/MessageManger.h"
#include "framework/SchudleManger.h"

namespace velmor {

HandlerTable<BigCardLayoutUICtrl> BigCardLayoutUICtrl::Handlers() {
    return {
        {&BigCardLayoutUICtrl::OnReciveBingoGameEvent, LocalMsgHanderAttribute(BingoGameEvent::PageChange)},
        {&BigCardLayoutUICtrl::OnReceiveBingoKivraGameEvent, LocalMsgHanderAttribute(QVEnvets::CardShowModelChange)}};
}

void BigCardLayoutUICtrl::OnStart() {
    MessageManger::I().AddEvent(this);
    PageButton->onClick.Add({this, &BigCardLayoutUICtrl::DoAddPage});
    InitChangePart(BingoEngine::PanelCount);
}

void BigCardLayoutUICtrl::OnDestroy() {
    MessageManger::I().RemoveEvent(this);
}

void BigCardLayoutUICtrl::InitChangePart(int planeCount) {
    const int perPage = BingoGameMainBase::I->PagePanelCount;
    const Ref<Node> strip = PageButton->GetNode();
    // A single page needs no dots, and the tap area goes with them.
    strip->SetActive(perPage < planeCount);
    if (!strip->IsActive()) return;
    // Dot i stays if its page has a first card: with 8 cards and 4 per page, dots 0 and 1 pass (0
    // and 4 are below 8) and dot 2 does not.
    for (int i = 0; i < strip->ChildCount(); ++i) strip->Child(i)->SetActive(i * perPage < planeCount);
    UpdatePageButtons(1);
}

void BigCardLayoutUICtrl::UpdatePageButtons(int nowPage) {
    const Ref<Node> strip = PageButton->GetNode();
    // Pages count from 1, children from 0.
    for (int i = 0; i < strip->ChildCount(); ++i) PCF::UpdateButton(strip->Child(i), nowPage == i + 1);
}

void BigCardLayoutUICtrl::DoAddPage() {
    BingoGameMainBase& screen = *BingoGameMainBase::I;
    // The last page wraps to the first: with three pages, 2 leads to 3 and 3 to 1.
    screen.DoChangePage(screen.NowPage < screen.MaxPage ? screen.NowPage + 1 : 1);
}

void BigCardLayoutUICtrl::OnReciveBingoGameEvent() {
    UpdatePageButtons(BingoGameMainBase::I->NowPage);
}

void BigCardLayoutUICtrl::OnReceiveBingoKivraGameEvent() {
    // The game screen gets the same message, and may not have switched yet.
    SchudleManger::I().NextFrame({this, [this] { InitChangePart(BingoEngine::PanelCount); }});
}

}  // namespace velmor
