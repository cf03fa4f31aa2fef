// The feedback of a daub: its mark and sound, the item that it collects, and the bingos that it wins.

#include "app/services/PCF.h"
#include "bingo/engine/BingoEngine.h"
#include "bingo/engine/CallNumberManager.h"
#include "bingo/engine/PanelNumberCreater.h"
#include "bingo/engine/QVPCD.h"
#include "bingo/screens/BingoSmallAssetsCtrl.h"
#include "bingo/screens/CellItems.h"
#include "bingo/screens/ClassicBingoPanelCtrl.h"
#include "bingo/screens/hud/BingoKivraTipUICtrl.h"
#include "framework/MessageManger.h"
#include "framework/SchudleManger.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/widgets/Canvas.h"
#include "shared/core/Guard.h"
#include "ui/anim/AnimationExtension.h"
#include "ui/tips/TipUIManagerCtrl.h"

namespace velmor {
namespace {

constexpr float SecondsPerLitCell = 0.1f;
constexpr float XpTextRise = 80;
constexpr int MostSpokenBingos = 4;

/// Every other item is daubed silently.
constexpr std::pair<ItemType, const char*> DaubSounds[] = {
    {ItemType::None, "daub"},      {ItemType::Coin, "daub_coin"},     {ItemType::Puzzle, "daub_events"},
    {ItemType::Box, "daub_chest"}, {ItemType::XpTool, "daub_bottle"}, {ItemType::DiamondTool, "daub_gem"}};

// The effect's own active flag is the only record that a cell is lit. A cell without an effect
// never counts as lit.
bool IsLit(const BingoGridNode& cell) {
    return cell.bingoEffect && cell.bingoEffect->IsActive();
}

void Light(const BingoGridNode& cell) {
    // A cell that two new bingos share is queued by both while still unlit, so the second call
    // must not restart its animation.
    if (IsLit(cell)) return;
    // Hides the number and the marks along with everything else. The effect is a child too, so it
    // can be switched on only after this loop.
    for (const Ref<Node>& child : cell.NodeObj->Children()) child->SetActive(false);
    cell.bingoEffect->SetActive(true);
    AnimationExtension::OrderPlay(cell.bingoEffect->Get<ClipPlayer>());
}

}  // namespace

void ClassicBingoPanelCtrl::DoNodeSelectErrorTask(const NodeSelectResultPtr& result) {
    BingoPanelBaseCtrl::DoNodeSelectErrorTask(result);
    PlaySound("daub_wrong");
}

bool ClassicBingoPanelCtrl::IsFreeDaub(const NodeSelectResult& result) {
    return result.SelectType == BCCDAF::Nst_Tools || result.SelectType == BCCDAF::Nst_StartFree;
}

Ref<Node> ClassicBingoPanelCtrl::ShowMark(const NodeSelectResult& result) const {
    const BingoGridNodePtr cell = BingoNodeToGridNode(result.Node);
    // Light has hidden the cell's other children, and a mark that came late would show up again
    // beside the bingo effect.
    if (IsLit(Require(cell))) return nullptr;
    cell->numberText->SetActive(false);
    // A free daub takes the automatic mark if the cell has one, and otherwise the ordinary one. A
    // cell may lack that as well, and then the result is null although the number is hidden.
    const Ref<Node> mark = IsFreeDaub(result) && cell->autoSelected ? cell->autoSelected : cell->selected;
    if (mark) mark->SetActive(true);
    return mark;
}

// First step of the chain. A free daub goes its own way through ShowFreeDaub, which may wait for
// an effect; any other is marked, heard and handed to the room at once. The mark pops up from
// nothing only while the card is on show, and elsewhere it simply appears at its usual scale.
void ClassicBingoPanelCtrl::ShowNodeSelectRightAction(TaskQuence& task) {
    const NodeSelectResultPtr result = ResultOf(task);
    if (IsFreeDaub(*result)) return ShowFreeDaub(result);

    if (const Ref<Node> mark = ShowMark(*result); mark && IsOnShow()) {
        mark->SetScale(0);
        Tweens::Scale(mark, 1, 0.5f)->SetEase(Ease::OutBack);
    }
    PlayNodeSelectSound(result);
    ReactToDaub(result);
}

void ClassicBingoPanelCtrl::DoNodeSelectSpecilAction(const NodeSelectResultPtr& result) {
    // Without a room's own reaction the chain goes on at once, so the next step may already have
    // started when this returns.
    result->TaskQuence->ExeTask();
}

void ClassicBingoPanelCtrl::ReactToDaub(const NodeSelectResultPtr& result) {
    if (!result->TaskQuence->GoOnPastFailure([&] { DoNodeSelectSpecilAction(result); })) LoseTurn(*result);
}

void ClassicBingoPanelCtrl::ShowFreeDaub(const NodeSelectResultPtr& result) {
    if (!result->TaskQuence->GoOnPastFailure([&] { ShowStartFreeSeelctAction(result); })) ForgoDaubPicture(result);
}

void ClassicBingoPanelCtrl::ForgoDaubPicture(const NodeSelectResultPtr& result) {
    // Guarded by itself, because the mark may be the very thing that failed, and the turn must be
    // given up all the same.
    Guarded([&] { ShowMark(*result); });
    LoseTurn(*result);
}

void ClassicBingoPanelCtrl::LoseTurn(const NodeSelectResult& result) {
    // A room that animates its daubs in turn would wait for this one's for good.
    const bool queued = std::ranges::count(nodeSelectAnimationResults, &result, &NodeSelectResultPtr::get) > 0;
    // A daub still in the queue gets its turn in the normal way, and one below the next index has
    // had it. Otherwise the index is noted: if turn 3 is next and daub 3 is lost,
    // NextNodeSelectAnimationResult erases 3 from the set and looks for 4.
    if (!queued && result.Index >= nextNodeSelectAnimationResultIndex) _turnsWithoutAnimation.insert(result.Index);
    // Later daubs may be queued already, waiting for just this turn, so the queue is started again
    // here.
    DoNodeSelectAniamtion();
}

void ClassicBingoPanelCtrl::PlayNodeSelectSound(const NodeSelectResultPtr& result) {
    for (const auto& [item, sound] : DaubSounds) {
        if (item == result->Node->NodeType.ItemType()) PlaySound(sound);
    }
}

// Lands the daub by one of three ways: in the demonstration after the effect but silently, on a
// card that is not on show at once and without the effect, and otherwise after the effect with
// sound.
void ClassicBingoPanelCtrl::ShowStartFreeSeelctAction(const NodeSelectResultPtr& result) {
    if (IsRulePanel()) return RuleStartFreeSelect(result);
    const Action daub(this, [this, result] { LandFreeDaub(result, true); });
    if (!IsOnShow()) return daub();
    ShowFreeDaubEffectThen(*result, daub);
}

void ClassicBingoPanelCtrl::RuleStartFreeSelect(const NodeSelectResultPtr& result) {
    ShowFreeDaubEffectThen(*result, Action(this, [this, result] { LandFreeDaub(result, false); }));
}

void ClassicBingoPanelCtrl::LandFreeDaub(const NodeSelectResultPtr& result, bool withSound) {
    // It may run long after its effect took it, from the scheduler, where nothing would go on with the chain.
    const bool landed = result->TaskQuence->GoOnPastFailure([&] {
        // The mark and the sound come before the reaction, since that may run the following steps
        // of the chain before it returns.
        ShowMark(*result);
        if (withSound) PlayNodeSelectSound(result);
        ReactToDaub(result);
    });
    if (!landed) ForgoDaubPicture(result);
}

void ClassicBingoPanelCtrl::ShowFreeDaubEffectThen(const NodeSelectResult& result, Action daub) {
    // An effect that fails may have taken the callback already, and run it or scheduled it.
    const auto pending = std::make_shared<Action>(std::move(daub));
    // Copies of this action share one slot, which is emptied before the daub runs. Whichever call
    // comes first lands the daub, and a later one finds nothing left to run.
    const Action once(this, [pending] { FunHelper::SafeInvoke(std::exchange(*pending, {})); });
    const auto show = [&] {
        ShowItemEffect(ItemType::AutoSelect1, BingoNodeToGridNode(result.Node)->NodeObj->WorldPosition(), once);
    };
    if (!Guarded(show)) once();
}

// Calls back exactly once on each path through here: at once when there is no template or the
// effect cannot be played, and otherwise when the scheduled end comes.
void ClassicBingoPanelCtrl::ShowItemEffect(ItemType itemType, Vec2 pos, Action callback) {
    const Ref<Node> effect = QVPCD::LoadItemTypeAniTemplate(itemType);
    if (!effect) return callback();
    // The effect is only shown: when it cannot be, what it leads to comes at once.
    float seconds = 0;
    const auto play = [&] {
        effect->SetParent(TempContaner);
        // Set after the parent, so that the move into the layer cannot shift the effect off its
        // cell.
        effect->SetWorldPosition(pos);
        const Ref<ClipPlayer> clip = effect->Get<ClipPlayer>();
        AnimationExtension::OrderPlay(clip);
        // Leaves a short margin after the clip: one of 1.5 s is removed after 1.6 s.
        seconds = clip->Length() + 0.1f;
    };
    if (!Guarded(play)) {
        effect->Destroy();
        return callback();
    }
    const auto finish = [effect, callback] {
        // The effect may be gone by now, but the callback still has to run, since the daub's chain
        // waits for it.
        if (effect) effect->Destroy();
        FunHelper::SafeInvoke(callback);
    };
    SchudleManger::I().Schudle({this, finish}, seconds);
}

// Builds one sequence of pickup, experience text and next step. A cell without an item skips the
// first part, so its text appears without the wait of 1 s.
void ClassicBingoPanelCtrl::ShowToolItemCollectAni(TaskQuence& task) {
    const BingoNodePtr data = ResultOf(task)->Node;
    const BingoGridNodePtr cell = BingoNodeToGridNode(data);
    const Ref<Sequence> sequence = Tweens::NewSequence();
    sequence->TieTo(this);
    if (!QVPCD::IsNone(data->NodeType)) {
        CellItems::Collect(*cell, TempContaner);
        // As long as the animation in CellItems::Collect, so the item takes effect when its icon
        // has faded.
        sequence->AppendInterval(1);
        sequence->AppendCallback({this, [this, item = data->NodeType.ItemType()] { ApplyItem(item); }});
    }
    const auto showXp = [this, cell] {
        const std::string text = fmt::format("+{}xp", QVPCD::MarkNumberXpCount(BingoEngine::PerCardBet));
        TipUIManagerCtrl::I()->ShowFlyText(cell->NodeObj->WorldPosition(), text, XpTextRise, GetNode(),
                                           BingoSmallAssetsCtrl::I().XpText());
    };
    sequence->AppendCallback({this, showXp})->AppendCallback(task.Next());
}

void ClassicBingoPanelCtrl::ApplyItem(ItemType item) const {
    if ((item == ItemType::DoubleXp || item == ItemType::DoubleAllWin) && BingoKivraTipUICtrl::I) {
        BingoKivraTipUICtrl::I->ShowItemEffect(item);
    } else if (item == ItemType::AddBall && !IsRulePanel()) {
        // The caller of numbers is shared, so a demonstration card must not add a ball to it. The
        // number is added before the message goes out, so that listeners find it there.
        CallNumberManager::I().RandomAddCallNumber(1, PanelNumberCreater::HighestNumber + 1, 1);
        MessageManger::SendMessage(BingoGameEvent::AddCallNumber, 1);
    }
}

float ClassicBingoPanelCtrl::LightBingoCells(const NodeSelectResult& result) {
    float longest = 0;
    for (const PanelBingoInfoPtr& bingo : result.BingoInfos) {
        const Ref<Sequence> walk = Tweens::NewSequence();
        walk->TieTo(this);
        float seconds = 0;
        for (const BingoGridNodePtr& cell : BingoNodeToGridNodes(bingo->Nodes)) {
            // Checked while the sequences are built. Cells lit by an earlier bingo take no time,
            // but one shared by two new bingos counts in both.
            if (!cell || !cell->bingoEffect || IsLit(*cell)) continue;
            walk->AppendCallback([cell] { Light(*cell); })->AppendInterval(SecondsPerLitCell);
            seconds += SecondsPerLitCell;
        }
        longest = std::max(longest, seconds);
    }
    return longest;
}

void ClassicBingoPanelCtrl::ShowBingoEffect(TaskQuence& task) {
    const NodeSelectResultPtr result = ResultOf(task);
    // A daub that wins nothing must still pass the chain on, or the steps after this one would
    // never run.
    if (result->BingoInfos.empty()) return task.ExeTask();

    const bool isAutoHidden = result->GetValue(BingoPCD::BingoEffectAutoHidden, true);
    const int count = result->PanelBingoCount;
    const float lighting = LightBingoCells(*result);
    // With 5 cells to light, the large effect comes after 0.5 + 0.5 = 1 s and the next step 1 s
    // later. The chain does not wait for the effect to fade.
    Tweens::NewSequence()
        ->AppendInterval(lighting + 0.5f)
        ->AppendCallback({this, [this, count, isAutoHidden] { ShowBingoEffect(count, isAutoHidden, {}); }})
        ->AppendInterval(1)
        ->AppendCallback(task.Next())
        ->TieTo(this);
}

void ClassicBingoPanelCtrl::ShowBingoEffect(int bingoCount, bool isAutoHidden, Action hiddenCallback) {
    // Counts up to 4 have a sound of their own; 5 or more play that of a single bingo.
    PlaySound(fmt::format("bingo{}", bingoCount <= MostSpokenBingos ? bingoCount : 1));
    const Ref<Node> effect = BingoSmallAssetsCtrl::I().BingoEffect(TempContaner, bingoCount);
    CoverGrid(effect, isAutoHidden, [effect, hiddenCallback] {
        // The callback runs while the effect still exists and may remove it itself, hence the
        // check before it is destroyed.
        FunHelper::SafeInvoke(hiddenCallback);
        if (effect) effect->Destroy();
    });
}

void ClassicBingoPanelCtrl::ShowLoseEffect(bool isAutoHidden, Action hiddenCallback) {
    const Ref<Node> effect = PCF::CreateObj(BingoSmallAssetsCtrl::I().BingoLose(), TempContaner);
    CoverGrid(effect, isAutoHidden, [effect, hiddenCallback] {
        effect->Destroy();
        FunHelper::SafeInvoke(hiddenCallback);
    });
}

void ClassicBingoPanelCtrl::CoverGrid(const Ref<Node>& effect, bool isAutoHidden, Action onFaded) {
    effect->SetWorldPosition(GridRect->WorldPosition());
    AnimationExtension::OrderPlay(effect->Get<ClipPlayer>());
    // Stretches each axis by itself: a grid 600 wide and an effect 300 wide give a horizontal
    // scale of 2.
    effect->SetScale({GridRect->Size().x / effect->Size().x, GridRect->Size().y / effect->Size().y});
    // An effect that stays never runs `onFaded`, so it is neither destroyed here nor does its
    // `hiddenCallback` come.
    if (!isAutoHidden) return;
    // Starts to fade after 3 s and is done at 3.5 s, when `onFaded` runs.
    Tweens::Fade(effect->Get<CanvasGroup>(), 0, 0.5f)->SetDelay(3)->OnComplete(std::move(onFaded))->TieTo(effect);
}

}  // namespace velmor
