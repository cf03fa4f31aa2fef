/*
 * Keeps a single login record as JSON text under one preference key. The Save overloads feed into
 * one another and end in the one that takes an optional, which does the writing; Get decodes that
 * same text and Clearn overwrites it. Text that fails to decode is handed to KeepDamaged and
 * logged, and the caller is told that there is no record.
 */
#include "app/services/LoginSaveInfo.h"

#include "app/defines/ClientServerCodes.h"
#include "app/defines/ProjectDefine.h"
#include "app/defines/SampleDataKey.h"
#include "app/player/PlayerData.h"
#include "framework/CLoger.h"
#include "framework/storage/AccountDataManager.h"
#include "platform/device/Preferences.h"
#include "shared/json/JsonHelper.h"

namespace velmor {

std::optional<LoginSaveInfo> LoginSaveInfo::Get() {
    const std::string text = Preferences::GetString(SampleDataKey::lastLoginInfoKey);
    try {
        return JsonHelper::DecodeJosn<std::optional<LoginSaveInfo>>(text);
    } catch (const JsonError& error) {
        // The account itself is untouched in its folder; only the choice of it is lost.
        const std::string kept = Preferences::KeepDamaged(SampleDataKey::lastLoginInfoKey, text);
        CLoger::LogWarning(
            fmt::format("the last login could not be read, so the guest's account opens; it is kept as {}: {}", kept,
                        error.what()));
        return std::nullopt;
    }
}

void LoginSaveInfo::Save() {
    const PlayerData& player = PlayerData::r();
    // A guest's id is the device's, and no account goes by that name.
    const bool isGuest =
        player.UserType == NetDefine::GuestUserType && AccountDataManager::nowUserId() == ProjectDefine::GuestId;
    // Both the user type and the current user id must say guest; a guest-type player under any
    // other id is saved by UniqueId.
    Save(isGuest ? ProjectDefine::GuestId : player.UniqueId, player.GameId, player.UserType);
}

void LoginSaveInfo::Save(const std::string& uniqueId, const std::string& gameId, int userType) {
    Save(LoginSaveInfo{uniqueId, gameId, userType});
}

void LoginSaveInfo::Save(const std::optional<LoginSaveInfo>& info) {
    // None writes nothing, so an earlier record stays; forgetting it takes Clearn.
    if (info) Preferences::SetString(SampleDataKey::lastLoginInfoKey, JsonHelper::ToJson(*info));
}

void LoginSaveInfo::Clearn() {
    Preferences::SetString(SampleDataKey::lastLoginInfoKey, "");
}

}  // namespace velmor
