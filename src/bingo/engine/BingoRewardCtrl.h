#pragma once

#include <vector>

#include "shared/core/Describe.h"

namespace velmor {

/// Decides before a round how many bingos each card may reach, from a schedule per level that the account keeps.
class BingoRewardCtrl {
public:
    struct CardBingoCountData {
        /// The next slot to hand out.
        int index = 0;
        /// Bingos per slot; most are 0.
        std::vector<int> data;
        /// Rounds planned. It starts beyond `ProtectTimes`, so only a stored schedule can be protected.
        int getTimes = 10;
        /// Whether the slots were drawn with the normal odds or the higher ones.
        bool isNomarl = true;
    };

    static constexpr char SAVEKEY[] = "BingoRewardCtrl";
    static constexpr int LevelDataCount = 20;
    /// Up to this many uses of a schedule, every card wins.
    static constexpr int ProtectTimes = 1;

    /// One target per card.
    std::vector<int> GetCardBingoCount(int nowLevel, int cardCount, bool isSpecilLevel, bool isNomarl) const;

private:
    static std::vector<int> CreteCardBingoCount(CardBingoCountData& schedule, int cardCount, bool isSpecil,
                                                bool isNomarl);
    static std::vector<int> GetLevelDatas(bool isSpecil, bool isNomarl);
    static int GetLevelInterval(bool isSpecil, bool isNomarl);
    static int GetBingoCount(bool isSpecil, bool isNomarl);
};
DESCRIBE_RECORD(BingoRewardCtrl::CardBingoCountData, (), index, data, getTimes, isNomarl)

}  // namespace velmor
