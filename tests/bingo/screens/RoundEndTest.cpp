// What a finished round won is kept however the game is left after it.

#include <filesystem>

#include "app/defines/ProjectMessage.h"
#include "app/defines/UITypeDefine.h"
#include "app/player/PlayerGD.h"
#include "app/player/PlayerGOD.h"
#include "bingo/engine/QVPCD.h"
#include "bingo/engine/SummaryInfo.h"
#include "bingo/screens/BingoGrid.h"
#include "bingo/screens/BingoKivraContentCtrl.h"
#include "framework/MessageManger.h"
#include "framework/NumberExtention.h"
#include "framework/ui/UIManager.h"
#include "support/AppTest.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;

/// What the player has that a round changes.
struct Progress {
    std::int64_t coins = 0;
    std::int64_t gems = 0;
    int experience = 0;
    int level = 0;
    std::int64_t cardsPlayed = 0;

    static Progress Now() {
        const PlayerGD& player = PlayerGD::r();
        return {player.CoinCount, player.DiamonCount, player.NowXpCount, player.PlayerLevel, player.TotalCardPlay};
    }
    bool operator==(const Progress&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Progress& p) {
        return out << fmt::format("{} coins, {} gems, {} xp, level {}, {} cards", p.coins, p.gems, p.experience,
                                  p.level, p.cardsPlayed);
    }
};

/// A new player's first round after the tutorial, played to its natural end.
class RoundEndTest : public AppTest {
protected:
    RoundEndTest() { StartInLobby(); }

    /// Gives what the player had once the bet was paid.
    Progress PlayARound() {
        for (int taps = 0; taps < 10 && !BingoKivraContentCtrl::Me(); ++taps) {
            for (const char* path : {"Level1", "BingoRuler/Content/Close", "BetSelectUI/Content/PlayNow"}) {
                const Ref<Node> button = TryFind(path);
                if (!button || !CanTap(*button)) continue;
                Tap(path);
                Wait(2.5f);
            }
        }
        const Ref<BingoKivraContentCtrl> round = BingoKivraContentCtrl::Me();
        EXPECT_TRUE(round);
        if (!round) return {};
        EXPECT_TRUE(WaitUntil([&] { return round->Engine->GameState == BingoGameState::PlayIng; }));
        const Progress atStart = Progress::Now();
        round->Engine->SetIsAutoSelect(true);
        return atStart;
    }

    /// What a kill would leave: the files as they are now, and nothing of what is held in memory.
    void KillAndStart() {
        const fs::path data = DeviceInfo::Current().persistentDataPath;
        const fs::path onDisk = data.string() + ".killed";
        fs::copy(data, onDisk, fs::copy_options::recursive);
        Quit();
        fs::remove_all(data);
        fs::rename(onDisk, data);
        StartInLobby();
    }

    /// Daubs that a power-up would make, until every card of the round is won.
    static void WinEveryCard(BingoKivraContentCtrl& round, const std::function<void()>& step) {
        for (const Ref<BingoPanelBaseCtrl>& card : round.PanelCtrls) {
            for (const BingoGridNodePtr& cell : card->Grid->AllNodes) {
                if (!card->PanelData->IsActive()) break;
                card->SelectNode(cell, BCCDAF::Nst_Tools);
                step();
            }
        }
    }

    /// From the summary on, through whatever the game shows, into the next round.
    void PlayOn() {
        for (int tries = 0; tries < 60 && !RoundInPlay(); ++tries) {
            Wait(0.5f);
            for (const char* path : {"PlayerLevelUpUI/Content/OkButton", "ContiuneButton", "Level1",
                                     "BingoRuler/Content/Close", "BetSelectUI/Content/PlayNow"}) {
                const Ref<Node> button = TryFind(path);
                if (!button || !CanTap(*button) || RoundInPlay()) continue;
                Tap(path);
                Wait(2.5f);
            }
        }
        ASSERT_TRUE(WaitUntil([&] { return RoundInPlay(); }));
    }

    static bool RoundInPlay() {
        const Ref<BingoKivraContentCtrl> round = BingoKivraContentCtrl::Me();
        return round && round->Engine && round->Engine->GameState == BingoGameState::PlayIng;
    }

    void QuitAndStart() {
        Scene::Current().RequestClose();
        ASSERT_TRUE(Scene::Current().IsQuitRequested()) << "the game asked first";
        Quit();
        StartInLobby();
    }
};

struct Leaving {
    std::string moment;  // the node that marks it
    bool isKill;
    friend void PrintTo(const Leaving& leaving, std::ostream* out) {
        *out << (leaving.isKill ? "a kill at " : "a quit at ") << leaving.moment;
    }
};

class LeavingAfterARound : public RoundEndTest, public testing::WithParamInterface<Leaving> {};

