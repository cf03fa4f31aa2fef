// Charging the power meter and using its power-ups.

#include "app/player/GameTaskMananger.h"
#include "bingo/engine/BingoPCF.h"
#include "bingo/engine/ClassicBingoEngine.h"
#include "bingo/engine/QVPCD.h"
#include "bingo/engine/UsePowerParm.h"
#include "framework/MessageManger.h"
#include "framework/SchudleManger.h"

namespace velmor {
namespace {

// The pause, in seconds, between announcing a used power-up and starting the meter's cooling.
constexpr float SecondsBeforeCooling = 1;
constexpr int CarefulPicks = 3;

// True if some shape through this cell has at most one undaubed node left. The cell itself is
// still undaubed when it is tested, so that node is the cell: in a shape of five with four daubed
// the count is 1, and daubing it would finish the shape.
bool CompletesShape(const BingoNode& cell) {
    return std::ranges::any_of(cell.Panel->ShapeManager->GetShapeItems(cell.ToShapeNode(), false),
                               [](const BingoShapeItem* shape) {
                                   return std::ranges::count(shape->Nodes, false, &BingoShapeNode::IsSelect) < 2;
                               });
}

/// Whether daubing the cell would hand out more than the card's plan allows.
bool UpsetsPlan(const BingoNode& cell) {
    // In a special room, completing a shape is not held against the cell; the other two tests
    // apply everywhere.
    return cell.NodeType.ItemType() == ItemType::BingoTool || cell.ToShapeNode()->IsAvoidCallNode ||
           (!QVPCD::IsSpecial(ClassicBingoEngine::LevelConfig) && CompletesShape(cell));
}

}  // namespace

// Daubs that a power-up makes come with `Nst_Tools` and do not charge, so a power-up cannot refill
// the meter that paid for it. An engine without a meter skips this.
void ClassicBingoEngine::DoCheckPowerIsFullAndUse(NodeSelectResult& result) {
    const bool charges = result.SelectType == BCCDAF::Nst_Player || result.SelectType == BCCDAF::Nst_Auto;
    if (charges && PowersManager) PowersManager->DoCharge();
}

void ClassicBingoEngine::OnPowerStateChange(PowerState oldState, PowerState newState) {
    MessageManger::SendMessage(BingoGameEvent::PowerStateChange, CTuple<PowerState, PowerState>(oldState, newState));
}

void ClassicBingoEngine::OnChargeUpdate(int old, int nowCharge) {
    MessageManger::SendMessage(BingoGameEvent::PowerChargeUpdate, CTuple<int, int>(old, nowCharge));
}

void ClassicBingoEngine::UsePowerItem() {
    if (GameState != BingoGameState::PlayIng || !PowersManager || PowersManager->NowState != PowerState::PowerUp)
        return;
    const ItemType kind = PowersManager->NowUseType.ItemType();
    // A kind that daubs nothing by itself still needs one cell per card to land on.
    const int cellsPerCard = std::max(BingoPCF::GetAutoSelectCount(kind), 1);
    const auto use = std::make_shared<UsePowerParm>();
    use->Item = {kind, 1};
    use->Nodes = GetUsePowerNode(kind, cellsPerCard);
    // Cells are sought before the meter is spent, so with no open card or no free cell the
    // power-up stays available.
    if (SizeOf(use->Nodes) < cellsPerCard) return;
    if (!PowersManager->UsePower(use->Item)) return PowersManager->StartCool();
    GameTaskMananger::I().UpdateByTaskType(QuestType::PowerUpUse, 1, true);

    // Daubing kinds act at once, and each cell is kept with the outcome of its daub. Other kinds
    // only turn the cell into an item.
    if (BingoPCF::IsAutoSelectTools(kind)) {
        PowerDaubs daubs;
        for (const BingoNodePtr& cell : use->Nodes) {
            daubs.emplace_back(cell, DoSelectNode(cell->Panel, cell, BCCDAF::Nst_Tools));
        }
        use->Set(BingoPCD::UsePowerResults, daubs);
    } else {
        for (const BingoNodePtr& cell : use->Nodes) cell->ChangeItemType(use->Item);
    }
    // Sent after the cells have changed, so that listeners find the daub results already in `use`.
    MessageManger::SendMessage(BingoGameEvent::UsePowers, use);
    SchudleManger::I().Schudle({PowersManager, &BingoPowers::StartCool}, SecondsBeforeCooling);
}

BingoNodes ClassicBingoEngine::GetUsePowerNode(ItemType type, int count) const {
    BingoNodes cells;
    for (const BingoPanelPtr& panel : FindPanels(&BingoPanel::CanOpration)) {
        for (int i = 0; i < count; ++i) {
            BingoNodePtr cell = BingoPCF::IsAutoSelectTools(type) ? GetPanelAutoSelectToolUseNode(panel)
                                                                  : panel->RandomFindNode({&BingoNode::NoSelectAndUse});
            if (cell) cells.push_back(std::move(cell));
        }
    }
    return cells;
}

// Tries three random undaubed cells and takes the first that keeps to the plan. The last pick is
// not tested, so a card with only unsuitable cells still gets one; the result is null when nothing
// is left to daub.
BingoNodePtr ClassicBingoEngine::GetPanelAutoSelectToolUseNode(const BingoPanelPtr& panel) {
    const auto pick = [&] { return Require(panel).RandomFindNode({&BingoNode::NoSelect}); };
    for (int i = 0; i < CarefulPicks; ++i) {
        if (BingoNodePtr cell = pick(); cell && !UpsetsPlan(*cell)) return cell;
    }
    return pick();
}

}  // namespace velmor
