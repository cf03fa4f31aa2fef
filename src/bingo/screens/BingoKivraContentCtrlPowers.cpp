// Power-ups on their way from the meter to the cards, and the rocket.

#include "bingo/engine/QVPCD.h"
#include "bingo/engine/UsePowerParm.h"
#include "bingo/screens/BingoKivraContentCtrl.h"
#include "bingo/screens/BingoSmallAssetsCtrl.h"
#include "bingo/screens/CellItems.h"
#include "bingo/screens/hud/BingoKivraToolUICtrl.h"
#include "framework/SchudleManger.h"
#include "platform/anim/Tween.h"
#include "shared/core/Guard.h"

namespace velmor {
namespace {

constexpr float PowerFlightSeconds = 1;
constexpr float SecondsAfterRocket = 4;

}  // namespace

void BingoKivraContentCtrl::OnUsePower(std::shared_ptr<UsePowerParm> parm) {
    if (!parm) return;
    // Auto-select items arrive with daubs that are already judged, and any other item is put into
    // the cells listed in parm.Nodes.
    BingoPCF::IsAutoSelectTools(parm->Item.ItemType()) ? UseAutoSelectPower(*parm) : UserFlyToPanelPower(*parm);
}

// Judges nothing: each entry pairs a node (A) with the result it already got (B), so only the
// picture of the daub is left to show.
void BingoKivraContentCtrl::UseAutoSelectPower(const UsePowerParm& parm) {
    for (const auto& daub : parm.GetValue<PowerDaubs>(BingoPCD::UsePowerResults)) {
        // The power may have hit one cell twice, or one that a room had just daubed.
        const NodeSelectResultPtr result = daub->B;
        if (!result || !result->IsSelectRight) continue;
        const Ref<BingoPanelBaseCtrl> view = BingoPCF::GetPanelCtrl(daub->A);
        if (!view) continue;
        // The power's flight is only shown: when it cannot be, the cell is daubed at once.
        const Callback<void(Ref<Node>)> land(this, [this, view, result](Ref<Node> icon) {
            // The flying icon has no further use once it lands, as the daub draws its own picture
            // in the cell.
            icon->Destroy();
            ShowPowerDaub(view, result);
        });
        const auto fly = [&] { FlyFromPowerIcon(ItemType::AutoSelect1, *BingoPCF::ToGridNode(daub->A), land); };
        // A card on another page gets its daub without a flight, since the first test stops fly
        // from running at all. Each accepted daub must reach ShowPowerDaub by one way or the
        // other, or its chain never starts.
        if (!IsNowPage(result->Panel->PanelId) || !Guarded(fly)) ShowPowerDaub(view, result);
    }
}

void BingoKivraContentCtrl::ShowPowerDaub(const Ref<BingoPanelBaseCtrl>& view, const NodeSelectResultPtr& result) {
    if (view) view->ShowRightDaub(result);
}

// Puts an item into each chosen cell. Whether it flies there or appears at once, the cell holds
// the icon in typeIcon before CellItems::Settle is called on it.
void BingoKivraContentCtrl::UserFlyToPanelPower(const UsePowerParm& parm) {
    for (const BingoNodePtr& node : parm.Nodes) {
        const BingoGridNodePtr cell = BingoPCF::ToGridNode(node);
        if (!cell) continue;
        const auto fly = [&] {
            cell->typeIcon =
                FlyFromPowerIcon(node->NodeType.Type, *cell, [cell](Ref<Node>) { CellItems::Settle(*cell); });
        };
        if (!IsNowPage(node->Panel->PanelId) || !Guarded(fly)) {
            // Replaces the flight for a card out of sight or a flight that failed, so the cell
            // still gets its item.
            cell->typeIcon = BingoSmallAssetsCtrl::I().CreateFlyIcon(node->NodeType, TempContaner);
            CellItems::Settle(*cell);
        }
    }
}

// Returns the icon while it is still in the air; onArrive gets the same icon a second later and
// decides what becomes of it. The target position is read once, at the start.
Ref<Node> BingoKivraContentCtrl::FlyFromPowerIcon(const ItemKind& kind, const BingoGridNode& cell,
                                                  Callback<void(Ref<Node>)> onArrive) {
    QVPCD::PlaySound("powerup_use");
    const Ref<Node> icon =
        BingoSmallAssetsCtrl::I().CreateFlyIcon(kind, BingoKivraToolUICtrl::I->PowerIconPos(), TempContaner);
    // Runs as long as the move, so the icon reaches the size of the card just as it reaches the
    // cell.
    Tweens::Scale(icon, PanelScale.XY(), PowerFlightSeconds);
    Tweens::Move(icon, cell.NodeObj->WorldPosition(), PowerFlightSeconds)
        ->OnComplete([icon, onArrive] { onArrive(icon); })
        ->TieTo(icon);
    return icon;
}

void BingoKivraContentCtrl::UseRocket() {
    const BingoPanels cards = QVEngine()->UseRoket();
    QVPCD::PlaySound("rocket");
    // Guarded card by card, so one whose rocket cannot be shown holds up neither the others nor
    // the end scheduled below.
    for (const BingoPanelPtr& card : cards)
        Guarded([&] { BingoPCF::GetPanelCtrl(Ref<BingoPanel>(card))->UseRocket(); });
    // Leaves the rockets four seconds on screen. If the round has begun to end in the meantime,
    // DoGameOver ignores this call.
    SchudleManger::I().Schudle({this, [this] { DoGameOver(BCCDAF::GO_Rocket); }}, SecondsAfterRocket);
}

}  // namespace velmor
