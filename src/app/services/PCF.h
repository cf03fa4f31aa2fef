#pragma once

#include <string>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/scene/Node.h"
#include "platform/widgets/EventTrigger.h"
#include "shared/time/DateTime.h"

namespace velmor {

/// The project's common functions, which screens of every kind use.
class PCF {
public:
    using PointerListener = Callback<void(const PointerEvent&)>;
    using SpriteCallback = Callback<void(SpritePtr sprite)>;
    using HeadPicCallback = Callback<void(bool ok, const std::string& path)>;
    using VersionCallback = Callback<void(const std::string& version, bool newer, bool forced)>;

    // Scene objects. A copy keeps the local placement of its template.

    static Ref<Node> CreateObj(const Ref<Node>& original, const Ref<Node>& parent, bool active = true);
    static Ref<Node> CreateObj(const Ref<Node>& original, const Ref<Node>& parent, Vec2 worldPosition,
                               bool active = true);
    static Ref<Node> CreateLocalObj(const Ref<Node>& original, const Ref<Node>& parent, Vec2 localPosition,
                                    bool active = true);

    /// Shows the child "On" or the child "Off".
    static void UpdateButton(const Ref<Node>& button, bool isOn);
    /// Shows or hides the child "On".
    static void UpdateTogleButton(const Ref<Node>& button, bool isOn);
    static void AddEventTrigger(const Ref<Node>& node, EventTrigger::Kind kind, PointerListener listener);
    static void RemoveEventTrigger(const Ref<Node>& node, EventTrigger::Kind kind, const PointerListener& listener);
    /// White when the text names no colour.
    static Color HexStringToColor(std::string_view text);

    /// Lets a list be written in place: `PCF::A<int>({1, 2})`.
    template <class T>
    static std::vector<T> A(std::vector<T> items) {
        return items;
    }

    // Chance and time.

    /// Counts up from `min`, taking each further step with the chance `rate`.
    static int RandomGetCount(int maxCount, float rate, int min = 0);
    /// Counts up from 0, `rates[i]` being the chance of passing i; 0 unless there are `maxCount` rates.
    static int RandomGetCount(int maxCount, const std::vector<float>& rates);

    static bool IsLaterBuildTime(int day);
    /// What is left of `total`, without a sign. In the format, runs of d, h, m and s stand for the parts as a clock
    /// shows them, a run of f for the fraction, and a backslash quotes the next character.
    static std::string GetSusPlusTime(TimeSpan total, DateTime start, DateTime now,
                                      std::string_view format = "hh\\:mm\\:ss");
    /// Reads "[-][days.]hours:minutes[:seconds[.fraction]]"; zero for anything else.
    static TimeSpan StringToTimeSpan(std::string_view text);

    // Cached files. A folder ends in "/".

    /// Names the file after the MD5 text of its content, which it returns; "" without bytes or a folder.
    static std::string WritFileDiskBuyMD5(ByteView bytes, const std::string& folder, const std::string& extension);
    /// Deletes the files last used more than `interval` ago, except the player's own photos.
    static void DeleteTimeOutFile(const std::string& folder, TimeSpan interval);
    /// The smallest date when no use is on record.
    static DateTime GetFileLastAccessTime(const std::string& fileName);
    static void SetFileLastAccessTime(const std::string& fileName, DateTime time);
    /// The number in a file's first eight bytes, or -1.
    static std::int64_t GetFileVersion(const std::string& path);

    // Head pictures. A path is "0" and the number of a built-in picture, or "1" and the MD5 text of a photo.

    /// An empty path means the player's own picture. A malformed path answers null; a failed download or an unknown
    /// first character does not answer, so that the picture on show stays.
    static void LoadHeadPic(SpriteCallback callback, std::string path = "");
    static SpritePtr LoadLocalHeadPic(int index);
    /// -1 for a path of another kind; 0 when it holds no number.
    static int GetHeadPicLocalIndex(std::string_view path);
    /// Asks the device for a photo, uploads it and caches it.
    static void CoustomHeadPic(HeadPicCallback callback, Action uploadStart = {});
    /// The same without the upload; it does not answer when there is no photo.
    static void LocalCoustomHeadPic(HeadPicCallback callback);
    /// Whether the text is 32 lower-case hex digits. Nothing else from outside may become part of a file's name.
    static bool IsPictureName(std::string_view md5);

    // Screen captures, known by a name without folder and extension.

    static void CaptureScreen(const Ref<Component>& host, Callback<void(const std::string& name)> callback);
    static void LoadCaptureScreenImage(const std::string& name, SpriteCallback callback);
    static void DeleteCaptureScreenImage(const std::string& name);

    // Servers and mail.

    static bool CheckNetMsgIsOk(std::string_view reply);
    /// Any failure counts as no newer version.
    static void CheckVesion(VersionCallback callback);
    static bool CheckNeedSendInstallTrack();
    /// Reports the install, until the tracking server has confirmed it once.
    static void SendInstallTrack(const std::string& ifa);
    /// `onFailed` runs, in a later frame, when the device has no way to send the mail.
    static void SendFeedback(Action onFailed = {});

    /// Pays for the promoted apps installed since the last check. It is defined beside `AppInstallManager`.
    static void CheckInstall();
};

}  // namespace velmor
