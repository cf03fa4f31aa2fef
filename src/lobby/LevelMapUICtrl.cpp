// The map, its queue and its tutorial steps. Unlocking is in LevelMapUICtrlUnlocking.cpp.

#include "lobby/LevelMapUICtrl.h"

#include "app/defines/ProjectMessage.h"
#include "app/defines/UITypeDefine.h"
#include "app/player/PlayerGD.h"
#include "app/player/PlayerGOD.h"
#include "app/services/PCF.h"
#include "app/services/ProjectExtent.h"
#include "app/shell/QVGameManager.h"
#include "bingo/engine/BingoPCD.h"
#include "bingo/engine/BingoPuzzleManager.h"
#include "bingo/engine/ClassicBingoEngine.h"
#include "bingo/engine/QVPCD.h"
#include "framework/AppConfigs.h"
#include "framework/AppConst.h"
#include "framework/MessageManger.h"
#include "framework/PlayerInputManager.h"
#include "framework/ui/UIManager.h"
#include "lobby/LevelMapCommonLogic.h"
#include "platform/device/DeviceInfo.h"
#include "shared/tables/TableDataMannager.h"
#include "ui/tips/TipUIManagerCtrl.h"
#include "ui/tutorial/TouristGuideManager.h"

namespace velmor {
namespace {

// The end of this step leads to step 1 in EndGuide, and the end of step 1 opens the first room.
constexpr int WelcomeStep = 7;
constexpr int FirstRoomStep = 1;
constexpr int SecondVisitStep = 12;

}  // namespace

HandlerTable<LevelMapUICtrl> LevelMapUICtrl::Handlers() {
    using M = ProjectMessage;
    // Three messages are subscribed to, but OnReceiveProjectMessage acts only on the first.
    return {{&LevelMapUICtrl::OnReceiveProjectMessage,
             LocalMsgHanderAttribute(M::LevelMapTaskFinish, M::OnChangeAcount, M::SyncDataFinish_S2C)}};
}

bool LevelMapUICtrl::CheckLlevelIsOpen(int level) {
    // The configuration switch opens every room, whatever the player has unlocked.
    return AppConfigs::IsOpenLevel || PlayerGD::r().UnlockLevels.contains(level);
}

void LevelMapUICtrl::OnCreate() {
    View::OnCreate();
    // Applies only in debug mode, off mobile devices and with the jump switch set, because it
    // overwrites the player's own settings.
    if (AppConst::DebugMode && !DeviceInfo::Current().IsMobile() && AppConfigs::JumpGreenTourguide) DoDebugInit();
}

void LevelMapUICtrl::DoDebugInit() {
    PlayerGOD& settings = PlayerGOD::w();
    settings.IsShowAutoSelect = settings.IsAutoSelect = settings.IsSmallCardModel = true;
}

void LevelMapUICtrl::OnStart() {
    MessageManger::I().AddEvent(this);
    InitUI();
    // Restores the position that InitToLevel stored when a room was last chosen, as the lobby is
    // made anew after each round.
    _levelPageList->SetVerticalPosition(PlayerGOD::r().LastLevelMapPos);
    // Needs an install at least 72 hours old and a level of 3 or more. It is checked only here, so
    // reaching level 3 while the map is open does not bring the button up.
    _adEarn->GetNode()->SetActive(PlayerGD::InstallTimeSpan() >= TimeSpan::FromHours(72) &&
                                  PlayerGD::r().PlayerLevel > 2);
}

void LevelMapUICtrl::OnDestroy() {
    MessageManger::I().RemoveEvent(this);
    WatchIdleness(false);
}

void LevelMapUICtrl::InitUI() {
    const auto rows = TableDataMannager::I().GetTableRowDatas<GameLevelConfig>();
    for (const Room& row : Require(rows)) {
        // The number of slots made so far is the index of the next node, so the first row takes
        // child 0 and the second child 1. The scene therefore needs a node for each row, in table
        // order.
        const Ref<Node> node = _levelItems->Child(SizeOf(_slots));
        const auto item = ProjectExtent::BindItem<LevelItem_IC>(PCF::CreateLocalObj(_levelItem, node, {}), this);
        _slots.push_back({row, node, item});
        // Locked rooms get the listener too, and OnClickLevelItem decides at the click. A room
        // unlocked later thus needs no new wiring. The row is captured by copy, which keeps the
        // configuration alive.
        node->Get<Button>()->onClick.Add({this, [this, row] { OnClickLevelItem(row); }});
        item->lockObj->SetActive(!CheckLlevelIsOpen(row->Level));
        item->unLockTip->SetText(fmt::format("Lv.{0}", row->UnlockLevel));
    }
}

// Gives null when no room has this level. The pointer leads into `_slots`, so it must not be kept
// across anything that adds a slot.
const LevelMapUICtrl::Slot* LevelMapUICtrl::SlotOf(int level) const {
    const auto found = std::ranges::find_if(_slots, [&](const Slot& slot) { return slot.config->Level == level; });
    return found == _slots.end() ? nullptr : &*found;
}

void LevelMapUICtrl::OnReceiveProjectMessage(int id, const Any&) {
    if (id != ProjectMessage::LevelMapTaskFinish) return;
    TouristGuideManager::ToristGuide(WelcomeStep, this);
    WatchIdleness(true);
    QVGameManager::I().CheckSendSystemGift();
    AddSomeTask();
}

void LevelMapUICtrl::AddSomeTask() {
    // Queued ahead of whatever DoCheckOpenLevel adds, so the bet selection comes back first. The
    // queue is started only after both have had their say.
    CheckAutoOpenBetSelectUI();
    DoCheckOpenLevel();
    _taskQuence.ExeTask();
}

void LevelMapUICtrl::CheckAutoOpenBetSelectUI() {
    if (!LevelMapCommonLogic::AutoOpenBetUI) return;
    const auto reopen = [](TaskQuence& queue) {
        // LevelConfig still names the room played last. Its bet steps are loaded before the window
        // opens.
        LoadBetSteps(Require(ClassicBingoEngine::LevelConfig).Level);
        OpenBetWindow(ClassicBingoEngine::LevelConfig);
        // Cleared only when the task runs, which is after the entry flow has ended.
        // CheckPlayInnerAd therefore still found it set and held back its ad.
        LevelMapCommonLogic::AutoOpenBetUI = false;
        queue.ExeTask();
    };
    _taskQuence.AddTask({this, reopen});
}

void LevelMapUICtrl::OnClickLevelItem(const Room& row) {
    // A click on a locked room does nothing.
    if (CheckLlevelIsOpen(Require(row).Level)) InitToLevel(row);
}

void LevelMapUICtrl::InitToLevel(const Room& row) {
    const int level = Require(row).Level;
    // The engine's static fields describe the chosen room, and all of them are set before the bet
    // window opens.
    ClassicBingoEngine::LevelConfig = row;
    ClassicBingoEngine::PuzzleDeatil = BingoPuzzleManager::I().GetPuzzleDetail(level);
    LoadBetSteps(level);

    PlayerGOD& choices = PlayerGOD::w();
    choices.LastIntoLevel = level;
    choices.LastLevelMapPos = _levelPageList->VerticalPosition();
    OpenBetWindow(row);
}

void LevelMapUICtrl::OpenBetWindow(const Room& row) {
    // The map stays until a round begins, so the player is still on it, and told why the room does not open.
    QVPCD::OpenUIOrElse(UITypeDefine::BetSelectUI, row,
                        [] { TipUIManagerCtrl::I()->ShowErrorTip("This room could not be opened.", {}, "Sorry!"); });
}

void LevelMapUICtrl::LoadBetSteps(int level) {
    // Whole-number division makes the band: levels 1 to 9 read band 0, 10 to 19 band 1, and level
    // 27 band 2.
    auto steps = BingoPCD::GetMultiple<std::vector<int>>(BingoPCD::PerCardBetValues + std::to_string(level / 10));
    BingoEngine::PerCardBetValues = steps.empty() ? std::vector{1, 2, 5, 8, 10, 15} : std::move(steps);
}

void LevelMapUICtrl::OnAdEarnClick() {
    UIManager::I().OpenUI(UITypeDefine::AdEarnUI);
}

void LevelMapUICtrl::StartGuide(int, Ref<TouristGuideUICtrl>) {
    // The idle watch rests while a guide is shown, and EndGuide starts it again.
    WatchIdleness(false);
}

void LevelMapUICtrl::EndGuide(int index, Ref<TouristGuideUICtrl>) {
    // Ending the first room's step opens room 1 just as a click would, but without asking whether
    // it is unlocked.
    if (index == FirstRoomStep) InitToLevel(QVPCD::GetBigLevelConfig(1));
    if (index == WelcomeStep) TouristGuideManager::ToristGuide(FirstRoomStep, this);
    WatchIdleness(true);
}

void LevelMapUICtrl::CheckTouristGuideSpecilLevel() {
    // Only the second visit in a run of the app qualifies; a third no longer does.
    if (LevelMapCommonLogic::IntoLevelMapTimes == 2) TouristGuideManager::ToristGuide(SecondVisitStep, this);
}

void LevelMapUICtrl::WatchIdleness(bool watch) {
    const PlayerInputManager::IdleAction watcher{this, &LevelMapUICtrl::OnNoInputOutTime};
    // Removed first in either case, so that asking twice for the watch does not register it twice.
    // The watcher is made anew on each call and is recognised by its object and method.
    PlayerInputManager::I().RemoveNoInput(watcher);
    if (watch) PlayerInputManager::I().CheckNoInput(4, watcher);
}

void LevelMapUICtrl::OnNoInputOutTime(bool, bool reInput) {
    // Only the return of input matters here: it hides the hand tip. Falling idle changes nothing.
    if (reInput) TipUIManagerCtrl::I()->HiddenHandTip();
}

void LevelMapUICtrl::TestSummary(const Ref<Node>& levelItem) {
    using enum ItemType;
    // A node with no level attached stands for room 1.
    const int level = AttachDataExtention::GetData<int>(levelItem, this, "level", 1);
    ClassicBingoEngine::LevelConfig = QVPCD::GetBigLevelConfig(level);
    LoadBetSteps(level);
    const auto engine = BingoEngine::Create<ClassicBingoEngine>(level);
    for (const auto& [item, count] : {std::pair{Xp, 50},
                                      {Coin, 50},
                                      {Diamond, 50},
                                      {Box, 1},
                                      {XpTool, 2},
                                      {Bingo, 2},
                                      {Puzzle, 100},
                                      {MarkNumber, 50},
                                      {DoubleXp, 1},
                                      {DoubleAllWin, 1}}) {
        // Each amount is added to what the engine already holds for the item, and the count is
        // copied into the callback.
        engine->UpdateNRR(item, [count = count](int old) { return old + count; });
    }
    // The callback holds on to the engine, so it is still there when the summary opens behind the
    // scene change.
    TipUIManagerCtrl::I()->SenceSwapAniShow([engine] {
        TipUIManagerCtrl::I()->SenceSwapAniHidden();
        UIManager::I().OpenUI(UITypeDefine::SummaryUI);
    });
}

}  // namespace velmor
