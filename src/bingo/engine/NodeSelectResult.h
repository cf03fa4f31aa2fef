#pragma once

#include <optional>

#include "bingo/engine/BingoPanel.h"

namespace velmor {

class TaskQuence;

/// What came of one daub. Themed rooms add their findings to its slots: see rooms/RoomData.h.
class NodeSelectResult : public DataContanerBase {
public:
    NodeSelectResult() = default;
    NodeSelectResult(const NodeSelectResult&) = delete;

    /// The room bingos among `BingoInfos`; none when the daub won no bingo of any kind.
    std::optional<std::vector<PanelBingoInfoPtr>> SpecilBingos() const {
        if (BingoInfos.empty()) return std::nullopt;
        auto bingos = BingoInfos;
        std::erase_if(bingos, [](const auto& info) { return info->BingoType != BingoType::SpecilBingo; });
        return bingos;
    }

    /// How many right daubs the card had before this one.
    int Index = 0;
    BingoNodePtr Node;
    BingoPanelPtr Panel;
    int SelectType = 0;
    /// The daub's feedback. The card view owns the chain, whose steps hold this result.
    Ref<velmor::TaskQuence> TaskQuence;
    /// No card of the round is active any more.
    bool IsGameOver = false;
    bool IsGameFail = false;
    bool IsSelectRight = false;
    /// The card's bingos, these included.
    int PanelBingoCount = 0;
    /// The shapes that this daub completed, and the bingos that it won.
    BingoShapeItems ShapeItems;
    std::vector<PanelBingoInfoPtr> BingoInfos;
};

}  // namespace velmor
