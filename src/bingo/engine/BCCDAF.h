#pragma once

#include <optional>
#include <vector>

#include "app/defines/ToolsItem.h"

namespace velmor {

/// The constants that all of bingo shares: how a round ended and how a daub was made.
class BCCDAF {
public:
    /// On a card: the index of its latest right daub.
    static constexpr char PanelSelectIndex[] = "PanelSelectIndex";

    static constexpr int GO_TimeOver = 0;
    static constexpr int GO_Player = 1;
    static constexpr int GO_NoPanel = 2;
    static constexpr int GO_Rocket = 2;
    static constexpr int GO_ForceQuit = 5;

    static constexpr int Nst_Player = 0;
    static constexpr int Nst_Auto = 1;
    static constexpr int Nst_Tools = 2;
    static constexpr int Nst_StartFree = 3;
    static constexpr int Nst_Rocket = 4;
    static constexpr int Nst_Guide = 5;

    /// Distinct numbers from `min` up to but not including `max`; none when there are not that many.
    static std::optional<std::vector<int>> RandomCreateNumbers(int min, int max, int count);
    static bool IsEqueal(const std::optional<ToolsItem>& item, ItemType itemType) {
        return item.value_or(ToolsItem()).Type == ItemKind(itemType);
    }
};

}  // namespace velmor
