#pragma once

#include <string>

#include "framework/res/GameAsset.h"
#include "platform/scene/Color.h"
#include "platform/scene/Geometry.h"
#include "platform/scene/Routine.h"
#include "shared/time/TimeSpan.h"

namespace velmor {

/// The project's paths, web addresses and time spans. Those that depend on start-up settings are functions.
class ProjectDefine {
public:
    /// The first character of a head picture's path.
    static constexpr char LocalHeadPic[] = "0";
    static constexpr char CustomHeadPic[] = "1";
    static constexpr char GuestId[] = "Guest";
    static constexpr char PlayerDIYLevelType[] = "PlayerDIY";

    static constexpr char GameTempTextureName[] = "temp.jpg";
    static constexpr char GameSpritePath[] = "Sprite/PixTextrue/";
    static constexpr char CommonAtlasPath[] = "CommonAssets/Sprite/CommonAtlas/";
    static constexpr char BingoAtlasPath[] = "BingoVelmor/Sprite/Atlas/";
    static constexpr char MoreGameIconPath[] = "CommonAssets/Sprite/MoreGames/";
    static constexpr char SysHeadPicPath[] = "CommonAssets/Sprite/HeadPic/";
    static inline const GameAssetPtr ExcelTableConfig = std::make_shared<GameAsset>("GameData/ExcleTable/", "Config");

    static constexpr Color Transparency{1, 1, 1, 0};
    /// Set at start-up.
    static inline Vec3 LocalToWorldRate;

    static constexpr TimeSpan SecondTimeSpan{0, 0, 1};
    static constexpr TimeSpan MinuteTimeSpan{0, 1, 0};
    static constexpr TimeSpan HourTimeSpan{1, 0, 0};
    static constexpr TimeSpan DayTimeSpan{1, 0, 0, 0};
    static constexpr TimeSpan MonthTimeSpan{30, 1, 0, 0};
    static inline const WaitSeconds Wait_0_1S{0.1f};
    static inline const WaitSeconds Wait_0_2S{0.2f};
    static inline const WaitSeconds Wait_0_5S{0.5f};
    static inline const WaitSeconds Wait_1_0S{1.0f};
    static inline const WaitSeconds Wait_1_5S{1.5f};
    /// In seconds.
    static constexpr int OprationOutTime = 180;
    static constexpr int ShortCacheTime = 180;

    // What a publisher fills in.
    static inline std::string SupportEmail = "support@velmor.example";
    static inline std::string AppMarkHttpUrl = "https://store.example/bingo-velmor";
    static inline std::string TermHttpUrl = "https://velmor.example/terms";
    static inline std::string PolicyHttpUrl = "https://velmor.example/privacy";
    static inline std::string RecommonAppMarkUrl = "https://store.example/velmor-solitaire";
    static constexpr char DefaultServer[] = "http://127.0.0.1";
    static inline std::string PromotionServer = DefaultServer;
    static inline std::string TrackingServer = DefaultServer;
    static inline std::string CheckVersionUrl;

    static std::string SupportTitle();

    static std::string CapturePath();
    static std::string LogPath();
    static std::string GameTempTextureDir();
    static std::string HeadPicLocalCacheDir();

    static std::string UploadHeadPicUrl();
    static std::string DownloadHeadPicUrl();
    static std::string UploadGameFileUrl();
    static std::string DownloadGameFileUrl();
    static std::string AppIconUrl();
    /// Opens the game's page in the channel's store app; empty for a channel without one.
    static std::string AppMarkAppUrl();
    /// A format for the package id, the advertising id and the system; empty for a channel that is not tracked.
    static std::string InstallTrackUrl();
};

}  // namespace velmor
