#include "bingo/screens/rooms/LayeredRoomView.h"

#include "bingo/engine/QVPCD.h"

namespace velmor {

void LayeredRoomView::InitBingoGrideNode(const BingoGridNodePtr& node, const Ref<Node>& nodeObj) {
    ThemedRoomView::InitBingoGrideNode(node, nodeObj);
    _covers[node->NodeData] = {CopyOnto(GetTheme().stack, nodeObj, GetTheme().stackLayer)};
    ShowCover(node->NodeData);
}

void LayeredRoomView::DoNodeSelectSpecilAction(const NodeSelectResultPtr& result) {
    if (result->SelectType == QVPCD::Nst_CommonSpecil) return ContinueDaub(result);

    const int layersBefore = std::exchange(_covers.at(result->Node).layers, 0);
    ShowCover(result->Node);
    const Ref<Sequence> sequence = NewSequence()->AppendInterval(0.5f);
    if (const auto neighbours = result->GetA<BingoNodes>(); !neighbours.empty()) {
        sequence->AppendCallback(Action(this, [=, this] {
            PlaySpecilSound(GetTheme().sound);
            for (const BingoNodePtr& neighbour : neighbours) HitNeighbour(result, neighbour);
        }));
        sequence->AppendInterval(0.4f);
    }
    sequence->AppendCallback(Action(this, [=, this] { OnDaubShown(*result, layersBefore); }));
    ContinueDaubLater(result, 3);
}

void LayeredRoomView::HitNeighbour(const NodeSelectResultPtr& daub, const BingoNodePtr& neighbour) {
    // The player may have daubed the neighbour since.
    int& layers = _covers.at(neighbour).layers;
    const int layersBefore = std::exchange(layers, std::max(layers - 1, 0));

    const Ref<Node> missile = CopyOnto(GetTheme().missile, CellObj(daub->Node));
    FlyTo(missile, CellObj(neighbour), 0.3f)->OnComplete(Destroying(missile));
    After(0.3f, Action(this, [=, this] {
              ShowCover(neighbour);
              OnNeighbourHit(CellObj(neighbour), layersBefore);
              for (const NodeSelectResultPtr& cleared : daub->GetB<NodeSelectResults>()) {
                  if (cleared && cleared->Node == neighbour) DoSelectRightNode(cleared);
              }
          }));
}

}  // namespace velmor
