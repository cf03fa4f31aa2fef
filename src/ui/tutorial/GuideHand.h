#pragma once

#include "platform/scene/Node.h"

namespace velmor {

/// Keeps the tutorial's pointing hand in view. The hand stands beside the spot it points at, and may go round it.
class GuideHand {
public:
    /// The part of the world that screens are laid out in, without the bands beyond it.
    static Rect VisibleWorld();
    /// The hand's picture, with room for its tapping.
    static Rect Reach(const Node& hand);
    /// Turns the spot's hand a quarter or a half round its spot when, as it stands, some of it would be out of view.
    /// A spot without a hand is left alone.
    static void KeepInView(const Node& spot);

private:
    static void TurnAbout(Node& hand, float degrees);
};

}  // namespace velmor
