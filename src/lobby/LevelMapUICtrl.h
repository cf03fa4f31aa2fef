#pragma once

#include "lobby/LevelMapUICtrl_Base.h"
#include "shared/objects/HandlerTable.h"
#include "shared/tables/GameLevelConfig.h"
#include "shared/tasks/TaskQuence.h"
#include "ui/tutorial/ITouristGuide.h"

namespace velmor {

/// The lobby's map: one slot for each room, locked until the player's level opens it. It hosts the tutorial's start.
class LevelMapUICtrl : public LevelMapUICtrl_Base, public ITouristGuide {
public:
    using Room = std::shared_ptr<const GameLevelConfig>;

    static HandlerTable<LevelMapUICtrl> Handlers();
    /// Hands the engine the bet steps of the level's band of ten, or the standard ones when the band has none.
    static void LoadBetSteps(int level);
    /// One that cannot be made leaves the player on the map, told so.
    static void OpenBetWindow(const Room& row);
    static bool CheckLlevelIsOpen(int level);

    void OnClickLevelItem(const Room& row);
    /// Makes the room the one being played, and opens its bet selection.
    void InitToLevel(const Room& row);
    /// Scrolls the room to where the first one is shown, as far as the map allows.
    void JumpToLevel(int level, float time);
    void OpenLevelAnimaton(int level);

    void StartGuide(int index, Ref<TouristGuideUICtrl> ui) override;
    void EndGuide(int index, Ref<TouristGuideUICtrl> ui) override;

    void CheckTouristGuideSpecilLevel();
    void ShowUnlockTip(int level);
    void CloseUnlockTip(bool isBuy);
    void BuyLevelClick() {}
    void DoPlayBuyUnlockLevel(int level);
    /// For developers: the summary of a made-up round in the room that is attached to the node as "level".
    void TestSummary(const Ref<Node>& levelItem);

private:
    struct Slot {
        Room config;
        Ref<Node> node;
        std::shared_ptr<LevelItem_IC> item;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnAdEarnClick() override;

    static void DoDebugInit();
    void InitUI();
    const Slot* SlotOf(int level) const;
    void OnReceiveProjectMessage(int id, const Any& payload);
    void AddSomeTask();
    void CheckAutoOpenBetSelectUI();
    void DoCheckOpenLevel();
    void UnlockNewestLevel();
    void WatchIdleness(bool watch);
    void OnNoInputOutTime(bool noInput, bool reInput);

    std::vector<Slot> _slots;  // in table order
    TaskQuence _taskQuence;
};

}  // namespace velmor
