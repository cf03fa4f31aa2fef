#include "app/defines/UITypeDefine.h"
#include "app/player/PlayerGD.h"
#include "framework/AppConfigs.h"
#include "framework/ui/UIManager.h"
#include "lobby/LevelMapCommonLogic.h"
#include "lobby/store/GameChargeUICtrl.h"
#include "support/GameScreenTest.h"
#include "support/RoundPlayer.h"

namespace velmor {
namespace {

/// Screens that someone waits on, spoiled as a broken install or a mistake in one of them would leave them.
class UnmadeScreens : public GameScreenTest {
protected:
    UnmadeScreens() {
        BingoPCD::InitBingoConfig();
        LevelMapCommonLogic::isShowLoading = false;
    }

    static std::string RoomScreenFile() {
        const std::string& folder = UITypeDefine::GameMain->abName;
        return folder.substr(0, folder.rfind('/') + 1) + QVPCD::GetBigLevelConfig(1)->GMPP + ".xml";
    }

    void OpenBetWindow() {
        TouristGuideManager::JumpTouristGuide();
        PDM::SetLevelData(SampleDataKey::InitToLevelTimes, 1, 1);
        ClassicBingoEngine::LevelConfig = QVPCD::GetBigLevelConfig(1);
        ClassicBingoEngine::PuzzleDeatil = BingoPuzzleManager::I().GetPuzzleDetail(1);
        UIManager::I().OpenUI(UITypeDefine::BetSelectUI);
        Wait(1);
    }
};

TEST_F(UnmadeScreens, ARoomWhoseScreenIsMissingReturnsTheBetAtTheBetWindow) {
    assets->hidden.insert(RoomScreenFile());
    OpenBetWindow();
    const auto gems = PlayerGD::r().DiamonCount;

    Tap("BetSelectUI/Content/PlayNow");
    Wait(3);
    Show("room-screen-missing");
    EXPECT_EQ(PlayerGD::r().DiamonCount, gems);
    EXPECT_THAT(TextOf("ErrorTip/Content/TipInfo"), testing::HasSubstr("could not be opened"));
    Tap("ErrorTip/Content/Buttons/OK");
    Wait(0.5f);
    Tap("BetSelectUI/Content/Close");
    Wait(1);
    EXPECT_FALSE(TryFind("BetSelectUI")) << "the window is live again";
    EXPECT_FALSE(TryFind("CloudEffect"));
    EXPECT_THAT(Faults::Take(), testing::IsEmpty());
}

// The room's screen loads, but its own start fails: no card is dealt and MENU is dead, so nothing leads out.
TEST_F(UnmadeScreens, ARoomScreenWhoseOwnStartFailsReturnsTheBet) {
    const std::string file = RoomScreenFile();
    const Bytes shipped = *assets->Read(file, SIZE_MAX);
    std::string xml(shipped.begin(), shipped.end());
    const std::string part = R"(<GustureCapture Dir="Y"/>)";
    ASSERT_NE(xml.find(part), std::string::npos);
    xml.erase(xml.find(part), part.size());
    assets->files[file] = xml;
    OpenBetWindow();
    const auto gems = PlayerGD::r().DiamonCount;

    Tap("BetSelectUI/Content/PlayNow");
    Wait(6);
    Show("room-screen-start-fails");
    EXPECT_THAT(Faults::Take(), testing::Each(testing::HasSubstr("GustureCapture")));
    EXPECT_EQ(PlayerGD::r().DiamonCount, gems);
    EXPECT_EQ(TextOf("ErrorTip/Content/TipInfo"), "This round could not be started, and your gems have been returned.");
    Tap("ErrorTip/Content/Buttons/OK");
    Wait(6);
    EXPECT_TRUE(TryFind("BetSelectUI")) << "the player is back at the bet window";
    EXPECT_FALSE(BingoKivraContentCtrl::Me()) << "the half made round is gone";
}

// The first round waits for each lesson's window to close; one that cannot be made must count as closed.
TEST_F(UnmadeScreens, TheFirstRoundGoesOnWhenItsWelcomeLessonCannotBeMade) {
    assets->hidden.insert(AppConfigs::TouristGuideTemplatesPath + "17.xml");
    for (const int step : {3, 8, 16, 17}) TouristGuideManager::SetTouristGuideState(step, -1);
    StartRound(1);
    Wait(10);
    Show("first-round-lesson-missing");
    EXPECT_TRUE(TryFind("GameSetUI")) << "the next lesson, the settings, shows";
}

// The bingo step ends the lesson's round; without its window the round must end all the same.
TEST_F(UnmadeScreens, TheFirstRoundEndsWhenItsBingoLessonCannotBeMade) {
    assets->hidden.insert(AppConfigs::TouristGuideTemplatesPath + "8.xml");
    for (const int step : {3, 8}) TouristGuideManager::SetTouristGuideState(step, -1);
    StartRound(1);
    for (const int index : {2, 7, 17, 22}) {
        Wait(index == 22 ? 40 : 4);
        TapCell(Cell(index));
        Step(2);
    }
    Wait(10);
    EXPECT_THAT(Faults::Take(), testing::IsEmpty());
    EXPECT_TRUE(IsOver());
}

// The summary waits for its store lesson's window to close before CONTINUE.
TEST_F(UnmadeScreens, TheSummaryGoesOnToContinueWhenItsStoreLessonCannotBeMade) {
    assets->hidden.insert(AppConfigs::TouristGuideTemplatesPath + "10.xml");
    TouristGuideManager::JumpTouristGuide();
    TouristGuideManager::SetTouristGuideState(10, TouristGuideCode::UnFinishTorist);
    TouristGuideManager::SetTouristGuideState(13, TouristGuideCode::UnFinishTorist);
    RoundPlayer round(1, 1);
    round.End();
    UIManager::I().OpenUI(UITypeDefine::SummaryUI);
    Wait(10);
    Show("summary-store-lesson-missing");
    GameChargeUICtrl::Close();  // as the player would, to get past the store

    EXPECT_TRUE(WaitUntil([&] { return bool(TryFind("ContiuneButton")); }, 40));
    EXPECT_TRUE(TouristGuideManager::IsFinished(10)) << "the store would open after every round";
}

}  // namespace
}  // namespace velmor
