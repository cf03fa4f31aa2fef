#pragma once

#include "bingo/engine/BingoPowers.h"

namespace velmor {

/// The meter of every room. It takes five daubs, and offers each group, then each kind, before it repeats itself.
class BingoKivraPowers final : public BingoPowers {
public:
    enum class PowerGroup { None, Base, Rare, Epic };

    BingoKivraPowers();

    void InitNowUsePower() override;
    bool UsePower(std::optional<ToolsItem> item = std::nullopt) override;
    static PowerGroup GetPowerGroup(ItemType type);

private:
    std::vector<ItemType> aleryUseTypes;
    std::vector<PowerGroup> aleryUseGroup;
};

}  // namespace velmor
