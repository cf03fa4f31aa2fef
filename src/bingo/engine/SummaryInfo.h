#pragma once

#include "app/defines/ToolsItem.h"
#include "app/player/BGCD.h"
#include "shared/data/DataContanerBase.h"

namespace velmor {

/// One step of a round's summary, for the summary screen to replay: what it added, and the values around it.
class SummaryInfo : public DataContanerBase {
public:
    int GetRewardValue(ItemType type) const { return ToolsItem::GetCount(Rewards, type); }
    int GetBeforeValue(ItemType type) const { return ToolsItem::GetCount(Before, type); }
    int GetAfterValue(ItemType type) const { return ToolsItem::GetCount(After, type); }

    std::vector<ToolsItem> Rewards;
    std::vector<ToolsItem> Before;
    std::vector<ToolsItem> After;
};
using SummaryInfoPtr = std::shared_ptr<SummaryInfo>;

/// The pieces that went into one stage of the puzzle. Its rewards are the gift for completing that stage.
class RewardPuzzleInfo : public SummaryInfo {
public:
    std::vector<int> UseIndexs;
    int BeforeCount = 0;
    int TargetCount = 0;
    int NowLevel = 0;
    /// The stage was completed, and `UpLevel` began.
    bool IsUpLevel = false;
    int UpLevel = 0;
    /// The last stage was completed.
    bool IsComplish = false;
};
using RewardPuzzleInfos = std::vector<std::shared_ptr<RewardPuzzleInfo>>;

/// A step of the breeding collectible.
class RewardBreedInfo : public SummaryInfo {
public:
    BreedState OldState = BreedState::None;
    BreedState NewState = BreedState::None;
    bool IsLay = false;
};

}  // namespace velmor
