/*
 * Brings the game up in a fixed order. The component's settings first become global switches, then
 * old data is cleared if asked, the device is set up, and the resource manager is initialised; its
 * callback starts the managers and after them the game itself. The loading screen comes up first
 * and the level map is opened behind it shortly after, and a shipped screen that does not load
 * ends the start with a request to quit. While the game runs, the same component answers close
 * requests, reacts to lost focus and tells the player of failing saves.
 */
#include "app/shell/StartMain.h"

#include "app/defines/ProjectDefine.h"
#include "app/defines/UITypeDefine.h"
#include "app/player/PendingSaves.h"
#include "app/player/PlayerGD.h"
#include "app/services/GameTables.h"
#include "app/services/LoginManager.h"
#include "app/services/PCF.h"
#include "app/services/SDKManager.h"
#include "app/shell/ShippedScreens.h"
#include "app/shell/popups/QuitUICtrl.h"
#include "bingo/engine/BingoPCD.h"
#include "bingo/screens/BingoKivraContentCtrl.h"
#include "framework/AppConfigs.h"
#include "framework/CLoger.h"
#include "framework/FrameManager.h"
#include "framework/GameConfig.h"
#include "framework/PlayerInputManager.h"
#include "framework/SchudleManger.h"
#include "framework/res/BundleLoader.h"
#include "framework/res/ResourceManager.h"
#include "framework/storage/AccountDataManager.h"
#include "framework/ui/UIManager.h"
#include "lobby/LevelMapCommonLogic.h"
#include "lobby/ads/AdsSuperManager.h"
#include "lobby/store/IAPDefine.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/Preferences.h"
#include "ui/LoadUICtrl.h"
#include "ui/tips/TipUIManagerCtrl.h"

