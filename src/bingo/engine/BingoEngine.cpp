/*
 * Builds a round's cards, moves the round through its states and judges daubs, announcing state
 * changes, the end of the round and added balls as messages. Cards are created first, then given
 * their targets and number source, opened at the start and locked at the end. A daub takes either
 * the wrong path, which changes nothing, or the right one, where a fixed chain of steps fills in a
 * single result. The static settings outlive any one engine until a restart hook resets them.
 */
#include "bingo/engine/BingoEngine.h"

#include <utility>

#include "bingo/engine/CallNumberManager.h"
#include "bingo/engine/PanelNumberCreater.h"
#include "framework/MessageManger.h"
#include "shared/core/RestartHooks.h"

namespace velmor {
namespace {

constexpr int DefaultPanelCount = 2;
constexpr int DefaultBet = 2;
// Has to stand above PerCardBetValues: globals in one file are initialised in the order of their
// definitions, and that one copies this vector.
const std::vector<int> DefaultBetSteps{1, 2, 5, 8, 10, 15};

const RestartHook forgetRound([] {
    BingoEngine::PanelCount = DefaultPanelCount;
    BingoEngine::PerCardBet = DefaultBet;
    BingoEngine::PerCardBetValues = DefaultBetSteps;
    BingoEngine::LastEngine = nullptr;
});

NodeSelectResultPtr NewResult(const BingoPanelPtr& panel, const BingoNodePtr& node, int selectType) {
    auto result = std::make_shared<NodeSelectResult>();
    result->Panel = panel;
    result->Node = node;
    result->SelectType = selectType;
    return result;
}

}  // namespace

int BingoEngine::PanelCount = DefaultPanelCount;
int BingoEngine::PerCardBet = DefaultBet;
std::vector<int> BingoEngine::PerCardBetValues = DefaultBetSteps;
std::shared_ptr<BingoEngine> BingoEngine::LastEngine;

// The new cards are gathered in a list of their own, so InitPanels gets just these, yet they are
// already in PanelDatas when it runs.
void BingoEngine::Init(int panelCount) {
    BingoPanels panels;
    for (int id = 0; id < panelCount; ++id) panels.push_back(PanelCreater(id));
    PanelDatas.insert(PanelDatas.end(), panels.begin(), panels.end());
    InitPanels(panels);
}

// An outside creator replaces the default 5 by 5 card, but the id is written here in both cases.
BingoPanelPtr BingoEngine::PanelCreater(int id) {
    BingoPanelPtr panel =
        OutPanelCreater ? OutPanelCreater(id) : std::make_shared<BingoPanel>(this, std::make_shared<BingoShape>(5, 5));
    Require(panel).PanelId = id;
    return panel;
}

void BingoEngine::InitPanels(const BingoPanels& panels) {
    for (const BingoPanelPtr& panel : panels) {
        panel->TargetBingoCount = GetPanelTargetBingoCount(panel->PanelId);
        // Goes through the virtual PanelNumberCreater, so a derived engine supplies its own
        // numbers. It is set before InitPanel so that it is in place when the card sets itself up.
        panel->NumberCreater = [engine = Ref(this)](BingoPanel& card) { return engine->PanelNumberCreater(card); };
        panel->InitPanel();
    }
}

void BingoEngine::DoGameStart() {
    for (const BingoPanelPtr& panel : PanelDatas) panel->UpdatePanelState(PanelSate::Operation);
}

void BingoEngine::UpdateGameState(BingoGameState state) {
    if (state == GameState) return;
    // The exchange stores the new state before the message goes out and passes on the old one, so
    // listeners get the state being left and read the new one from GameState.
    MessageManger::SendMessage(BingoGameEvent::GameMainStateChange, std::exchange(GameState, state));
}

void BingoEngine::DoGameOver(int overType) {
    // Cards are locked before the message, so listeners find none still active; cards already
    // inactive keep their state.
    for (const BingoPanelPtr& panel : PanelDatas) {
        if (panel->IsActive()) panel->UpdatePanelState(PanelSate::CantOpration);
    }
    MessageManger::SendMessage(BingoGameEvent::GameOver, overType);
}

void BingoEngine::SetIsAutoSelect(bool isAutoSelect) {
    IsAutoSelect = isAutoSelect;
    MessageManger::SendMessage(BingoGameEvent::IsAutoSelectChange, isAutoSelect);
}

void BingoEngine::AddCallNumber(int count) {
    CallNumberManager::I().RandomAddCallNumber(1, PanelNumberCreater::HighestNumber + 1, count);
    MessageManger::SendMessage(BingoGameEvent::AddCallNumber, count);
}

NodeSelectResultPtr BingoEngine::DoSelectNode(const Ref<BingoPanel>& panel, const BingoNodePtr& node, int selectType) {
    // The result keeps the card as a shared pointer, so the card must already be owned by one, as
    // those in PanelDatas are.
    const BingoPanelPtr card = panel->shared_from_this();
    return CheckNodeSelectRight(*card, Require(node), selectType) ? DoSelectRightNode(card, node, selectType)
                                                                  : DoSelectErrorNode(card, node, selectType);
}

// Only a tap is checked against the balls: demonstrations, rockets and room rules daub what was never called.
bool BingoEngine::CheckNodeSelectRight(const BingoPanel& panel, const BingoNode& node, int selectType) const {
    // Holds for every select type, so a chained daub that comes back to a daubed cell is refused.
    if (node.SelectState == NodeSelectState::SelectedRight) return false;
    const bool isOpen = panel.PanelSate == PanelSate::Operation;
    // On a locked card a tap or an automatic daub fails, while a rocket's daub still counts.
    switch (selectType) {
        case BCCDAF::Nst_Player: return isOpen && CallNumberManager::I().IsCalled(node.Number);
        case BCCDAF::Nst_Auto: return isOpen;
        default: return true;
    }
}

NodeSelectResultPtr BingoEngine::DoSelectErrorNode(const BingoPanelPtr& panel, const BingoNodePtr& node,
                                                   int selectType) {
    return NewResult(panel, node, selectType);
}

NodeSelectResultPtr BingoEngine::DoSelectRightNode(const BingoPanelPtr& panel, const BingoNodePtr& node,
                                                   int selectType) {
    NodeSelectResultPtr result = NewResult(panel, node, selectType);
    result->IsSelectRight = true;
    // A missing value counts as -1, so a card's first right daub gets index 0 and its second 1.
    result->Index = panel->GetValue(BCCDAF::PanelSelectIndex, -1) + 1;
    panel->Set(BCCDAF::PanelSelectIndex, result->Index);
    // The index and this state are set before the steps below, since those may daub again from
    // within and must find this cell taken.
    node->SelectState = NodeSelectState::SelectedRight;

    InitSelectNodeShapeItems(*result);
    InitNodeSelectParmBingoInfo(*result);
    InitNodeSelectParmBingoInfoFinish(*result);
    DoNodeSelectRewards(*result);
    NodeSelectOtherSpecilOpration(*result);
    DoCheckPowerIsFullAndUse(*result);
    return result;
}

void BingoEngine::InitSelectNodeShapeItems(NodeSelectResult& result) {
    // Marked first, so that the search for new shapes counts this cell as selected.
    result.Node->ToShapeNode()->IsSelect = true;
    result.ShapeItems = result.Panel->GetNewShapeNodes(result.Node);
}

// A BingoTool cell is a bingo by itself, on top of any shapes it completes: one that also
// completes two shapes adds three entries.
void BingoEngine::InitNodeSelectParmBingoInfo(NodeSelectResult& result) {
    if (result.Node->NodeType.ItemType() == ItemType::BingoTool) {
        result.BingoInfos.push_back(std::make_shared<PanelBingoInfo>(BingoType::ToolsBingo, BingoNodes{result.Node}));
    }
    for (const BingoShapeItem* shape : result.ShapeItems) {
        result.BingoInfos.push_back(std::make_shared<PanelBingoInfo>(
            BingoType::ShapeBingo, result.Panel->ShapeNodesToBingoNodes(shape->Nodes), shape->Id));
    }
}

void BingoEngine::InitNodeSelectParmBingoInfoFinish(NodeSelectResult& result) {
    auto& won = result.Panel->BingoInfos;
    won.insert(won.end(), result.BingoInfos.begin(), result.BingoInfos.end());
    // The card's total, not this daub's share: with two bingos before and one new, it is 3.
    result.PanelBingoCount = SizeOf(won);
}

void BingoEngine::DoNodeSelectRewards(NodeSelectResult& result) {
    if (const ItemType kind = result.Node->NodeType.ItemType(); kind != ItemType::None) AddNRR(kind, 1);
}

// Only marks the result once no card is active; it neither changes GameState nor calls DoGameOver.
void BingoEngine::NodeSelectOtherSpecilOpration(NodeSelectResult& result) {
    result.IsGameOver = GameState == BingoGameState::PlayIng && std::ranges::none_of(PanelDatas, &BingoPanel::IsActive);
}

}  // namespace velmor
