/*
 * Shows one bingo card as a grid of cells and carries daubs between the player and the rest of the
 * round. InitPanel must run first: it binds PanelData, builds Grid and pairs each cell with the
 * card's node at the same column and row. A tap passes through DoClick and SelectNode to
 * SelectNodes, which judges nothing and only sends a message. Judged results come in through
 * DoSelectErrorNode or ShowRightDaub, and a right one plays as a chain of pictures whose last step
 * reports that the daub is finished.
 */
#include "bingo/screens/BingoPanelBaseCtrl.h"

#include "bingo/engine/BCCDAF.h"
#include "bingo/engine/BingoGameEvent.h"
#include "bingo/screens/BingoGrid.h"
#include "framework/AttachDataExtention.h"
#include "framework/MessageManger.h"
#include "framework/ui/UIManager.h"
#include "platform/anim/Tween.h"
#include "platform/widgets/Camera.h"

namespace velmor {
namespace {

constexpr char ShakeKey[] = "errorAni";

}  // namespace

// The order matters: the grid takes its size from the card, the cells need both grid and
// PanelData, and ShowPanelData comes once they exist. A null card leaves the view as it was.
void BingoPanelBaseCtrl::InitPanel(const BingoPanelPtr& panelData) {
    if (!panelData) return;
    PanelData = panelData;
    BingoPCF::SetItemObj(panelData, Ref(this));
    CreateGrid(panelData->HoriCount, panelData->VertCount);
    CreateGridNodeItems();
    ShowPanelData();
}

void BingoPanelBaseCtrl::CreateGrid(int horiCount, int vertCount) {
    Grid = std::make_shared<BingoGrid>(GridRect, horiCount, vertCount);
}

void BingoPanelBaseCtrl::CreateGridNodeItems() {
    for (const BingoGridNodePtr& cell : Require(Grid).AllNodes) {
        cell->NodeData = PanelData->GetNode(cell->horiPosIndex, cell->vertPosIndex);
        cell->NodeObj = NodeTemplate->Clone(GridRect);
        // Needed because a clone may come from a template that is already hidden, as it is after
        // the loop.
        cell->NodeObj->SetActive(true);
        cell->NodeObj->SetLocalPosition(cell->pos);
        // A cell that its room cannot dress is shown as on any card, so that it can still be daubed.
        if (!Guarded([&] { InitBingoGrideNode(cell, cell->NodeObj); })) InitPlainGrideNode(cell, cell->NodeObj);
    }
    NodeTemplate->SetActive(false);
}

// Only sizes the cell to its place in the grid.
void BingoPanelBaseCtrl::InitBingoGrideNode(const BingoGridNodePtr& node, const Ref<Node>& nodeObj) {
    nodeObj->SetSize({node->width, node->height});
}

// Puts another card's data under the cells that exist. The grid is not built again, so it keeps
// the columns and rows given to InitPanel.
void BingoPanelBaseCtrl::UpdatePanelData(const BingoPanelPtr& panelData, bool /*isClearnOld*/) {
    PanelData = panelData;
    UpdatePanelAllNodes();
    ShowPanelData();
}

void BingoPanelBaseCtrl::UpdatePanelAllNodes() {
    for (const BingoGridNodePtr& cell : Require(Grid).AllNodes) {
        cell->NodeData = Require(PanelData).GetNode(cell->horiPosIndex, cell->vertPosIndex);
    }
}

void BingoPanelBaseCtrl::SwapNodePos(BingoGridNodePtr a, BingoGridNodePtr b) {
    if (!a || !b) return;
    // Must come before the two moves below, which read the positions it has exchanged.
    Require(Grid).SwapNodePos(a, b);
    a->NodeObj->SetLocalPosition(a->pos);
    b->NodeObj->SetLocalPosition(b->pos);
    PanelData->SwapNodePos(a->NodeData, b->NodeData);
}

void BingoPanelBaseCtrl::OnPointerClick(const PointerEvent& event) {
    DoClick(UIManager::UICamera()->ScreenToWorldPoint(event.position));
}

void BingoPanelBaseCtrl::DoClick(Vec2 worldPos) {
    // PlayerCanSelectNode holds back taps only: the daub lesson clears it and still daubs its own
    // cells by calling SelectNode directly.
    if (!BingoPanel::CanOpration(PanelData) || !PlayerCanSelectNode) return;
    SelectNode(Grid->GetNodeByLocalPos(GridRect->ToLocal(worldPos)), BCCDAF::Nst_Player);
}

// Ignores null, so callers may pass on a lookup that found no cell.
void BingoPanelBaseCtrl::SelectNode(const BingoGridNodePtr& node, int type) {
    if (node) SelectNodes({node}, type);
}

void BingoPanelBaseCtrl::SelectNodes(const BingoGridNodes& nodes, int type) {
    if (!nodes.empty()) MessageManger::SendMessage(BingoGameEvent::SelectNode, NodeSelectMsg(this, nodes, type));
}

// Does nothing for a number that is not on this card or whose cell is already rightly daubed, so
// repeating a call is harmless.
void BingoPanelBaseCtrl::SelectNodeByNumber(int number, int type) {
    const auto& cells = Require(PanelData).NumberToNodeMap;
    const auto found = cells.find(number);
    if (found == cells.end() || found->second->SelectState == NodeSelectState::SelectedRight) return;
    SelectNode(BingoNodeToGridNode(found->second), type);
}

void BingoPanelBaseCtrl::DoSelectErrorNode(const NodeSelectResultPtr& result) {
    DoNodeSelectErrorTask(result);
    MessageManger::SendMessage(BingoGameEvent::SelectErrorNode, result);
}

void BingoPanelBaseCtrl::DoNodeSelectErrorTask(const NodeSelectResultPtr& result) {
    const Ref<Node> cell = Require(BingoNodeToGridNode(result->Node)).NodeObj;
    Tweens::Kill(AttachDataExtention::GetData<Ref<Tween>>(cell, this, ShakeKey));
    const Ref<Sequence> shake = Tweens::NewSequence();
    // Three steps of 0.1 seconds make a shake of 0.3 seconds, which ends on 1.0 and so leaves the
    // cell at its normal size.
    for (const float scale : {1.1f, 0.9f, 1.0f}) shake->Append(Tweens::Scale(cell, scale, 0.1f));
    AttachDataExtention::AddData(cell, this, ShakeKey, shake);
}

void BingoPanelBaseCtrl::DoSelectRightNode(const NodeSelectResultPtr& result) {
    DoSelectNodeRightTasks(result);
    MessageManger::SendMessage(BingoGameEvent::SelectRightNode, result);
}

// The steps run in the order they are added. The finish has to stay last, since it tells the round
// that this daub's pictures are over.
void BingoPanelBaseCtrl::DoSelectNodeRightTasks(const NodeSelectResultPtr& result) {
    const auto chain = _daubChains.emplace_back(std::make_shared<TaskQuence>(result));
    // A room's step that fails costs its picture, never the daub's end, which may end the round.
    chain->GoOnPastFailures();
    // Set before the chain starts and before SelectRightNode is sent, so steps and listeners alike
    // can reach the chain through the result.
    result->TaskQuence = chain;
    chain->AddTask({this, &BingoPanelBaseCtrl::ShowNodeSelectRightAction});
    chain->AddTask({this, &BingoPanelBaseCtrl::ShowToolItemCollectAni});
    chain->AddTask({this, &BingoPanelBaseCtrl::ShowBingoEffect});
    chain->AddTask({this, &BingoPanelBaseCtrl::SelectNodeRightTaskFinish});
    chain->ExeTask();
}

// Falls back in two stages when the daub cannot be shown: the picture is given up, and a daub that
// decided the round still sends its finish. Without that message the round would be left to the
// time limit in EndStalledPictures.
void BingoPanelBaseCtrl::ShowRightDaub(const NodeSelectResultPtr& result) {
    if (Guarded([&] { DoSelectRightNode(result); })) return;
    Guarded([&] { ForgoDaubPicture(result); });
    if (result->IsGameOver) MessageManger::SendMessage(BingoGameEvent::SelectNodeTaskFinish, result);
}

void BingoPanelBaseCtrl::SelectNodeRightTaskFinish(TaskQuence& task) {
    // Listeners get an empty Any when the chain carries no daub result, so they must check before
    // reading it.
    MessageManger::SendMessage(BingoGameEvent::SelectNodeTaskFinish,
                               task.State.Is<NodeSelectResultPtr>() ? task.State : Any());
}

// Lists the called numbers left undaubed, in the order of the calls and not of the cells. With 5
// and 12 open and calls 12, 40, 5, it gives the cells of 12 and 5. CheckShowTipMissBall relies on
// the last entry to choose a page.
BingoGridNodes BingoPanelBaseCtrl::GetMissNodes(const std::vector<int>& callNumbers) const {
    // A copy, so that erasing the daubed cells below leaves the card's own list whole.
    BingoNodes open = Require(PanelData).AllNodes;
    std::erase_if(open, [](const BingoNodePtr& cell) { return cell->SelectState == NodeSelectState::SelectedRight; });
    BingoGridNodes missed;
    for (const int number : callNumbers) {
        const auto cell = std::ranges::find(open, number, &BingoNode::Number);
        if (cell != open.end()) missed.push_back(BingoNodeToGridNode(*cell));
    }
    return missed;
}

BingoGridNodes BingoPanelBaseCtrl::GetUseRocketNodes() const {
    const BingoShapeItems shapes = Require(PanelData).GetUseRoketSelectShape(1);
    // Only the first shape is used, and a card that offers none gives an empty list.
    return shapes.empty() ? BingoGridNodes() : ShapeNodesToGridNodes(shapes.front()->Nodes);
}

// Gives null for a null node and also before CreateGrid has run.
BingoGridNodePtr BingoPanelBaseCtrl::ShapeNodesToGridNode(const BingoShapeNode* node) const {
    return node && Grid ? Grid->GetNode(node->Hori, node->Vert) : nullptr;
}

BingoGridNodePtr BingoPanelBaseCtrl::BingoNodeToGridNode(const BingoNodePtr& node) const {
    return node && Grid ? Grid->GetNode(node->HoriIndex, node->VertIndex) : nullptr;
}

// Keeps one entry for each node, in the same order, so a node without a cell leaves a null in the
// list.
BingoGridNodes BingoPanelBaseCtrl::ShapeNodesToGridNodes(const ShapeNodes& nodes) const {
    BingoGridNodes cells;
    for (const BingoShapeNode* node : nodes) cells.push_back(ShapeNodesToGridNode(node));
    return cells;
}

BingoGridNodes BingoPanelBaseCtrl::BingoNodeToGridNodes(const BingoNodes& nodes) const {
    BingoGridNodes cells;
    for (const BingoNodePtr& node : nodes) cells.push_back(BingoNodeToGridNode(node));
    return cells;
}

}  // namespace velmor
