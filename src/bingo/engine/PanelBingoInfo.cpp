/*
 * Tells whether two bingos are the same: kind and cell count must agree, then shapes compare by id
 * and others by their places in any order.
 */
#include "bingo/engine/PanelBingoInfo.h"

#include "bingo/engine/BingoNode.h"

namespace velmor {

bool PanelBingoInfo::IsSame(const PanelBingoInfoPtr& info) const {
    if (!info || info->BingoType != BingoType || info->Nodes.size() != Nodes.size()) return false;
    if (BingoType == BingoType::ShapeBingo) return info->ShapeId == ShapeId;
    return std::ranges::is_permutation(Nodes, info->Nodes,
                                       [](const auto& a, const auto& b) { return Require(a).PosIsEqueal(b); });
}

}  // namespace velmor
