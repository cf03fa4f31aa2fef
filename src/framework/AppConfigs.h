#pragma once

#include <array>
#include <string>

#include "framework/LogLevel.h"

namespace velmor {

/// Switches for developers and testers. Start-up sets them once.
class AppConfigs {
public:
    /// Every level counts as unlocked.
    static bool IsOpenLevel;
    static bool CollectCrashInfo;
    static bool IsCloseAds;
    static bool OpenHeartBet;
    /// Delivers each game-server message `NetDealy` seconds late.
    static bool IsTestBadNet;
    /// Every tutorial step counts as finished.
    static bool JumpGreenTourguide;
    static std::string TouristGuideTemplatesPath;
    /// The tutorial steps that skipping the tutorial does not finish.
    static constexpr std::array CantJumpIndexs{10, 13, 14, 15};
    static LogLevel logLevel;

    /// A new draw from 0 to 5 each time.
    static float NetDealy();
};

}  // namespace velmor
