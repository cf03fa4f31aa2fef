/*
 * Keeps a gem on each cell of the card and plays daubs strictly in the order of their Index.
 * StartCreate drops the first gems in, and startEnd holds back the collects until they have
 * landed. Daubs gather in results; DoCollectAni takes the one that follows nowResultIndex,
 * PlayCollect bursts its gems, lets new ones fall and counts the points, and FinishCollect starts
 * the next. A bingo that wins the card is held until the collects are through.
 */
#include "bingo/screens/rooms/DiamonPointPanelCtrl.h"

#include <fmt/core.h>

#include "app/services/PCF.h"
#include "bingo/screens/BingoGrid.h"
#include "framework/SchudleManger.h"
#include "platform/widgets/Canvas.h"
#include "shared/core/Guard.h"
#include "ui/anim/SkeletalAniPCF.h"
#include "ui/components/UICommonFunction.h"

namespace velmor {
namespace {

// Used for the falls and also for the wait at the end of PlayCollect, so that a collect ends only
// when its gems have landed.
constexpr float FallSeconds = 0.5f;
constexpr const char* ExplosionKey = "e";
constexpr const char* PopUpKey = "v";

std::string GemKey(int kind) {
    return fmt::format("d_{}", kind);
}

std::string PointsText(std::int64_t points) {
    return fmt::format("<color=white>{}</color>/{}", points, RoomGoal::GemPoints);
}

}  // namespace

void DiamonPointPanelCtrl::OnCreate() {
    ThemedRoomView::OnCreate();
    // A pooled piece is switched on when taken and off when given back. Nothing else about it is
    // reset, so whoever takes one has to set its place and look.
    objPool.SetCallback([](const std::string&, const Any& piece) { piece.As<Ref<Node>>()->SetActive(true); },
                        [](const std::string&, const Any& piece) { piece.As<Ref<Node>>()->SetActive(false); });
}

void DiamonPointPanelCtrl::OnStart() {
    _point->SetText(PointsText(0));
}

void DiamonPointPanelCtrl::InitPanel(const BingoPanelPtr& panelData) {
    ThemedRoomView::InitPanel(panelData);
    StartCreate();
}

void DiamonPointPanelCtrl::StartCreate() {
    const Ref<Sequence> sequence = NewSequence();
    // Rows count downwards from 0 at the top, so the bottom row is filled first.
    for (int row = VertCount - 1; row >= 0; --row) {
        for (int column = 0; column < HoriCount; ++column) {
            // Read now: a daub during the drop changes the cells' kinds, and is replayed after it.
            const BingoGridNodePtr cell = Grid->GetNode(column, row);
            const int kind = KindOf(cell->NodeData);
            sequence->AppendCallback(Action(this, [=, this] {
                // The start height makes all gems fall equally far. With five rows, row 4 starts 1
                // row above the top and falls 1 + 4 = 5 rows, and row 0 starts 5 above and falls 5
                // + 0.
                _gems[cell] = CreateDiamon(column, kind, VertCount - row);
                FlyTo(_gems[cell].node, cell->NodeObj, FallSeconds);
            }));
            sequence->AppendInterval(0.05f);
        }
    }
    // Longer than FallSeconds, so the last gem has come to rest before a collect may burst it.
    sequence->AppendInterval(0.6f)->AppendCallback(Action(this, [this] {
        startEnd = true;
        DoCollectAni();
    }));
}

void DiamonPointPanelCtrl::DoNodeSelectSpecilAction(const NodeSelectResultPtr& result) {
    results.push_back(result);
    DoCollectAni();
    ContinueDaub(result);
}

void DiamonPointPanelCtrl::LoseTurn(const NodeSelectResult& result) {
    const bool arrived = std::ranges::count(results, result.Index, &NodeSelectResult::Index) > 0;
    // A daub that has arrived, or whose turn has come already, is not marked, since its own
    // collect moves the count on.
    if (!arrived && result.Index > nowResultIndex) _lostTurns.insert(result.Index);
    DoCollectAni();
}

void DiamonPointPanelCtrl::DoCollectAni() {
    if (!isCollecting) {
        while (_lostTurns.erase(nowResultIndex + 1)) ++nowResultIndex;
    }
    // Results may arrive out of order, so the search is for the exact next Index. If that one is
    // not here yet, nothing plays, and its arrival or LoseTurn calls this method again.
    const auto next = std::ranges::find(results, nowResultIndex + 1, &NodeSelectResult::Index);
    if (next == results.end() || isCollecting || !startEnd) return;
    const NodeSelectResultPtr daub = *next;
    results.erase(next);
    // Both are set before PlayCollect, because FinishCollect does nothing unless a collect is
    // running and its index matches.
    isCollecting = true;
    nowResultIndex = daub->Index;
    // A collect that cannot be played loses its turn: the collects after it and the bingo that waits for them go on.
    if (!Guarded([&] { PlayCollect(daub); })) FinishCollect(daub->Index);
}

void DiamonPointPanelCtrl::PlayCollect(const NodeSelectResultPtr& daub) {
    // A gem that cannot be shown must not keep back the collects after it, nor the bingo that waits for them.
    Guarded([&] {
        for (const BingoGridNodePtr& cell : BingoNodeToGridNodes(daub->GetA<BingoNodes>())) ShowCollect(cell);
    });
    // Each on its own, so that a sound that fails costs no gem its fall.
    const Ref<Sequence> sequence = NewSequence();
    // The burst gets 0.6 s before the gaps are filled, and the whole collect takes 0.6 + 0.5 = 1.1
    // s.
    sequence->AppendInterval(0.6f)
        ->AppendCallback(Action(this, [=, this] { Refill(daub->GetB<GemRefills>()); }))
        ->AppendCallback(Action(this, [=, this] { CountTo(daub->GetC<int>(lastPoint)); }))
        ->AppendCallback(Action(this, [this] { PlaySpecilSound("gem_glide"); }));
    sequence->AppendInterval(FallSeconds)->AppendCallback(Action(this, [this, index = daub->Index] {
        FinishCollect(index);
    }));
}

void DiamonPointPanelCtrl::FinishCollect(int index) {
    // Lets a late call for a collect that has ended pass without cutting short the one that runs
    // now.
    if (!isCollecting || nowResultIndex != index) return;
    isCollecting = false;
    // The next collect starts before the held steps resume, so a winning bingo tried again by
    // ResumeBingoSteps finds isCollecting set and goes on waiting.
    DoCollectAni();
    ResumeBingoSteps();
}

void DiamonPointPanelCtrl::ShowCollect(const BingoGridNodePtr& cell) {
    // One sound for all the gems of a daub.
    static const int soundKey = static_cast<int>(std::hash<std::string_view>{}("gem_explode"));
    SchudleManger::I().CallOnce(soundKey, Action(this, [this] { PlaySpecilSound("gem_explode"); }), 0.1f);

    const Ref<Node> explosion = TakeFromPool(ExplosionKey, _explode, TempContaner);
    explosion->SetWorldPosition(cell->NodeObj->WorldPosition());
    SkeletalAniPCF::PlaySkeletalUIAni(explosion, "animation", false);

    const Ref<Node> popUp = TakeFromPool(PopUpKey, _pointAdd, TempContaner);
    popUp->SetWorldPosition(cell->NodeObj->WorldPosition());
    // A reused pop-up comes back faded out and with its child moved up by 100, as the tweens below
    // left it, so both are put back.
    popUp->Get<CanvasGroup>()->alpha = 1;
    popUp->Child(0)->SetLocalPosition({});

    // Takes the cell out of _gems, so the later Refill sees a gap here.
    ReleaseDiamon(cell);
    NewSequence()
        ->Append(Tweens::LocalMoveY(popUp->Child(0), 100, 1))
        ->Insert(0.5f, Tweens::Fade(popUp->Get<CanvasGroup>(), 0, 0.5f))
        ->AppendCallback(Action(this, [=, this] {
            objPool.Release(ExplosionKey, explosion);
            objPool.Release(PopUpKey, popUp);
        }));
}

void DiamonPointPanelCtrl::CountTo(int points) {
    // Stores the new total and passes on the old one as the start: from 30 to 50 the label counts
    // up from 30, and the next count starts at 50.
    UICommonFunction::LerpNumberText(_point, std::exchange(lastPoint, points), points, 0.5f, &PointsText);
}

void DiamonPointPanelCtrl::Refill(const GemRefills& falls) {
    // Falls read and write the same cells, so they all read from the board as it was.
    const auto before = _gems;
    for (const GemRefill& fall : falls) {
        const BingoGridNodePtr target = BingoNodeToGridNode(fall.Cell);
        const int column = fall.Cell->HoriIndex;
        // A negative row lies above the card, so the gem is new. With a drop of 2, row 2 takes the
        // gem of row 0, while row 1 gives -1 and gets a new gem from 1 row above the top, which
        // also falls 2 rows.
        const int fromRow = fall.Cell->VertIndex - fall.DropDistance;
        _gems[target] =
            fromRow < 0 ? CreateDiamon(column, fall.Colour, -fromRow) : before.at(Grid->GetNode(column, fromRow));
        FlyTo(_gems[target].node, target->NodeObj, FallSeconds);
    }
}

DiamonPointPanelCtrl::Gem DiamonPointPanelCtrl::CreateDiamon(int hori, int type, int offset) {
    // Kinds start at 1, as their originals start at child 0. Each kind has its own pool key, so a
    // reused gem has the right picture.
    const Ref<Node> gem = TakeFromPool(GemKey(type), _diamons->Child(type - 1), _dimmonContaner);
    const BingoGridNodePtr top = Grid->GetNode(hori, 0);
    gem->SetLocalPosition(_dimmonContaner->ToLocal(top->NodeObj->WorldPosition()) + Vec2{0, offset * top->height});
    return {gem, type};
}

void DiamonPointPanelCtrl::ReleaseDiamon(const BingoGridNodePtr& cell) {
    const Gem gem = _gems.at(cell);
    _gems.erase(cell);
    // It may still be settling from the last fall.
    Tweens::KillAllOn(gem.node);
    objPool.Release(GemKey(gem.kind), gem.node);
}

Ref<Node> DiamonPointPanelCtrl::TakeFromPool(const std::string& key, const Ref<Node>& original,
                                             const Ref<Node>& layer) {
    return objPool.Get<Ref<Node>>(key, [=] { return PCF::CreateObj(original, layer); });
}

void DiamonPointPanelCtrl::ShowBingoEffect(TaskQuence& task) {
    // Steps that do not win the card are shown at once, even during a collect.
    if (WinsTheCard(*ResultOf(task)) && (isCollecting || !results.empty())) return HoldBingoStep(task);
    ThemedRoomView::ShowBingoEffect(task);
}

}  // namespace velmor
