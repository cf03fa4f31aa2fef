#pragma once

#include "bingo/engine/BingoPuzzleManager.h"
#include "bingo/engine/CallNumberManager.h"
#include "bingo/engine/QVPCD.h"
#include "bingo/engine/RoundEngines.h"

namespace velmor {

/// Plays one round as the game screen does with auto-daub on, but without views or waiting.
struct RoundPlayer {
    /// Enters the room and deals the cards.
    RoundPlayer(int level, int cards) {
        ClassicBingoEngine::LevelConfig = QVPCD::GetBigLevelConfig(level);
        ClassicBingoEngine::PuzzleDeatil = BingoPuzzleManager::I().GetPuzzleDetail(level);
        BingoEngine::PanelCount = cards;
        engine = CreateRoundEngine(ClassicBingoEngine::LevelConfig);
        engine->Init(cards);
        engine->UpdateGameState(BingoGameState::Init);
    }

    void Start() {
        for (const BingoNodePtr& centre : engine->GetAllPanelCenterNodes()) Daub(centre, BCCDAF::Nst_StartFree);
        engine->UpdateGameState(BingoGameState::PlayIng);
        engine->DoGameStart();
    }

    NodeSelectResultPtr Daub(const BingoNodePtr& cell, int selectType = BCCDAF::Nst_Auto) {
        NodeSelectResultPtr result = engine->DoSelectNode(cell->Panel, cell, selectType);
        if (result->IsSelectRight && cell->NodeType.ItemType() == ItemType::AddBall) engine->AddCallNumber(1);
        return result;
    }

    void CallBall() {
        CallNumberManager& caller = CallNumberManager::I();
        caller.DoCallNumber();
        const int ball = caller.AleryCallNumbers.back();
        engine->OnCallNumber(ball);
        for (const BingoPanelPtr& card : engine->FindPanels(&BingoPanel::CanOpration)) {
            if (card->NumberToNodeMap.contains(ball)) Daub(card->NumberToNodeMap[ball]);
        }
    }

    /// From the free items to the round's end. With `usePowers`, the meter is tapped when full and never cools.
    void Play(bool usePowers = false) {
        engine->DoStartCreateFreeItems();
        Start();
        while (!CallNumberManager::I().CallNumberIsFinish() && !engine->FindPanels(&BingoPanel::IsActive).empty()) {
            CallBall();
            if (usePowers) engine->UsePowerItem();
            if (engine->PowersManager->NowIsUse) engine->PowersManager->InitNowUsePower();
        }
        End();
    }

    void End() {
        engine->UpdateGameState(BingoGameState::GameOver);
        engine->DoGameOver(BCCDAF::GO_TimeOver);
    }

    std::shared_ptr<ClassicBingoEngine> engine;
};

}  // namespace velmor
