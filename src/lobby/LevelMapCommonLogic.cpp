/*
 * Runs what follows each entry into the lobby as a queue of tasks. The flow starts once the
 * loading screen is over, either from OnEnable or from the loading message, and DoAddTask then
 * fills the queue in the order the player meets it. A task must move the queue on itself, with
 * ExeTask at once or by handing Next to a popup as its callback; one that does neither holds up
 * everything behind it. The static fields outlive the component and carry state from one visit to
 * the next.
 */
#include "lobby/LevelMapCommonLogic.h"

#include "app/defines/ProjectMessage.h"
#include "app/defines/SoundType.h"
#include "app/defines/UITypeDefine.h"
#include "app/player/GameTaskMananger.h"
#include "app/player/PDM.h"
#include "app/player/PlayerData.h"
#include "app/player/PlayerGD.h"
#include "app/player/StoredJson.h"
#include "app/services/AnalyseDefine.h"
#include "app/services/SDKManager.h"
#include "app/services/UserManager.h"
#include "app/shell/QVGameManager.h"
#include "app/shell/popups/QuitUICtrl.h"
#include "app/shell/popups/RateGameUICtrl.h"
#include "bingo/engine/QVPCD.h"
#include "framework/AppConst.h"
#include "framework/AttachDataExtention.h"
#include "framework/GameConfig.h"
#include "framework/MessageManger.h"
#include "framework/NumberExtention.h"
#include "framework/PlayerInputManager.h"
#include "framework/SchudleManger.h"
#include "framework/Setting.h"
#include "framework/storage/AccountDataManager.h"
#include "framework/storage/CanSaveEventManager.h"
#include "framework/ui/UIManager.h"
#include "lobby/GameSetUICtrl.h"
#include "lobby/QVTopBarCtrl.h"
#include "lobby/ads/AdsSuperManager.h"
#include "lobby/windows/DailyBounsUICtrl.h"
#include "lobby/windows/WelcomeUICtrl.h"
#include "platform/device/Preferences.h"
#include "shared/time/TimeHelper.h"
#include "ui/TopBarCtrl.h"
#include "ui/tips/TipUIManagerCtrl.h"
#include "ui/tutorial/TouristGuideManager.h"

