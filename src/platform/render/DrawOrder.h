#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/scene/Geometry.h"

namespace velmor {

class Graphic;
class Node;

/// What a node inherits from the canvases, groups and masks above it.
struct DrawState {
    int sortingLayer = 0;
    int sortingOrder = 0;
    bool insideCanvas = false;
    bool catchesPointer = true;
    bool interactable = true;
    float alpha = 1;
    /// In world space.
    std::optional<Rect> clip;
};

struct OrderedGraphic {
    Graphic* graphic;
    DrawState state;
};

/// Fills `graphics` with the running graphics below `root`, back to front:
/// by sorting layer, then sorting order, then tree order. Drawing and hit testing share it.
void CollectInDrawOrder(const Node& root, std::vector<OrderedGraphic>& graphics);

/// From tree order to draw order: a stable sort by sorting layer, then sorting order.
void SortIntoDrawOrder(std::vector<OrderedGraphic>& graphics);

/// Hands each running graphic below `root` to `visit`, in tree order.
void VisitGraphics(const Node& root, const std::function<void(const OrderedGraphic&)>& visit);

/// Whether the second lies in front of the first, which comes earlier in tree order.
inline bool DrawnInFrontOf(const DrawState& earlier, const DrawState& later) {
    return std::pair(later.sortingLayer, later.sortingOrder) >= std::pair(earlier.sortingLayer, earlier.sortingOrder);
}

}  // namespace velmor
