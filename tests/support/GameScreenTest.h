#pragma once

#include "app/player/PlayerGOD.h"
#include "bingo/engine/BingoPuzzleManager.h"
#include "bingo/engine/CallNumberManager.h"
#include "bingo/engine/QVPCD.h"
#include "bingo/screens/BingoGrid.h"
#include "bingo/screens/BingoKivraContentCtrl.h"
#include "support/GameTest.h"
#include "ui/tips/TipUIManagerCtrl.h"
#include "ui/tutorial/TouristGuideManager.h"

namespace velmor {

/// The game screen of a player who is past the tutorial, daubs by hand, and gets a ball every three seconds.
class GameScreenTest : public GameTest {
protected:
    GameScreenTest() {
        TipUIManagerCtrl::CreateUI();
        for (const int step : {3, 8, 16, 17}) TouristGuideManager::SetTouristGuideState(step, 1);
        PlayerGOD::w().IsAutoSelect = false;
        PlayerGOD::w().NumberCallSpeedIndex = 4;
        PlayerGOD::w().CountDownInIndex = 0;
    }

    /// Opens the screen and waits until the round is on.
    void StartRound(int cards, int level = 1) { StartRound(cards, QVPCD::GetBigLevelConfig(level)); }

    /// `meanwhile` runs once the screen is made, before its first frame.
    void StartRound(int cards, const LevelConfigPtr& room, const std::function<void()>& meanwhile = {}) {
        ClassicBingoEngine::LevelConfig = room;
        ClassicBingoEngine::PuzzleDeatil = BingoPuzzleManager::I().GetPuzzleDetail(room->Level);
        BingoEngine::PanelCount = cards;
        QVPCD::OpenGameMain();
        screen = BingoKivraContentCtrl::Me();
        if (meanwhile) meanwhile();
        engine = screen->Engine;
        ASSERT_TRUE(WaitUntil([&] { return State() == BingoGameState::PlayIng; }));
        Step(2);
    }

    BingoGameState State() const { return engine->GameState; }
    bool IsOver() const { return State() == BingoGameState::GameOver; }
    static CallNumberManager& Caller() { return CallNumberManager::I(); }
    static int BallsCalled() { return SizeOf(Caller().AleryCallNumbers); }

    BingoPanelBaseCtrl& Card(int card = 0) const { return *At(screen->PanelCtrls, card); }
    /// Row by row.
    BingoGridNodePtr Cell(int index, int card = 0) const { return At(Card(card).Grid->AllNodes, index); }
    static bool IsDaubed(const BingoGridNodePtr& cell) {
        return cell->NodeData->SelectState == NodeSelectState::SelectedRight;
    }
    void TapCell(const BingoGridNodePtr& cell) { Tap(CenterOf(*cell->NodeObj)); }

    /// Daubs cells whether or not their numbers were called.
    void Force(const std::vector<int>& cells, int card = 0) {
        for (const int index : cells) Card(card).SelectNode(Cell(index, card), BCCDAF::Nst_Guide);
    }

    void CallAllBalls() {
        while (!Caller().CallNumberIsFinish()) {
            Caller().DoCallNumber();
            Step();
        }
    }

    /// The room with its card's first `from` replaced by `to`, as a card called `name`.
    LevelConfigPtr Altered(int level, const std::string& name, std::string_view from, std::string_view to) {
        const LevelConfigPtr shipped = QVPCD::GetBigLevelConfig(level);
        const std::string folder = QVPCD::PanelObjPath;
        const Bytes bytes = *assets->Read(folder + shipped->PanelPath + ".xml", SIZE_MAX);
        std::string card(bytes.begin(), bytes.end());
        card.replace(card.find(from), from.size(), to);
        assets->files[folder + name + ".xml"] = card;
        auto room = std::make_shared<GameLevelConfig>(*shipped);
        room->PanelPath = name;
        return room;
    }

    Ref<BingoKivraContentCtrl> screen;
    std::shared_ptr<BingoEngine> engine;
};

}  // namespace velmor
