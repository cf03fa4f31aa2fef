#pragma once

#include "bingo/engine/NodeSelectResult.h"

namespace velmor {

/// The daubs of an auto-daub power-up, each cell with its result.
using PowerDaubs = std::vector<CTuple<BingoNodePtr, NodeSelectResultPtr>>;

/// One use of a power-up. An auto-daub kind also carries its `PowerDaubs` under `BingoPCD::UsePowerResults`.
class UsePowerParm : public DataContanerBase {
public:
    ToolsItem Item;
    /// In card order.
    BingoNodes Nodes;
};

}  // namespace velmor
