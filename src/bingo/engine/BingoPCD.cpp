/*
 * Loads the bingo settings table and turns the player's two stored pace choices into seconds.
 */
#include "bingo/engine/BingoPCD.h"

#include "app/player/PlayerGOD.h"
#include "framework/AppConst.h"
#include "shared/core/RestartHooks.h"
#include "shared/tables/TableDataMannager.h"

namespace velmor {
namespace {

constexpr float DebugCallInterval = 1;

// A restart drops the table, so the config getters give `T()` until InitBingoConfig runs again.
const RestartHook forgetConfigs([] { BingoPCD::BingoConfigs = nullptr; });

}  // namespace

std::shared_ptr<const AnyMap> BingoPCD::BingoConfigs;

void BingoPCD::InitBingoConfig() {
    BingoConfigs = TableDataMannager::I().GetVertTableData("BingoConfigs", "BingoConfigs");
}

float BingoPCD::NumberCallSpeedValue() {
    const int fastest = SizeOf(NumberCallSpeedValues) - 1;
    // An index outside the list lands on its nearest end: -1 gives 10 seconds and 9 gives 3, or 1
    // in debug mode.
    const int index = std::clamp(PlayerGOD::r().NumberCallSpeedIndex, 0, fastest);
    return index == fastest && AppConst::DebugMode ? DebugCallInterval : NumberCallSpeedValues[index];
}

int BingoPCD::CountDownInValue() {
    return CountDownInValues[std::clamp(PlayerGOD::r().CountDownInIndex, 0, SizeOf(CountDownInValues) - 1)];
}

}  // namespace velmor
