#pragma once

#include <array>
#include <memory>
#include <vector>

#include "shared/core/Describe.h"
#include "shared/objects/SingleSysObj.h"
#include "shared/time/DateTime.h"

namespace velmor {

enum class AppItemState { None, Installed, NoInstall, Deleted };
DESCRIBE_ENUM(AppItemState, "AppItemState", None, Installed, NoInstall, Deleted)

/// One promoted app.
struct AppItem {
    using List = std::vector<std::shared_ptr<AppItem>>;

    static std::shared_ptr<AppItem> GetItemByPkgName(const List& items, const std::string& id);
    /// Whole days.
    int InstallDayForNow() const { return (DateTime::Now() - installTime).Days(); }

    std::string pakageName;
    std::string downloadUrl;
    DateTime installTime;
    AppItemState state = AppItemState::None;
    /// An installation awaits its reward.
    bool haveReward = false;
};
DESCRIBE_RECORD(AppItem, (), pakageName, downloadUrl, installTime, state, haveReward)

/// Tracks which of the promoted apps are installed, and which installations have earned a reward.
class AppInstallManager : public SingleSysObj<AppInstallManager> {
public:
    static constexpr char appInstallInfoDataKey[] = "appInstallInfoData";
    /// An app that is installed again more than this many days after it was first earns its reward anew.
    static constexpr int m_ReinstallTime = 7;
    static std::array<std::string, 4> m_PackageNames;
    static std::string m_DowloadPath(int index);

    /// Starts the list afresh. What is installed already earns nothing.
    void AddAllNeedMangerApp();
    void Save() const;
    static bool AppIsInstall(const std::string& packageName);
    std::shared_ptr<AppItem> GetItemByPkgName(const std::string& id) const {
        return AppItem::GetItemByPkgName(AllItems, id);
    }
    void UpdateAllItemSate(bool isSave);
    /// The installations that await a reward. `needUpdate` looks at the device first; `needRest` marks them rewarded.
    int GetNewInstallCount(bool needRest, bool needUpdate);

    AppItem::List AllItems;

protected:
    void Init() override;

private:
    static void UpdateState(AppItem& item);
};

}  // namespace velmor
