#pragma once

#include "app/shell/ServerIP.h"
#include "framework/AppConst.h"
#include "framework/LogLevel.h"
#include "platform/scene/Node.h"

namespace velmor {

/// The app's entry. In its first frame it turns its settings into the run-time switches, brings up the managers,
/// and shows the loading screen with the level map opening behind it. It saves everything when the focus is lost,
/// and asks before the window closes on a round in play.
class StartMain : public Component {
public:
    TEMPLATE_FIELDS(Component, serverIp, channel, isOpenLevel, logLevel, debugMode, isBundleModel, isUpdateModel,
                    isClearnData, isOpenHeartBet, isExportExcel, jumpGreenTourguide, isCloseAds)

    ServerIP serverIp = ServerIP::LocalDevelop;
    GameChannel channel = GameChannel::None;
    bool isOpenLevel = false;
    LogLevel logLevel = LogLevel::Exception;
    bool debugMode = false;
    bool isBundleModel = false;
    bool isUpdateModel = false;
    bool isClearnData = false;
    bool isOpenHeartBet = false;
    bool isExportExcel = false;
    bool jumpGreenTourguide = false;
    bool isCloseAds = false;

    /// A round whose bet a quit would lose.
    static bool RoundInPlay();

protected:
    void OnStart() override;
    void OnFocusChanged(bool hasFocus) override;
    virtual void DebugModeInit() {}

private:
    void ChooseServer() const;
    void CopySwitches() const;
    void ProbeScale() const;
    void StartManagers() const;
    static void StartGame();
    /// The map is shipped content: one that cannot be made stops the game, as a broken install.
    static void OpenLevelMap();
    /// The bet of a round in play would be lost; a second request while the question is up quits.
    static bool AskBeforeClosing();
    /// Once for each run of failed writes of the save file; a failure while the dialog is busy tries again.
    void TellOfFailingSaves(int failedInARow);

    bool _toldOfFailingSaves = false;
};

}  // namespace velmor
