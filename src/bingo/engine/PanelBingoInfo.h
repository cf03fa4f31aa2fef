#pragma once

#include "bingo/engine/BingoTypes.h"
#include "shared/data/DataContanerBase.h"

namespace velmor {

/// One bingo won on a card.
class PanelBingoInfo : public DataContanerBase {
public:
    explicit PanelBingoInfo(velmor::BingoType type, BingoNodes nodes = {}, int shapeId = 0)
        : BingoType(type), Nodes(std::move(nodes)), ShapeId(shapeId) {}

    /// The same shape, or for other kinds of bingo the same places.
    virtual bool IsSame(const PanelBingoInfoPtr& info) const;

    velmor::BingoType BingoType;
    BingoNodes Nodes;
    int ShapeId;
};

}  // namespace velmor