namespace velmor {
namespace {

constexpr std::string_view InvitedCountKey = "invite";

std::string Music() {
    // Starting and stopping both build the name here and must get the same one, so `bgIndex` has
    // to keep its value while the music plays. An index of 1 gives the background name followed by
    // "1".
    return SoundType::background + std::to_string(LevelMapCommonLogic::bgIndex);
}

/// The last sentence of the notice of damaged files.
std::string WhereDamageIsKept(bool inSavedGame, bool inDataFolder) {
    // The last branch also catches the case where neither flag is set, so the caller asks for this
    // sentence only when at least one is.
    const std::string_view places = inSavedGame && inDataFolder ? "inside your saved game and in the game's data folder"
                                    : inSavedGame               ? "inside your saved game"
                                                                : "in the game's data folder";
    return fmt::format("What could not be read is kept {}.", places);
}

void RefreshTopBar() {
    // The bar may not exist yet, and then there is nothing to refresh.
    if (const auto bar = QVTopBarCtrl::I()) bar->UpdateUI();
}

// All three conditions must hold: the player was not asked yet, the install is old enough and the
// level is at least 3. On the Google channel a level 5 player is not asked after 71 hours but is
// after 72; on other channels 3 hours are enough.
bool IsRatePromptDue() {
    const TimeSpan age = TimeSpan::FromHours(AppConst::Channel == GameChannel::Google ? 72 : 3);
    const PlayerGD& player = PlayerGD::r();
    return player.GameRateSate == RateGameUICtrl::NotAsked && PlayerGD::InstallTimeSpan() >= age &&
           player.PlayerLevel >= 3;
}

}  // namespace

int LevelMapCommonLogic::IntoLevelMapTimes = Default<IntoLevelMapTimes>(0);
bool LevelMapCommonLogic::AutoOpenBetUI = Default<AutoOpenBetUI>(false);
// True until the first loading screen has finished. From then on OnEnable starts the flow without
// waiting for the message.
bool LevelMapCommonLogic::isShowLoading = Default<isShowLoading>(true);
bool LevelMapCommonLogic::managerIsInit = Default<managerIsInit>(false);
int LevelMapCommonLogic::bgIndex = Default<bgIndex>(1);

HandlerTable<LevelMapCommonLogic> LevelMapCommonLogic::Handlers() {
    return {{&LevelMapCommonLogic::OnLoadingShowFinish, LocalMsgHanderAttribute(ProjectMessage::LoadingShowFinish)}};
}

void LevelMapCommonLogic::OnEnable() {
    // Counted before the flow runs, so CheckPlayInnerAd sees 1 on the first visit.
    ++IntoLevelMapTimes;
    // Lets the flow run again each time the component is enabled.
    _flowStarted = false;
    SchudleManger::I().NextFrame({this, [this] {
                                      RefreshTopBar();
                                      // While the loading screen is up, the start is left to
                                      // OnLoadingShowFinish.
                                      if (!isShowLoading) DoLoadFinishThing();
                                  }});
}

void LevelMapCommonLogic::OnStart() {
    InitMannager();
    MessageManger::I().AddEvent(this);
    SchudleManger::I().NextFrame({this, [] {
                                      RefreshTopBar();
                                      // Opened from here, the window shows its support button and
                                      // hides the one that leads back to the lobby.
                                      TopBarCtrl::I()->InitShowToSet([] { GameSetUICtrl::Show(UIShowPos::LevelMap); });
                                  }});
}

void LevelMapCommonLogic::OnDisable() {
    // ShowQuit is static, so the same pointer names the listener here and where DoLoadFinishThing
    // adds it. Left in place, it would open the quit window outside the lobby too.
    PlayerInputManager::I().onAnglePress.Remove(&ShowQuit);
    QVPCD::StopMusic(Music());
}

void LevelMapCommonLogic::OnDestroy() {
    MessageManger::I().RemoveEvent(this);
}

void LevelMapCommonLogic::InitMannager() {
    // The flag is static, so a lobby made anew after a round skips all of this, the check of the
    // player's name included.
    if (managerIsInit) return;
    QVGameManager::I().OutInit();
    GameTaskMananger::I().OutInit();
    AdsSuperManager& ads = AdsSuperManager::I();
    ads.LoadInterAd();
    // A video that is ready is kept; a new one is requested only when there is none.
    if (!ads.VideoAdIsLoadOk()) ads.LoadVideoAD(nullptr);
    managerIsInit = true;
    InitPlayerData();
}

void LevelMapCommonLogic::InitPlayerData() {
    PlayerData& player = PlayerData::w();
    // Only an empty name is filled in, so a name the player already has stays.
    if (player.Name.empty()) player.Name = UserManager::RandomName();
}

void LevelMapCommonLogic::OnLoadingShowFinish() {
    isShowLoading = false;
    DoLoadFinishThing();
}

void LevelMapCommonLogic::DoLoadFinishThing() {
    // The exchange sets the flag and gives its old value, so only the first call in an activation
    // passes. Two can come: if the loading message arrives before the frame awaited in OnEnable,
    // it clears `isShowLoading` and starts the flow, and the frame's callback then calls here
    // again. Without the flag every popup would be queued twice.
    if (std::exchange(_flowStarted, true)) return;
    DoAddTask();
    // The queue has been filled by now, and its first task starts after a short delay.
    SchudleManger::I().Schudle(_taskQuence.Next(), 0.5f);
    PlayerInputManager::I().onAnglePress.Add(&ShowQuit);
}

// The order of the calls is the order of the popups. Each check decides here whether to queue its
// task, before any task has run, and not when its turn comes. AddEmptyTask comes last because its
// message tells the map that the entry tasks are through.
void LevelMapCommonLogic::DoAddTask() {
    StartPlayBackground();
    ShowWelComUI();
    TellOfDamagedFiles();
    CheckPlayInnerAd();
    CheckShowRate();
    CheckInviteReward();
    AddEmptyTask();
}

void LevelMapCommonLogic::ShowWelComUI() {
    if (AppConst::Channel != GameChannel::Google) return;
    const auto ask = [](TaskQuence& queue) {
        // The answer is ignored: the queue goes on whichever way the window was left.
        WelcomeUICtrl::Show(UIManager::UIRoot(), [next = queue.Next()](bool) { next(); });
    };
    _taskQuence.AddTask({this, ask});
}

void LevelMapCommonLogic::TellOfDamagedFiles() {
    CanSaveEventManager::I();  // read now, so that damage found in its queue is told with the rest
    std::string text;
    // A file that cannot be read is set aside beside itself, but a record is kept inside its own save file.
    bool inSavedGame = false;
    bool inDataFolder = false;
    if (AccountDataManager::TakeStartedAfresh()) {
        text += "Your saved game could not be read, so a new game begins. ";
        inDataFolder = true;
    }
    // Sets neither flag, because these files stay where they are. When this is the only damage,
    // the text ends without a sentence about where it is kept.
    if (AccountDataManager::TakeCannotOpen()) {
        text +=
            "Your saved game cannot be opened: the game may not read its data folder, or the files in it. It is "
            "left untouched, but nothing of the game you play now can be saved. ";
    }
    if (StoredJson::TakeStartedAfresh()) {
        text += "Part of your saved game could not be read, so that part begins anew. ";
        inSavedGame = true;
    }
    if (Preferences::TakeStartedAfresh()) {
        text += "Your settings could not be read, so they start afresh. ";
        inDataFolder = true;
    }
    // With nothing to tell, no task is queued and the flow passes straight to the next one.
    if (text.empty()) return;
    if (inSavedGame || inDataFolder) text += WhereDamageIsKept(inSavedGame, inDataFolder);
    // The text is copied into the task, which runs after this method has returned.
    const auto tell = [text](TaskQuence& queue) {
        TipUIManagerCtrl::I()->ShowErrorTip(
            text, [next = queue.Next()] { next(); }, "Sorry!");
    };
    _taskQuence.AddTask({this, tell});
}

void LevelMapCommonLogic::CheckShowDailyBouns() {
    if (TimeHelper::IsSameDay(DateTime::Now(), PlayerGD::r().LGVBT)) return;
    const auto offer = [](TaskQuence& queue) {
        DailyBounsUICtrl::Show([next = queue.Next()] {
            // The queue moves on first, and the request to check the sync follows.
            next();
            MessageManger::SendMessage(ProjectMessage::NeedCheckSyncData);
        });
    };
    _taskQuence.AddTask({this, offer});
}

void LevelMapCommonLogic::ShowQuit() {
    QuitUICtrl::OpenUI([](bool quit) {
        if (quit) SDKManager::I().QuitGame();
    });
}

void LevelMapCommonLogic::StartPlayBackground() {
    _taskQuence.AddTask({this, [](TaskQuence& queue) {
                             // Nothing waits for the music: the next task runs right after it has
                             // been started.
                             QVPCD::PlayMusic(Music());
                             queue.ExeTask();
                         }});
}

// Beyond the Google channel and removed ads, two visits go without an ad: the first in a run of
// the app, and one that is about to reopen the bet selection.
void LevelMapCommonLogic::CheckPlayInnerAd() {
    constexpr int FirstLobbyGuideStep = 7;
    AdsSuperManager& ads = AdsSuperManager::I();
    // The Google channel has its interstitial at the end of the loading screen instead.
    if (AppConst::Channel == GameChannel::Google || ads.isRemovedAds() || IntoLevelMapTimes == 1 || AutoOpenBetUI)
        return;
    // With no ad ready, one is requested for a later visit and this visit goes without.
    if (!ads.InterAdIsLoad()) return ads.LoadInterAd();
    // The map starts this same guide step when the entry flow ends, and a state of -1 keeps the ad
    // away from that visit.
    if (TouristGuideManager::GetTouristGuideState(FirstLobbyGuideStep) == -1) return;

    const auto show = [](TaskQuence& queue) {
        // The queue goes on when the ad is about to show, not when it closes. The next ad is
        // requested a little later, so that a later visit finds one ready.
        const auto onWillShow = [next = queue.Next()] {
            SchudleManger::I().Schudle([] { AdsSuperManager::I().LoadInterAd(); }, 0.5f);
            next();
        };
        AdsSuperManager::I().ShowInterAd(onWillShow, nullptr);
    };
    _taskQuence.AddTask({this, show});
}

void LevelMapCommonLogic::CheckShowRate() {
    if (!IsRatePromptDue()) return;
    // The queue's next step is the window's callback, so the tasks behind wait for the rating
    // window.
    const auto ask = [](TaskQuence& queue) { UIManager::I().OpenUIThen(UITypeDefine::GameRateUI, {}, queue.Next()); };
    _taskQuence.AddTask({this, ask});
}

void LevelMapCommonLogic::CheckInviteReward() {
    // Without a game id no request is made.
    if (PlayerData::r().GameId.empty()) return;
    const auto reward = [this](const std::optional<std::vector<std::string>>& invited) {
        // A failed request and an empty list end the same way, with no reward and no message.
        if (!invited || invited->empty()) return;
        // DoInviteReward takes no arguments, so the count is left on this component for it. It has
        // to be stored before either path below, since the first one reads it at once.
        AttachDataExtention::AddData(this, this, InvitedCountKey, SizeOf(*invited));
        // The reply can come at any moment. When the queue has run out, the reward is shown
        // directly; otherwise it waits its turn, which may be behind the closing task of the flow.
        _taskQuence.TaskIsFinish() ? DoInviteReward()
                                   : _taskQuence.AddTask({this, &LevelMapCommonLogic::DoInviteReward});
    };
    AnalyseDefine::GetInviteUsers({this, reward});
}

void LevelMapCommonLogic::DoInviteReward() {
    const int invited = AttachDataExtention::GetData<int>(this, this, InvitedCountKey);
    // With a reward of 10 per friend, three invited friends would give 30 gems.
    const int gems = invited * GameConfig::InviteReward;
    // The quest counts the friends at once, while the gems are paid only in the callback of the
    // reward tip.
    GameTaskMananger::I().UpdateByTaskType(QuestType::InviteFriends, invited, true);

    // The gems are added before the queue moves on, so the next task finds the new balance.
    const Action pay = [gems, next = _taskQuence.Next()] {
        PDM::ChangeDiamon(gems, -1, true);
        next();
    };
    const std::string text =
        "You get " + NumberExtention::ToMoneyStr(gems) + " gems for inviting friends to play bingo!";
    TipUIManagerCtrl::ShowRewardTipThen(text, {{ItemType::Diamond, gems}}, pay, "Rewards");
}

void LevelMapCommonLogic::AddEmptyTask() {
    _taskQuence.AddTask({this, [](TaskQuence& queue) {
                             // The map waits for this message to begin its tutorial and its own
                             // queue. The queue here is still moved on afterwards, so that an
                             // invitation reward which joined late gets its turn.
                             MessageManger::SendMessage(ProjectMessage::LevelMapTaskFinish);
                             queue.ExeTask();
                         }});
}

}  // namespace velmor
