/*
 * Keeps the ground of the cells off until it is shown, and merges neighbouring ground by
 * cancelling the edges that meet. The edges still visible stay in one list across calls, so ground
 * shown later can cancel those of ground shown earlier.
 */
#include "bingo/screens/rooms/WalkingRoomView.h"

namespace velmor {

void WalkingRoomView::InitBingoGrideNode(const BingoGridNodePtr& node, const Ref<Node>& nodeObj) {
    ThemedRoomView::InitBingoGrideNode(node, nodeObj);
    node->background->SetActive(false);
}

void WalkingRoomView::ShowBackgroundEdge(const Ref<Node>& background) {
    constexpr float SamePlace = 3;
    background->SetActive(true);
    for (const Ref<Node>& edge : background->Children()) {
        // Edges less than SamePlace apart count as one border: the earlier one is hidden and
        // dropped from the list, and the new one is hidden below instead of being listed.
        const auto shared = std::erase_if(aleryShowEdges, [&](const Ref<Node>& shown) {
            const bool meets = (shown->WorldPosition() - edge->WorldPosition()).Length() < SamePlace;
            if (meets) shown->SetActive(false);
            return meets;
        });
        shared > 0 ? edge->SetActive(false) : aleryShowEdges.push_back(edge);
    }
}

Ref<Tween> WalkingRoomView::Walk(const Ref<Node>& walker, const BingoNodes& path, float secondsPerCell) const {
    std::vector<Vec2> points;
    for (const BingoNodePtr& cell : path) points.push_back(TempContaner->ToLocal(CellObj(cell)->WorldPosition()));
    // The time grows with the path, 5 cells at 0.3 taking 1.5 seconds, and linear easing keeps the
    // pace even.
    return Tweens::LocalPath(walker, points, secondsPerCell * SizeOf(path))->SetEase(Ease::Linear);
}

}  // namespace velmor
