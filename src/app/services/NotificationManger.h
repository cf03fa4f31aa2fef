#pragma once

#include "framework/SingleObject.h"
#include "shared/time/DateTime.h"

namespace velmor {

/// A reminder that the device has agreed to show `time` seconds after `startTime`.
struct NotifiItem {
    std::string id;
    DateTime startTime;
    int time = 0;
    int type = 0;
};
DESCRIBE_RECORD(NotifiItem, (), id, startTime, time, type)

/// Asks the device for reminders, and remembers them so as not to ask twice for the same one.
class NotificationManger : public SingleObject<NotificationManger> {
public:
    // The kinds of reminder.
    static constexpr int SpecilBounds = 1;
    static constexpr int DaliySpin = 2;

    static constexpr char notifiDatakey[] = "notiManagerDataKey";

    /// `time` is in seconds from now, here and below.
    void Notification(const std::string& titile, const std::string& content, int time, int type);
    void RemoveAllNotifiCation();

    /// Whether a reminder of that kind is already due within ten seconds of that time.
    static bool CheckNowEventIsRepeat(int time, int type);
    static bool CheckIsSameTime(int time, DateTime startTimeDate, int oldTime);
    static bool CheckIsOverTime(int time, DateTime startTimeDate);
    static void AddNotiEvent(int time, int type, const std::string& id);
    static void RemoveOverTime();

    /// The stored reminders, as JSON.
    static std::string notificationData();
    static void SetNotificationData(const std::string& text);

private:
    void OnCreate() override { RemoveOverTime(); }
};

}  // namespace velmor