TEST_P(LeavingAfterARound, KeepsWhatTheRoundWonOnce) {
    const Progress atStart = PlayARound();
    ASSERT_TRUE(WaitUntil([&] { return bool(TryFind(GetParam().moment)); }, 240));
    const Progress won = Progress::Now();
    EXPECT_EQ(won.level, atStart.level + 1);  // a new player's first round is enough for the next level
    EXPECT_GT(won.coins, atStart.coins);
    EXPECT_EQ(won.cardsPlayed, atStart.cardsPlayed + BingoEngine::PanelCount);

    GetParam().isKill ? KillAndStart() : QuitAndStart();
    EXPECT_EQ(Progress::Now(), won);
    Wait(5);
    EXPECT_EQ(Progress::Now(), won) << "paid again";
}

INSTANTIATE_TEST_SUITE_P(, LeavingAfterARound,
                         testing::Values(Leaving{"GameOverTip", false}, Leaving{"GameOverTip", true},
                                         Leaving{"SummaryUI", false}, Leaving{"SummaryUI", true}),
                         [](const auto& info) {
                             return std::string(info.param.isKill ? "Killed" : "Quit") +
                                    (info.param.moment == "SummaryUI" ? "AsTheSummaryOpens" : "DuringTheBanner");
                         });

TEST_F(RoundEndTest, TheSummaryShowsWhatWasWonWithoutPayingItAgain) {
    const Progress atStart = PlayARound();
    ASSERT_TRUE(WaitUntil([&] { return bool(TryFind("GameOverTip")); }, 240));
    const Progress won = Progress::Now();
    ASSERT_TRUE(WaitUntil([&] { return bool(TryFind("SummaryUI")); }, 30));
    Step();  // past its first frame, which the cover hides whole
    // It begins where the player was before the round.
    EXPECT_EQ(TextOf("TopBar/Coin/Text"), NumberExtention::ToKMBStr(atStart.coins));
    EXPECT_EQ(TextOf("PlayerHeadPic/Level/Text"), std::to_string(atStart.level));
    EXPECT_EQ(TextOf("ProgressValue"), "0/4");
    ASSERT_TRUE(WaitUntil([&] { return bool(TryFind("PlayerLevelUpUI/Content/OkButton")); }, 30));
    EXPECT_EQ(TextOf("PlayerHeadPic/Level/Text"), std::to_string(atStart.level));
    EXPECT_EQ(TextOf("TopBar/Coin/Text"), NumberExtention::ToKMBStr(atStart.coins));
    Wait(1.5f);
    Tap("PlayerLevelUpUI/Content/OkButton");
    ASSERT_TRUE(WaitUntil([&] { return bool(TryFind("ContiuneButton")); }, 30));
    EXPECT_EQ(Progress::Now(), won);
    const auto engine = std::dynamic_pointer_cast<ClassicBingoEngine>(BingoEngine::LastEngine);
    const SummaryInfo& granted = *engine->SummaryInfos.at(BingoPCD::SummaryRewardToPlayer);
    EXPECT_EQ(TextOf("CoinReward/Count"), NumberExtention::ToKMBStr(granted.GetRewardValue(ItemType::Coin)));
    EXPECT_EQ(granted.GetAfterValue(ItemType::Coin), atStart.coins + granted.GetRewardValue(ItemType::Coin));
    EXPECT_EQ(TextOf("TopBar/Coin/Text"), NumberExtention::ToKMBStr(won.coins));
}

TEST_F(RoundEndTest, TheLevelUpAndTheRoomItOpensAreStillAnnouncedByTheSummary) {
    const int opening = QVPCD::GetBigLevelConfig(3)->UnlockLevel;
    PlayerGD::w().PlayerLevel = opening - 1;
    PlayerGD::w().NowXpCount = QVPCD::LevelUpNeedXp(opening - 1);
    PlayerGD::w().LevelUpPalyTimes = 99;
    PlayARound();
    ASSERT_TRUE(WaitUntil([&] { return bool(TryFind("GameOverTip")); }, 240));
    EXPECT_EQ(PlayerGD::r().PlayerLevel, opening);
    EXPECT_FALSE(PlayerGD::r().UnlockLevels.contains(3));

    ASSERT_TRUE(WaitUntil([&] { return bool(TryFind("PlayerLevelUpUI/Content/OkButton")); }, 30));
    Wait(1.5f);
    Show("round-end-level-up");
    Tap("PlayerLevelUpUI/Content/OkButton");
    ASSERT_TRUE(WaitUntil([&] { return bool(TryFind("NewThemeOpenUI/Content/PlayNow")); }, 30));
    Wait(1.5f);
    Show("round-end-new-room");
    Tap("NewThemeOpenUI/Content/PlayNow");
    ASSERT_TRUE(WaitUntil([&] { return bool(TryFind("BetSelectUI")); }, 30));
    EXPECT_EQ(ClassicBingoEngine::LevelConfig->Level, 3);
}

