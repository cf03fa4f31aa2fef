#pragma once

#include "bingo/screens/rooms/ThemedRoomView.h"

namespace velmor {

/// Base of the rooms whose cells start under two layers. A daub clears its own cell and knocks one layer off each
/// neighbour; the rule daubs a neighbour that loses its last.
class LayeredRoomView : public ThemedRoomView {
public:
    bool RulerCanRamdomDad() const override { return false; }

protected:
    struct Theme {
        Ref<Node> stackLayer;
        Ref<Node> stack;
        /// Flies from the daubed cell to each neighbour.
        Ref<Node> missile;
        const char* sound;
    };

    virtual Theme GetTheme() const = 0;
    virtual void ShowStack(const Node& stack, int layers) const = 0;
    virtual void OnNeighbourHit(const Ref<Node>& /*cell*/, int /*layersBefore*/) {}
    virtual void OnDaubShown(const NodeSelectResult&, int /*layersBefore*/) {}

    void InitBingoGrideNode(const BingoGridNodePtr& node, const Ref<Node>& nodeObj) override;
    void DoNodeSelectSpecilAction(const NodeSelectResultPtr& result) override;
    void LoseTurn(const NodeSelectResult& result) override;

private:
    struct Cover {
        static constexpr int Layers = 2;
        Ref<Node> stack;
        int layers = Layers;
    };

    void HitNeighbour(const NodeSelectResultPtr& daub, const BingoNodePtr& neighbour);
    /// Once, however many ways lead to it.
    void ShowRuleDaub(const NodeSelectResultPtr& cleared);
    /// Takes up to `layers` off the cell and shows what is left. Gives how many it had.
    int Peel(const BingoNodePtr& cell, int layers);

    std::map<BingoNodePtr, Cover> _covers;
    // By the daub's `Index`, which is its card's count of daubs: a result that has gone may leave its address to
    // the next.
    std::set<int> _reactedTo;       // daubs whose layers have gone
    std::set<int> _shownRuleDaubs;  // the rule's daubs of neighbours, shown on their cells
};

}  // namespace velmor
