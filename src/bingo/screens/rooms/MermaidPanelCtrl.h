#pragma once

#include "bingo/screens/rooms/LayeredRoomView.h"

namespace velmor {

class MermaidCtrl_Base : public LayeredRoomView {
protected:
    Child<Node> _buBules{this, "BuBules"};
    /// Its children are named by the number of layers that they show.
    Child<Node> _nodeBubble{this, "CollectPart/NodeBubble"};
    Child<Node> _smallBubble{this, "CollectPart/SmallBubble"};
};

/// Bubbles cover the card, and pop their neighbours.
class MermaidPanelCtrl : public MermaidCtrl_Base {
protected:
    Theme GetTheme() const override { return {_buBules, _nodeBubble, _smallBubble, "10papaw"}; }
    void ShowStack(const Node& stack, int layers) const override {
        for (const Ref<Node>& child : stack.Children()) child->SetActive(child->Name() == std::to_string(layers));
    }
};

}  // namespace velmor
