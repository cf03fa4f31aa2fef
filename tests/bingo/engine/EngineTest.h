/*
 * Gives the engine tests common ground: rooms are looked up by name, rounds are dealt with planned
 * results, and saved account data can be read back. A test goes from Deal to a running round, or
 * from Reopen to Stored to see what was written.
 */
#pragma once

#include "app/player/PlayerGD.h"
#include "bingo/engine/BingoRewardCtrl.h"
#include "framework/storage/AccountDataManager.h"
#include "shared/tables/TableDataMannager.h"
#include "support/GameTest.h"
#include "support/RoundPlayer.h"

namespace velmor {

class EngineTest : public GameTest {
protected:
    static int LevelOf(std::string_view room) {
        for (const LevelConfigPtr& row : *TableDataMannager::I().GetTableRowDatas<GameLevelConfig>()) {
            if (row->SpecialName == room) return row->Level;
        }
        throw std::invalid_argument("No such room");
    }

    /// A started round with one card per target.
    static RoundPlayer Deal(std::string_view room, std::vector<int> targets) {
        // The plan must be stored under the room's level before the round is built and started;
        // targets {0, 0} deal two cards.
        PDM::SetLevelData(BingoRewardCtrl::SAVEKEY, LevelOf(room), BingoRewardCtrl::CardBingoCountData{0, targets});
        RoundPlayer round(LevelOf(room), SizeOf(targets));
        round.Start();
        return round;
    }

    static BingoNodes CellsOfKind(const BingoPanel& card, int kind) {
        return card.FindAllNodes({[kind](const BingoNodePtr& cell) { return QVPCD::GetSpecilType(cell) == kind; }});
    }

    /// Saves, and reads the account from its file again.
    static void Reopen() { PDM::ChangeAccount(ProjectDefine::GuestId); }
    static std::string Stored(const std::string& key) { return AccountDataManager::GetString(key).value_or(""); }
};

}  // namespace velmor
