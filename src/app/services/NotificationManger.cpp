/*
 * Schedules reminders through the SDK and keeps a JSON list of them in one preference. A request
 * first passes the player's setting and the repeat check, and AddNotiEvent records it only when
 * the SDK calls back with an id. No copy of the list is held in memory: each operation reads it
 * whole and, if it changes, writes it whole.
 */
#include "app/services/NotificationManger.h"

#include "app/player/PlayerGOD.h"
#include "app/services/SDKManager.h"
#include "framework/CLoger.h"
#include "platform/device/Preferences.h"
#include "shared/json/JsonHelper.h"

namespace velmor {
namespace {

constexpr double SameTimeSeconds = 10;

/// Text that cannot be decoded is moved aside, and the record begins anew: it only spares a second reminder.
std::vector<NotifiItem> StoredItems() {
    const std::string text = NotificationManger::notificationData();
    try {
        return JsonHelper::DecodeJosn<std::vector<NotifiItem>>(text);
    } catch (const JsonError& error) {
        const std::string kept = Preferences::KeepDamaged(NotificationManger::notifiDatakey, text);
        NotificationManger::SetNotificationData("");
        CLoger::LogWarning(fmt::format(
            "the record of reminders could not be read, so it begins anew; it is kept as {}: {}", kept, error.what()));
        return {};
    }
}

void Store(const std::vector<NotifiItem>& items) {
    NotificationManger::SetNotificationData(items.empty() ? "" : JsonHelper::ToJson(items));
}

double SecondsSince(DateTime time) {
    return (DateTime::Now() - time).TotalSeconds();
}

}  // namespace

void NotificationManger::Notification(const std::string& titile, const std::string& content, int time, int type) {
    if (!PlayerGOD::r().CanNotifications || time <= 0 || CheckNowEventIsRepeat(time, type)) return;
    // Time and type are captured by value, because the id may arrive after this method has
    // returned.
    SDKManager::I().Notification(time, titile, content, [=](const std::string& id) { AddNotiEvent(time, type, id); });
}

void NotificationManger::RemoveAllNotifiCation() {
    // The record must go too, or CheckNowEventIsRepeat would go on refusing reminders that have
    // been cancelled.
    SetNotificationData("");
    SDKManager::I().RemoveAllNotifiCation();
}

bool NotificationManger::CheckNowEventIsRepeat(int time, int type) {
    return std::ranges::any_of(StoredItems(), [&](const NotifiItem& item) {
        return item.type == type && CheckIsSameTime(time, item.startTime, item.time);
    });
}

bool NotificationManger::CheckIsSameTime(int time, DateTime startTimeDate, int oldTime) {
    // The sum is the gap between the two due moments. A reminder set 600 seconds ago for 3600 has
    // 3000 left; a new one for 3005 gives 600 + 3005 - 3600 = 5, a repeat, while one for 3010
    // gives 10 and is let through.
    return std::abs(SecondsSince(startTimeDate) + time - oldTime) < SameTimeSeconds;
}

bool NotificationManger::CheckIsOverTime(int time, DateTime startTimeDate) {
    return SecondsSince(startTimeDate) > time;
}

void NotificationManger::AddNotiEvent(int time, int type, const std::string& id) {
    auto items = StoredItems();
    // The start is the moment of the SDK's answer, and the expiry and repeat checks both count
    // from it.
    items.push_back({id, DateTime::Now(), time, type});
    Store(items);
}

void NotificationManger::RemoveOverTime() {
    auto items = StoredItems();
    const auto isOver = [](const NotifiItem& item) { return CheckIsOverTime(item.time, item.startTime); };
    if (std::erase_if(items, isOver) > 0) Store(items);
}

std::string NotificationManger::notificationData() {
    return Preferences::GetString(notifiDatakey);
}

void NotificationManger::SetNotificationData(const std::string& text) {
    Preferences::SetString(notifiDatakey, text);
}

}  // namespace velmor