namespace velmor {
namespace {

constexpr int StabPortOffset = 10000;
constexpr const char* CannotSaveText =
    "Your progress cannot be saved just now: the disk is full or cannot be written to. The game keeps trying, and "
    "saves everything as soon as it can.";

void ConfigureDevice() {
    DeviceInfo& device = DeviceInfo::Current();
    device.runInBackground = true;
    // Running in the background applies everywhere; the frame rate and the sleep setting are left
    // alone on a desktop.
    if (!device.IsMobile()) return;
    device.targetFrameRate = AppConst::GameFrameRate;
    device.screenMaySleep = false;
}

}  // namespace

void StartMain::OnStart() {
    Scene::Current().askBeforeClosing = {this, &StartMain::AskBeforeClosing};
    AccountDataManager::WriteFailed().Add({this, [this](int failedInARow) { TellOfFailingSaves(failedInARow); }});
    ChooseServer();
    // Must come before the steps below, which read the copied values: `BundleMode` decides about
    // the bundles here, and `Channel` about the advertisement in `StartGame`.
    CopySwitches();
    // Clearing happens before the managers start, so that none of them picks up data that is about
    // to be deleted.
    if (isClearnData) {
        Preferences::DeleteAll();
        AccountDataManager::Clearn();
    }
    ConfigureDevice();
    ProbeScale();
    if (AppConst::BundleMode) BundleLoader::InstallShippedBundles();
    const auto start = [this] {
        StartManagers();
        PCF::DeleteTimeOutFile(ProjectDefine::HeadPicLocalCacheDir(), ProjectDefine::MonthTimeSpan);
        StartGame();
    };
    // What needs resources, such as the tables and the screens, waits in the callback until the
    // resource manager is ready.
    ResourceManager::I().Initialize(AppConst::AssetDir, {this, start});
}

bool StartMain::RoundInPlay() {
    const Ref<BingoKivraContentCtrl> round = BingoKivraContentCtrl::Me();
    return round && round->Engine && round->Engine->GameState != BingoGameState::GameOver;
}

bool StartMain::AskBeforeClosing() {
    // A second request while the question is up quits.
    if (!RoundInPlay() || QuitUICtrl::IsAsking()) return false;
    LevelMapCommonLogic::ShowQuit();
    return true;
}

void StartMain::TellOfFailingSaves(int failedInARow) {
    // A count of 1 means that a new run of failures has begun, so the player may be told again.
    // Failures 2, 3 and so on stay silent once the dialog was shown; if it could not be shown, the
    // flag is still false and the next failure tries again.
    if (failedInARow == 1) _toldOfFailingSaves = false;
    if (_toldOfFailingSaves) return;
    // A save may fail on the way out, or while a screen is being made: the dialog waits for the next frame.
    SchudleManger::I().NextFrame({this, [this] {
                                      const Ref<TipUIManagerCtrl> tips = TipUIManagerCtrl::I();
                                      // The flag is tested again because several failures within
                                      // one frame each queue this callback, and the first may
                                      // already have shown the dialog.
                                      if (_toldOfFailingSaves || !tips || tips->IsDialogShown()) return;
                                      tips->ShowErrorTip(CannotSaveText, {}, "Cannot Save");
                                      _toldOfFailingSaves = true;
                                  }});
}

void StartMain::OnFocusChanged(bool hasFocus) {
    // A mobile system may end an app in the background without further notice, so this can be the
    // last chance to write.
    if (!hasFocus) PendingSaves::WriteToDisk();
}

void StartMain::ChooseServer() const {
    // The enum's value is the index into the list, so both must keep the same order.
    const std::string& host = At(AppConst::ServersIps, static_cast<int>(serverIp));
    AppConst::ServerIp = AppConst::WebServerIp = host;
    if (serverIp != ServerIP::Remote) AppConst::ResServerIp = host;
    if (serverIp != ServerIP::LocalStab) return;
    // The ports are changed in place, so this must run only once per start: 8000 becomes 18000,
    // and a second call would make it 28000.
    for (int* port : {&AppConst::ServerPort, &AppConst::WebServerPort, &AppConst::ResServerPort})
        *port += StabPortOffset;
}

void StartMain::CopySwitches() const {
    AppConst::Channel = channel;
    AppConfigs::IsOpenLevel = isOpenLevel;
    AppConfigs::logLevel = logLevel;
    AppConst::DebugMode = debugMode;
    AppConst::BundleMode = isBundleModel;
    AppConst::UpdateMode = isUpdateModel;
    AppConst::IsClearnData = isClearnData;
    AppConfigs::OpenHeartBet = isOpenHeartBet;
    GameConfig::IsExportExcel = isExportExcel;
    AppConfigs::JumpGreenTourguide = jumpGreenTourguide;
    AppConfigs::IsCloseAds = isCloseAds;
}

void StartMain::ProbeScale() const {
    // Subtracting the transformed origin removes the node's position and leaves its scale: at (5,
    // 3) with scale 2, (7, 5) minus (5, 3) gives (2, 2).
    const Vec2 unit = OwnNode().ToWorld({1, 1}) - OwnNode().ToWorld({0, 0});
    ProjectDefine::LocalToWorldRate = {std::abs(unit.x), std::abs(unit.y), std::abs(OwnNode().DepthScale())};
}

void StartMain::StartManagers() const {
    CLoger::I().Init(DeviceInfo::Current().IsMobile(), logLevel);
    LoginManager::I().OutInit();
    SDKManager::I().Init();
    AdsSuperManager::I().Init();
    FrameManager::I().Init();
    PlayerInputManager::I().Init();
    GameTables::Load();
    IAPDefine::InitIAP();
}

void StartMain::StartGame() {
    const float loadingSeconds = DeviceInfo::Current().IsEditor() ? 2 : 5;
    BingoPCD::InitBingoConfig();
    if (AppConst::Channel == GameChannel::Amazon) AdsSuperManager::I().LoadInterAd();
    // Where no interstitial can come, as on a desktop, there is none to wait for.
    const auto isReady = [] {
        const AdsSuperManager& ads = AdsSuperManager::I();
        return PlayerGD::r().IsBuyRemoveAd || !ads.ShowsInterstitials() || ads.InterAdIsLoad();
    };
    // `Load` has already asked for the quit when it returns false, so leaving is enough. The
    // second screen is not tried after the first fails, which leaves a single reason.
    if (!ShippedScreens::Load(UITypeDefine::GlobalTipUI) || !ShippedScreens::Load(UITypeDefine::LoadingUI)) return;
    LoadUICtrl::ShowLoading(loadingSeconds, isReady, {});
    // Loaded only now, so that the first frame does not wait for the map.
    SchudleManger::I().Schudle([] { OpenLevelMap(); }, 0.5f);
}

void StartMain::OpenLevelMap() {
    if (!ShippedScreens::Load(UITypeDefine::LevelMapUI)) return;
    // The template loading is not yet proof that the screen can be built from it; this covers a
    // failure in that later step.
    const Action notMade = [] {
        Scene::Current().RequestQuitFor(ShippedScreens::Damaged(UITypeDefine::LevelMapUI, "it cannot be made"));
    };
    UIManager::I().OpenUI(UITypeDefine::LevelMapUI, nullptr, {}, {}, false, notMade);
}

}  // namespace velmor