// Once the last daub has decided the round, before its pictures end, neither a close of the game nor the way back to
// the map from the settings forfeits it.
class LeavingADecidedRound : public RoundEndTest, public testing::WithParamInterface<bool> {};

TEST_P(LeavingADecidedRound, KeepsWhatItWon) {
    const bool byTheMap = GetParam();
    const Progress atStart = PlayARound();
    const Ref<BingoKivraContentCtrl> round = BingoKivraContentCtrl::Me();
    // Daubs that the lessons would make, until every card is won.
    for (const Ref<BingoPanelBaseCtrl>& card : round->PanelCtrls) {
        for (const BingoGridNodePtr& cell : card->Grid->AllNodes) {
            if (!card->PanelData->IsActive()) break;
            card->SelectNode(cell, BCCDAF::Nst_Guide);
            Step(2);
        }
    }
    ASSERT_TRUE(round->IsDecided());
    ASSERT_FALSE(TryFind("GameOverTip")) << "its pictures are still on";
    const Progress won = Progress::Now();
    EXPECT_EQ(won.level, atStart.level + 1);
    EXPECT_EQ(won.cardsPlayed, atStart.cardsPlayed + BingoEngine::PanelCount);
    EXPECT_EQ(PlayerGOD::r().PlayBingoTimes, 1);

    if (byTheMap) {
        MessageManger::SendMessage(ProjectMessage::QuitGameIn);
        ASSERT_TRUE(WaitUntil([&] { return bool(TryFind("LevelMapUI")) && !BingoKivraContentCtrl::Me(); }, 30));
        EXPECT_EQ(Progress::Now(), won);
        KillAndStart();
    } else {
        QuitAndStart();
    }
    EXPECT_EQ(Progress::Now(), won);
    EXPECT_EQ(PlayerGOD::r().PlayBingoTimes, 1);
}

INSTANTIATE_TEST_SUITE_P(, LeavingADecidedRound, testing::Bool(),
                         [](const auto& info) { return info.param ? "ForTheMap" : "ByClosingTheGame"; });

// A round decided behind a window that pauses it, as a power-up's daubs land while the window is up, is settled at
// once, but shows its end only when the window has gone, however long that takes: shown earlier, its banner, cover
// and summary would bury the window, which would then take no answer. The question of quitting says what quitting
// costs now.
class DecidedInAPause : public RoundEndTest, public testing::WithParamInterface<bool> {};

TEST_P(DecidedInAPause, ShowsItsEndWhenThePauseEndsAndTheNextRoundStillAsksBeforeClosing) {
    const bool behindTheQuestion = GetParam();
    const std::string answer = behindTheQuestion ? "QuitUI/Content/No" : "GameSetUI/Content/Close";
    const Progress atStart = PlayARound();
    const Ref<BingoKivraContentCtrl> round = BingoKivraContentCtrl::Me();
    behindTheQuestion ? Scene::Current().RequestClose() : Tap("ToolUI/BigCardLayout/Menu");
    Wait(1);
    ASSERT_TRUE(TryFind(answer));
    if (behindTheQuestion) {
        EXPECT_THAT(TextOf("QuitUI/Content/Question"), testing::HasSubstr("bet is lost"));
    }

    WinEveryCard(*round, [&] { Step(2); });
    ASSERT_TRUE(round->IsDecided());
    EXPECT_EQ(Progress::Now().level, atStart.level + 1) << "settled at once";
    if (behindTheQuestion) {
        Wait(1);
        EXPECT_EQ(TextOf("QuitUI/Content/Question"), "Do you want to quit?\nWhat you won this round is kept.");
    }
    Wait(20);
    EXPECT_FALSE(TryFind("GameOverTip"));
    EXPECT_FALSE(TryFind("SummaryUI"));
    Show(behindTheQuestion ? "decided-behind-the-question" : "decided-behind-the-settings");
    const Progress won = Progress::Now();

    Tap(answer);
    ASSERT_TRUE(WaitUntil([&] { return bool(TryFind("GameOverTip")); }, 40));
    ASSERT_TRUE(WaitUntil([&] { return bool(TryFind("SummaryUI")); }, 30));
    EXPECT_FALSE(UIManager::I().GetUI(UITypeDefine::QuitUI));
    EXPECT_FALSE(UIManager::I().GetUI(UITypeDefine::GameSetUI));
    EXPECT_EQ(Progress::Now(), won);

    PlayOn();
    Scene& scene = Scene::Current();
    scene.RequestClose();
    EXPECT_FALSE(scene.IsQuitRequested());
    Wait(1);
    EXPECT_THAT(TextOf("QuitUI/Content/Question"), testing::HasSubstr("bet is lost"));
}

INSTANTIATE_TEST_SUITE_P(, DecidedInAPause, testing::Bool(),
                         [](const auto& info) { return info.param ? "BehindTheQuitQuestion" : "BehindTheSettings"; });

}  // namespace
}  // namespace velmor
