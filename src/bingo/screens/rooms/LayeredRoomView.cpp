#include "bingo/screens/rooms/LayeredRoomView.h"

#include "bingo/engine/BingoGameEvent.h"
#include "bingo/engine/QVPCD.h"
#include "framework/MessageManger.h"
#include "shared/core/Guard.h"

namespace velmor {

void LayeredRoomView::InitBingoGrideNode(const BingoGridNodePtr& node, const Ref<Node>& nodeObj) {
    ThemedRoomView::InitBingoGrideNode(node, nodeObj);
    _covers[node->NodeData] = {CopyOnto(GetTheme().stack, nodeObj, GetTheme().stackLayer)};
    Peel(node->NodeData, 0);
}

int LayeredRoomView::Peel(const BingoNodePtr& cell, int layers) {
    // A cell whose view could not be made has no stack to show, only its count.
    Cover& cover = _covers[cell];
    const int before = std::exchange(cover.layers, std::max(cover.layers - layers, 0));
    if (cover.stack) ShowStack(*cover.stack, cover.layers);
    return before;
}

void LayeredRoomView::DoNodeSelectSpecilAction(const NodeSelectResultPtr& result) {
    if (result->SelectType == QVPCD::Nst_CommonSpecil) return ContinueDaub(result);

    _reactedTo.insert(result->Index);
    const int layersBefore = Peel(result->Node, Cover::Layers);
    const Ref<Sequence> sequence = NewSequence()->AppendInterval(0.5f);
    if (const auto neighbours = result->GetA<BingoNodes>(); !neighbours.empty()) {
        // The sound on its own, so that one that fails costs no neighbour its hit.
        sequence->AppendCallback(Action(this, [this] { PlaySpecilSound(GetTheme().sound); }));
        sequence->AppendCallback(Action(this, [=, this] {
            for (const BingoNodePtr& neighbour : neighbours) HitNeighbour(result, neighbour);
        }));
        sequence->AppendInterval(0.4f);
    }
    sequence->AppendCallback(Action(this, [=, this] { OnDaubShown(*result, layersBefore); }));
    ContinueDaubLater(result, 3);
}

void LayeredRoomView::HitNeighbour(const NodeSelectResultPtr& daub, const BingoNodePtr& neighbour) {
    // The player may have daubed the neighbour since.
    Cover& cover = _covers[neighbour];
    const int layersBefore = std::exchange(cover.layers, std::max(cover.layers - 1, 0));

    Guarded([&] {
        const Ref<Node> missile = CopyOnto(GetTheme().missile, CellObj(daub->Node));
        FlyTo(missile, CellObj(neighbour), 0.3f)->OnComplete(Destroying(missile));
    });
    After(0.3f, Action(this, [=, this] {
              // Only pictures: the daub that the rule made of the neighbour shows whatever they do.
              Guarded([&] {
                  Peel(neighbour, 0);
                  OnNeighbourHit(CellObj(neighbour), layersBefore);
              });
              for (const NodeSelectResultPtr& cleared : daub->GetB<NodeSelectResults>()) {
                  if (cleared && cleared->Node == neighbour) ShowRuleDaub(cleared);
              }
          }));
}

void LayeredRoomView::ShowRuleDaub(const NodeSelectResultPtr& cleared) {
    if (_shownRuleDaubs.insert(cleared->Index).second) ShowRightDaub(cleared);
}

void LayeredRoomView::LoseTurn(const NodeSelectResult& result) {
    ThemedRoomView::LoseTurn(result);
    if (result.SelectType == QVPCD::Nst_CommonSpecil) return;
    // Its pictures are lost, not what the rule did: the layers go without them, and the neighbours that the rule
    // daubed show their daubs.
    if (_reactedTo.insert(result.Index).second) {
        Guarded([&] {
            Peel(result.Node, Cover::Layers);
            for (const BingoNodePtr& neighbour : result.GetA<BingoNodes>()) Peel(neighbour, 1);
        });
    }
    for (const NodeSelectResultPtr& cleared : result.GetB<NodeSelectResults>()) {
        if (cleared) ShowRuleDaub(cleared);
    }
}

}  // namespace velmor
