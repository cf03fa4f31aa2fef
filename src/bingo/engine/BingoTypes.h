#pragma once

// The states, handles and filters that the parts of a round share.

#include <functional>
#include <memory>
#include <vector>

#include "shared/core/Describe.h"

namespace velmor {

class BingoEngine;
class BingoNode;
class BingoPanel;
class NodeSelectResult;
class PanelBingoInfo;

// Ownership runs one way: engine -> card -> cell, and a daub's result holds its card. The ways back are `Ref`s.
using BingoPanelPtr = std::shared_ptr<BingoPanel>;
using BingoNodePtr = std::shared_ptr<BingoNode>;
using PanelBingoInfoPtr = std::shared_ptr<PanelBingoInfo>;
using NodeSelectResultPtr = std::shared_ptr<NodeSelectResult>;
using BingoPanels = std::vector<BingoPanelPtr>;
using BingoNodes = std::vector<BingoNodePtr>;
using NodeSelectResults = std::vector<NodeSelectResultPtr>;

/// An empty filter lets everything pass.
using PanelFilter = std::function<bool(const BingoPanelPtr&)>;
using NodeFilter = std::function<bool(const BingoNodePtr&)>;
using NodeFilters = std::vector<NodeFilter>;

struct GameLevelConfig;
using LevelConfigPtr = std::shared_ptr<const GameLevelConfig>;

/// The number dealt to one cell.
struct CellNumber {
    int Column;
    int Row;
    int Number;
};

enum class PanelSate { None, StartInit, Operation, CantOpration, BingoRight, BingoError };
DESCRIBE_ENUM(PanelSate, "Bingo.Core.PanelSate", None, StartInit, Operation, CantOpration, BingoRight, BingoError)

enum class NodeSelectState { UnSelected, SelectedRight, SelectedError, WaitSelect };
DESCRIBE_ENUM(NodeSelectState, "Bingo.Core.NodeSelectState", UnSelected, SelectedRight, SelectedError, WaitSelect)

enum class BingoType { ShapeBingo, ToolsBingo, SpecilBingo, Other };
DESCRIBE_ENUM(BingoType, "Bingo.Core.BingoType", ShapeBingo, ToolsBingo, SpecilBingo, Other)

enum class BingoGameState { None, Init, PlayIng, Stop, GameOver };
DESCRIBE_ENUM(BingoGameState, "Bingo.Core.BingoGameState", None, Init, PlayIng, Stop, GameOver)

}  // namespace velmor
