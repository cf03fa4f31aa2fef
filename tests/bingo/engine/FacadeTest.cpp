/*
 * Checks small entry points around the engine one at a time: opening and closing a window,
 * building a daub request, granting items and looking up gem points. The results are compared with
 * fixed values, and only one test deals a round.
 */
#include "EngineTest.h"
#include "bingo/engine/BingoPCF.h"
#include "bingo/screens/BingoGridNode.h"
#include "bingo/screens/BingoPanelBaseCtrl.h"

namespace velmor {
namespace {

using FacadeTest = EngineTest;

TEST_F(FacadeTest, ALevelsOwnWindowIsOpenedAndClosedWithoutLosingTheDefault) {
    // Both folders need an asset, since the same window is loaded first from Cave's own folder and
    // later from Plain.
    for (const char* folder : {"Plain/", "BingoVelmor/Template/UI/GameLevel/Cave/"}) {
        assets->files[folder + std::string("Bet.xml")] = "<Node/>";
    }
    const auto window = std::make_shared<UIGameAsset>("Plain/Bet", "Bet", false);
    const auto cave =
        std::make_shared<GameLevelConfig>(GameLevelConfig{.SpecialName = "Cave", .SpecialUI = "Rules,Bet"});
    Ref<Node> shown;
    const auto open = [&](const LevelConfigPtr& level) {
        QVPCD::OpenUI(window, level, [&](Ref<Node> node) { shown = node; });
        Step(2);
        ASSERT_TRUE(shown);
    };
    const auto close = [&] {
        QVPCD::CloseUI(window, cave);
        Step(2);
        EXPECT_FALSE(shown);
    };

    // The second pass opens the window again after a close, so the swap of abName has to work
    // repeatedly.
    for (int i = 0; i < 2; ++i) {
        open(cave);
        EXPECT_EQ(window->abName, "BingoVelmor/Template/UI/GameLevel/Cave/Bet");
        close();
    }
    open(QVPCD::GetBigLevelConfig(1));
    close();  // for another level than the one it was opened for
    EXPECT_EQ(window->abName, "Plain/Bet");
}

TEST_F(FacadeTest, ADaubRequestListsItsCellAndACardWithoutAViewHasNoCellViews) {
    const auto cell = std::make_shared<BingoGridNode>();
    const NodeSelectMsg request = BingoPCF::CreateNodeSelectMsg({}, cell, BCCDAF::Nst_Auto);
    EXPECT_EQ(request->B, BingoGridNodes{cell});

    const RoundPlayer round = Deal("ClassicBingo", {0});
    // The card's data exists without a screen here, so the lookup of a cell's view has to come
    // back empty.
    EXPECT_FALSE(BingoPCF::ToGridNode(BingoEngine::LastEngine->PanelDatas[0]->GetNode(0, 0)));
}

TEST_F(FacadeTest, GrantsReachTheRecordOrAreIgnored) {
    const int powers = PlayerGD::r().GetPowerCount();
    for (const ItemType kind : {ItemType::GemPoint, ItemType::RarePower, ItemType::AddBall, ItemType::CoinTool,
                                ItemType::AutoSelect3, ItemType::Xp}) {
        QVPCD::ChangeItemData(kind, 3);
    }
    EXPECT_EQ(PlayerGD::r().GemPointCount, 3);
    // Six grants of 3 raise the power count by 6, so two of the kinds count as powers.
    EXPECT_EQ(PlayerGD::r().GetPowerCount(), powers + 6);
    EXPECT_EQ(PlayerGD::r().NowXpCount, 0);

    EXPECT_EQ(QVPCD::GetGemPoint(8, 7), 2500);
    EXPECT_EQ(QVPCD::GetGemPoint(3, 2), 0);
    // 20 joins the list of bets before it is looked up as one.
    BingoEngine::PerCardBetValues.push_back(20);
    EXPECT_EQ(QVPCD::GetGemPoint(20, 1), 500);
}

}  // namespace
}  // namespace velmor
