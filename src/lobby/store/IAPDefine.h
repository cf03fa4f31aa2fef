#pragma once

#include <array>

#include "lobby/store/IAPGoods.h"

namespace velmor {

/// What the store sells, and what each purchase does to the player's account.
class IAPDefine {
public:
    static constexpr int PacksPerList = 6;
    using PackAmounts = std::array<int, PacksPerList>;

    static constexpr PackAmounts CoinCountList{2000000, 750000, 260000, 115000, 50000, 30000};
    static constexpr PackAmounts DiamonCountList{6000, 2250, 780, 350, 150, 90};
    static constexpr PackAmounts vipPoints{10000, 5000, 2000, 1000, 500, 200};

    static const IAPGoodsPtr Powerx15;
    static const IAPGoodsPtr Powerx30;
    static const IAPGoodsPtr AddBall;
    /// The coin packs, the gem packs, then the three above. A pack's place decides what it pays, not its name.
    static const std::vector<IAPGoodsPtr> AllGoods;

    /// Starts the store channel that `AppConst::Channel` names.
    static void InitIAP();
    /// Grants and saves, whatever windows are open.
    static void OnPurchCallback(bool isOk, const IAPGoodsPtr& goods, const std::string& info);

    static int IndexToCointCount(int index) { return AmountAt(CoinCountList, index); }
    static int IndexToDiamonCount(int index) { return AmountAt(DiamonCountList, index); }
    static int IndexToVipPointCount(int index) { return AmountAt(vipPoints, index); }

private:
    static int AmountAt(const PackAmounts& amounts, int index) {
        return index >= 0 && index < PacksPerList ? amounts[index] : 0;
    }
};

}  // namespace velmor
