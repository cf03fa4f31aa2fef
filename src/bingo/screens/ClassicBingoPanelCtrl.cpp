#include "bingo/screens/ClassicBingoPanelCtrl.h"

#include "app/services/ProjectExtent.h"
#include "bingo/engine/CallNumberManager.h"
#include "bingo/engine/ClassicBingoEngine.h"
#include "bingo/engine/QVPCD.h"
#include "bingo/screens/BingoGameMainBase.h"
#include "bingo/screens/BingoGrid.h"
#include "bingo/screens/hud/BingoKivraTipUICtrl.h"
#include "framework/SchudleManger.h"
#include "framework/ui/UIManager.h"
#include "platform/widgets/Text.h"
#include "shared/core/Guard.h"

namespace velmor {
namespace {

constexpr float RocketSeconds = 3;
/// How far beyond the screen's edges the rocket starts and ends.
constexpr float RocketMargin = 330;

bool IsDaubed(const BingoGridNodePtr& cell) {
    return cell->NodeData->SelectState == NodeSelectState::SelectedRight;
}

}  // namespace

void ClassicBingoPanelCtrl::GirdItem_IC::InitGridNode(BingoGridNode& node) const {
    node.selected = selectd;
    node.numberText = text;
    node.autoSelected = autoSelect;
    node.background = background;
    node.bingoEffect = bingoEffect;
}

void ClassicBingoPanelCtrl::OnCreate() {
    BingoPanelBaseCtrl::OnCreate();
    GridRect = _grid;
    NodeTemplate = _girdItem;
    TempContaner = _tempContaner;
}

void ClassicBingoPanelCtrl::InitBingoGrideNode(const BingoGridNodePtr& node, const Ref<Node>& nodeObj) {
    BingoPanelBaseCtrl::InitBingoGrideNode(node, nodeObj);
    for (const Ref<Node>& child : nodeObj->Children()) child->SetActive(false);
    ProjectExtent::BindItem<GirdItem_IC>(nodeObj, this)->InitGridNode(*node);
    node->numberText->Get<Text>()->SetText(std::to_string(node->NodeData->Number));
    node->numberText->SetActive(true);
    if (node->background) node->background->SetActive(true);
}

bool ClassicBingoPanelCtrl::IsRulePanel() const {
    const Ref<ClassicBingoEngine> engine = PanelData ? PanelData->Engine.As<ClassicBingoEngine>() : nullptr;
    return engine && engine->IsRuleEngine;
}

bool ClassicBingoPanelCtrl::IsOnShow() const {
    return BingoGameMainBase::I && BingoGameMainBase::I->IsNowPage(PanelData->PanelId);
}

void ClassicBingoPanelCtrl::PlaySound(const std::string& name) {
    if (!IsRulePanel()) QVPCD::PlaySound(name);
}

void ClassicBingoPanelCtrl::PlaySpecilSound(const std::string& name) {
    if (!IsRulePanel()) QVPCD::PlaySpecilSound(name);
}

void ClassicBingoPanelCtrl::DoClick(Vec2 worldPos) {
    if (!IsRulePanel()) BingoPanelBaseCtrl::DoClick(worldPos);
}

void ClassicBingoPanelCtrl::TipNumberCalled(int number) {
    const CallNumberManager& caller = CallNumberManager::I();
    DoTipNumberCalled(caller.AleryCallNumbers);
    if (caller.WillCallNumbers.empty() || caller.WillCallNumbers.back() != number) return;
    // No further ball will bring the hint back.
    SchudleManger::I().Schudle({this, [this, called = caller.AleryCallNumbers] { DoTipNumberCalled(called); }},
                               BingoPCD::NumberCallSpeedValue());
}

void ClassicBingoPanelCtrl::DoTipNumberCalled(const std::vector<int>& checkNumbers) {
    for (const BingoGridNodePtr& cell : Require(Grid).AllNodes) {
        const BingoNode& data = *cell->NodeData;
        if (data.SelectState != NodeSelectState::UnSelected || !cell->numberText) continue;
        if (std::ranges::count(checkNumbers, data.Number) == 0) continue;
        // A flash that began in the middle of another would end on a pale number.
        Ref<Tween>& flash = _hints[data.Number];
        if (!flash)
            flash = Tweens::Tint(cell->numberText->Get<Text>(), colors::White, 0.2f)->SetLoops(4, LoopMode::Yoyo);
    }
}

void ClassicBingoPanelCtrl::UseRocket() {
    const auto path = GetRokcetStartEndPos();
    const LevelConfigPtr& room = ClassicBingoEngine::LevelConfig;
    // The rocket's flight is only shown: when it cannot be, the card wins as it would have.
    if (!QVPCD::IsClassic(room) && !QVPCD::IsClassicSpecial(room)) {
        Guarded([&] { BingoKivraTipUICtrl::I->ShowRocketAnimation(path->A, path->B, RocketSeconds, {}, {}); });
        return SchudleManger::I().Schudle({this, [this] { ShowBingoEffect(1, false, {}); }}, RocketSeconds);
    }

    BingoGridNodes line = GetUseRocketNodes();
    const auto daub = [this](const BingoGridNodePtr& cell) {
        if (!IsDaubed(cell)) SelectNode(cell, BCCDAF::Nst_Rocket);
    };
    const auto fly = [&] {
        BingoKivraTipUICtrl::I->ShowRocketAnimation(path->A, path->B, RocketSeconds, line, {this, daub});
    };
    if (IsOnShow() && Guarded(fly)) return;
    std::erase_if(line, IsDaubed);
    SelectNodes(line, BCCDAF::Nst_Rocket);
}

CTuple<Vec2, Vec2> ClassicBingoPanelCtrl::GetRokcetStartEndPos() const {
    const Ref<Node> screen = UIManager::UIRoot();
    const float reach = screen->Size().y / 2 + RocketMargin;
    const float x = OwnNode().WorldPosition().x;
    return {Vec2{x, screen->ToWorld({0, -reach}).y}, Vec2{x, screen->ToWorld({0, reach}).y}};
}

void ClassicBingoPanelCtrl::DoNodeSelectAniamtion() {
    if (isNodeSelectAnimationing || nodeSelectAnimationResults.empty()) return;
    NodeSelectResultPtr result;
    // A room that fails to pick its next animation has the daubs animate in their order, which empties the queue.
    if (!Guarded([&] { result = NextNodeSelectAnimationResult(); }))
        result = ClassicBingoPanelCtrl::NextNodeSelectAnimationResult();
    if (!result) return;

    isNodeSelectAnimationing = true;
    const Ref<Sequence> sequence = Tweens::NewSequence();
    sequence->TieTo(this);
    // A room whose animation fails (a piece or a template child gone) must not hold up the daubs after it, nor the
    // bingo that waits for them: what it added still plays, and the queue goes on after it.
    Guarded([&] { AddNodeSelectAnimationTask(sequence, result); });
    sequence->AppendCallback({this, [this] {
                                  isNodeSelectAnimationing = false;
                                  DoNodeSelectAniamtion();
                                  ResumeBingoSteps();
                              }});
}

NodeSelectResultPtr ClassicBingoPanelCtrl::NextNodeSelectAnimationResult() {
    while (_turnsWithoutAnimation.erase(nextNodeSelectAnimationResultIndex)) ++nextNodeSelectAnimationResultIndex;
    const auto next =
        std::ranges::find(nodeSelectAnimationResults, nextNodeSelectAnimationResultIndex, &NodeSelectResult::Index);
    if (next == nodeSelectAnimationResults.end()) return nullptr;
    const NodeSelectResultPtr result = *next;
    nodeSelectAnimationResults.erase(next);
    ++nextNodeSelectAnimationResultIndex;
    return result;
}

void ClassicBingoPanelCtrl::ResumeBingoSteps() {
    // A step that still has to wait holds itself again.
    for (const Ref<TaskQuence>& task : std::exchange(_heldBingoSteps, {})) {
        if (task) task->GoOnPastFailure([&] { ShowBingoEffect(*task); });
    }
}

}  // namespace velmor
