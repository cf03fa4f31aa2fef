#pragma once

#include <array>

#include "app/defines/PowerGroups.h"
#include "platform/scene/Color.h"
#include "shared/tables/ExcelReaderExtention.h"

namespace velmor {

/// The bingo settings, and the keys of the named values that the engine and the screens exchange.
class BingoPCD : public PowerGroups {
public:
    static constexpr char ItemObjKey[] = "ObjItemKey";
    static constexpr char UsePowerResults[] = "UsePowerResults";              // PowerDaubs
    static constexpr char BingoEffectAutoHidden[] = "BingoEffectAutoHidden";  // bool, on a daub's result
    static constexpr char BoxGetPuzzle[] = "BoxGetPuzzle";
    static constexpr char BingoGridNode[] = "BingoGridNode";

    // The steps of a summary.
    static constexpr char SummaryBefore[] = "SummaryBefore";
    static constexpr char SummaryBox[] = "SummaryBox";
    static constexpr char SummaryCoinTool[] = "SummaryCoinTool";
    static constexpr char SummaryDiamonTool[] = "SummaryDiamonTool";
    static constexpr char SummaryXpTool[] = "SummaryXpTool";
    static constexpr char SummaryBingo[] = "SummaryBingo";
    static constexpr char SummaryPuzzle[] = "SummaryPuzzle";
    static constexpr char SummaryMarkNumber[] = "SummaryMarkNumber";
    static constexpr char SummaryDoubleXp[] = "SummaryDoubleXp";
    static constexpr char SummaryDoubleAll[] = "SummaryDoubleAll";
    static constexpr char SummaryGemPoints[] = "SummaryGemPoints";
    static constexpr char SummaryRewardToPlayer[] = "SummaryRewardToPlayer";

    // Values on those steps.
    static constexpr char SummaryPuzzleInfo[] = "SummaryPuzzleInfo";    // RewardPuzzleInfos
    static constexpr char PlayerLevelUpInfo[] = "PlayerLevelUpInfo";    // SummaryInfoPtr
    static constexpr char SummaryXpProBefore[] = "SummaryXpProBefore";  // float
    static constexpr char SummaryXpProAfter[] = "SummaryXpProAfter";    // float

    // Keys of `BingoConfigs`.
    static constexpr char CardUnlockLevels[] = "CardUnlockLevels";
    static constexpr char CardCountValues[] = "CardCountValues";
    static constexpr char PerCardBetValues[] = "PerCardBetValues";  // followed by level / 10

    static constexpr Color ToolsOnGirdColor{0.8f, 0.8f, 0.8f, 0.9f};
    static constexpr std::array NumberCallSpeedValues{10.0f, 8.0f, 6.0f, 5.0f, 3.0f};
    static constexpr std::array CountDownInValues{10, 20, 30, 45};

    /// The player's choice of seconds between two balls.
    static float NumberCallSpeedValue();
    /// The player's choice of seconds from the last ball to the round's end.
    static int CountDownInValue();

    static void InitBingoConfig();
    // Until the table is read, these give `T()` rather than `dv`.
    template <class T>
    static T GetMultiple(const std::string& key, T dv = T()) {
        return BingoConfigs ? ExcelReaderExtention::GetMultiple(BingoConfigs, key, std::move(dv)) : T();
    }
    template <class T>
    static T GetSampleConfig(const std::string& key, T dv = T()) {
        return BingoConfigs ? ExcelReaderExtention::GetSample(BingoConfigs, key, std::move(dv)) : T();
    }

    static std::shared_ptr<const AnyMap> BingoConfigs;
};

}  // namespace velmor
