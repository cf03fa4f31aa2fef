/*
 * Gives the developer switches their starting values and draws the artificial network delay.
 */
#include "framework/AppConfigs.h"

#include "framework/Setting.h"
#include "shared/core/RandomSource.h"

namespace velmor {

bool AppConfigs::IsOpenLevel = Default<IsOpenLevel>(false);
bool AppConfigs::CollectCrashInfo = Default<CollectCrashInfo>(true);
bool AppConfigs::IsCloseAds = Default<IsCloseAds>(false);
bool AppConfigs::OpenHeartBet = Default<OpenHeartBet>(false);
bool AppConfigs::IsTestBadNet = Default<IsTestBadNet>(false);
bool AppConfigs::JumpGreenTourguide = Default<JumpGreenTourguide>(false);
std::string AppConfigs::TouristGuideTemplatesPath =
    Default<TouristGuideTemplatesPath>("BingoVelmor/Template/TouristGuide/");
// CLoger's static calls write a message only if its level is not below this one. The log file has
// a separate level, passed to CLoger::Init.
LogLevel AppConfigs::logLevel = Default<logLevel>(LogLevel::Error);

float AppConfigs::NetDealy() {
    return RandomSource::Range(0.0f, 5.0f);
}

}  // namespace velmor
