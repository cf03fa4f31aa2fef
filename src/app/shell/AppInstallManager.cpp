/*
 * Keeps a saved list of promoted apps, compares it with what the device has installed, and pays
 * coins for new installations. Init restores the list or builds it, and it must be filled before
 * states are updated or rewards counted. UpdateState moves an item between states and flags a
 * reward, GetNewInstallCount counts and clears the flags, and CheckInstall turns the count into
 * coins and a tip. Changes reach the preferences only through Save.
 */
#include "app/shell/AppInstallManager.h"

#include "app/player/PDM.h"
#include "app/services/PCF.h"
#include "app/services/SDKManager.h"
#include "framework/CLoger.h"
#include "framework/GameConfig.h"
#include "framework/NumberExtention.h"
#include "framework/Setting.h"
#include "lobby/QVTopBarCtrl.h"
#include "platform/device/Preferences.h"
#include "shared/json/JsonHelper.h"
#include "ui/TopBarCtrl.h"
#include "ui/tips/TipUIManagerCtrl.h"

namespace velmor {

std::array<std::string, 4> AppInstallManager::m_PackageNames = Default<m_PackageNames>(
    {"example.velmor.solitaire", "example.velmor.slots", "example.velmor.jigsaw", "example.velmor.words"});

std::shared_ptr<AppItem> AppItem::GetItemByPkgName(const List& items, const std::string& id) {
    // Gives null for an unknown id. The search reads through each pointer, so the list must hold
    // no null entries.
    const auto found = std::ranges::find(items, id, &AppItem::pakageName);
    return found == items.end() ? nullptr : *found;
}

std::string AppInstallManager::m_DowloadPath(int index) {
    const std::string& id = At(m_PackageNames, index);
    // The search word is the part after the last dot: "example.velmor.solitaire" gives
    // "solitaire". For an id without a dot, rfind gives npos, adding 1 wraps to 0, and the whole
    // id is used.
    return "market://details?id=" + id + "&q=" + id.substr(id.rfind('.') + 1);
}

void AppInstallManager::Init() {
    try {
        AllItems = JsonHelper::DecodeJosn<AppItem::List>(Preferences::GetString(appInstallInfoDataKey));
        // The stored JSON may hold null entries, and the loops over AllItems use each pointer
        // unchecked.
        std::erase(AllItems, nullptr);
    } catch (const JsonError& error) {
        // Start afresh, but keep the text for whoever wants to know what went wrong.
        const std::string kept =
            Preferences::KeepDamaged(appInstallInfoDataKey, Preferences::GetString(appInstallInfoDataKey));
        CLoger::LogWarning(
            fmt::format("the record of promoted apps could not be read, so it begins anew; it is kept "
                        "as {}: {}",
                        kept, error.what()));
    }
    // The package names are used only when no items were restored; a restored list keeps the ids
    // it was saved with.
    if (AllItems.empty()) AddAllNeedMangerApp();
    Save();
}

void AppInstallManager::AddAllNeedMangerApp() {
    AllItems.clear();
    for (int i = 0; i < SizeOf(m_PackageNames); ++i) {
        const bool installed = AppIsInstall(m_PackageNames[i]);
        // The values follow the order of AppItem's fields. haveReward is left out and so stays
        // false.
        AllItems.emplace_back(new AppItem{m_PackageNames[i], m_DowloadPath(i), installed ? DateTime::Now() : DateTime(),
                                          installed ? AppItemState::Installed : AppItemState::NoInstall});
    }
}

void AppInstallManager::Save() const {
    Preferences::SetString(appInstallInfoDataKey, JsonHelper::ToJson(AllItems));
}

bool AppInstallManager::AppIsInstall(const std::string& packageName) {
    return SDKManager::I().IsInstallApp(packageName);
}

void AppInstallManager::UpdateAllItemSate(bool isSave) {
    for (const auto& item : AllItems) UpdateState(*item);
    if (isSave && !AllItems.empty()) Save();
}

void AppInstallManager::UpdateState(AppItem& item) {
    if (AppIsInstall(item.pakageName)) {
        // The exchange sets the new state and tests the old one. Only NoInstall leads to a reward,
        // so an app that was already Installed, or is back from Deleted, keeps its install time
        // and earns nothing.
        if (std::exchange(item.state, AppItemState::Installed) != AppItemState::NoInstall) return;
        item.installTime = DateTime::Now();
        item.haveReward = true;
    } else if (item.state == AppItemState::Installed || item.state == AppItemState::Deleted) {
        // An app installed on day 0 and found missing on day 3 becomes Deleted, and putting it
        // back on day 5 earns nothing. Found missing after 8 whole days it becomes NoInstall, so
        // the next installation counts as new. Exactly 7 days is still too soon.
        item.state = item.InstallDayForNow() > m_ReinstallTime ? AppItemState::NoInstall : AppItemState::Deleted;
    }
}

int AppInstallManager::GetNewInstallCount(bool needRest, bool needUpdate) {
    if (needUpdate) UpdateAllItemSate(true);
    // Counted before the flags are cleared below, or the result would be 0.
    const auto count = static_cast<int>(std::ranges::count(AllItems, true, &AppItem::haveReward));
    if (needRest) {
        for (const auto& item : AllItems) item->haveReward = false;
        Save();
    }
    return count;
}

void PCF::CheckInstall() {
    // This call also clears and saves the reward flags, so the same installations are not paid
    // again at the next check. Two flagged apps give twice InstallReward.
    const int coins = AppInstallManager::I().GetNewInstallCount(true, true) * GameConfig::InstallReward;
    if (coins <= 0) return;
    const AmountChange change = PDM::ChangeCoin(coins, 0, false);
    // Holds its own copy of change, because it may run after this function has returned. The top
    // bar is looked up only then, as it may not exist at that time.
    const Action announce = [change] {
        if (TopBarCtrl::I()) QVTopBarCtrl::LerpChangeItem(ItemType::Coin, change->A, change->B);
    };
    const std::string text = "You earn " + NumberExtention::ToMoneyStr(coins) + " coins for install apps!";
    TipUIManagerCtrl::ShowRewardTipThen(text, {{ItemType::Coin, coins}}, announce, "Rewards");
}

}  // namespace velmor
