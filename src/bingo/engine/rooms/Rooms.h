#pragma once

// The rooms' plans and rules, which RoomSteps.cpp lists by room name, and the helpers that they share.
// A plan is no guarantee: some cards that are planned to lose win, and the other way round.

#include "bingo/engine/ClassicBingoEngine.h"
#include "bingo/engine/QVPCD.h"
#include "bingo/engine/rooms/RoomData.h"
#include "shared/math/RandomHelper.h"

namespace velmor::rooms {

// LineRooms.cpp
void ClassicBingo_HasBingo(BingoPanel& card);
void ClassicBingo_NoBingo(BingoPanel& card);
void BingoJackpot_InitFinish(BingoPanel& card);
void BingoJackpot_CheckBingo(ClassicBingoEngine& engine, NodeSelectResult& result);

// PathRooms.cpp
void MayaCivilizationInitPanelData(BingoPanel& card, bool hasBingo);
void MayaCivilization_CheckBingo(ClassicBingoEngine& engine, NodeSelectResult& result);
void WallStreetInitPanelData(BingoPanel& card, bool hasBingo);
void WallStreet_CheckBingo(ClassicBingoEngine& engine, NodeSelectResult& result);

// ChainRooms.cpp
void BingoSlotsInitPanelData(BingoPanel& card, bool hasBingo);
void BingoSlots_CheckBingo(ClassicBingoEngine& engine, NodeSelectResult& result);
void MapleLeaf_HasBingo(BingoPanel& card);
void MapleLeaf_NoBingo(BingoPanel& card);
void MapleLeaf_CheckBingo(ClassicBingoEngine& engine, NodeSelectResult& result);

// CollectRooms.cpp
void MagicWorld_HasBingo(BingoPanel& card);
void MagicWorld_NoBingo(BingoPanel& card);
void MagicWorld_CheckBingo(ClassicBingoEngine& engine, NodeSelectResult& result);
void KillDragonInitPanelData(BingoPanel& card, bool hasBingo);
void KillDragon_CheckBingo(ClassicBingoEngine& engine, NodeSelectResult& result);
void KingSolomonInitPanelData(BingoPanel& card, bool hasBingo);
void KingSolomon_CheckBingo(ClassicBingoEngine& engine, NodeSelectResult& result);

// GemRoom.cpp
void DiamonPointCreateNumber(BingoPanel& card, bool hasBingo);
void DiamonPoint_CheckBingo(ClassicBingoEngine& engine, NodeSelectResult& result);

/// Both ends are included.
int Uniform(int low, int high);
bool CoinToss();
int KindOf(const BingoNodePtr& cell);
/// All cells but the centre.
BingoNodes OuterCells(const BingoPanel& card);
/// Takes `count` cells of chance out of the list.
BingoNodes Draw(BingoNodes& cells, int count);
/// The outer cells that could still be given this ball.
BingoNodes BlankCellsFor(const BingoPanel& card, int ball);
/// Above, left, right and below.
BingoNodes Neighbours(const BingoNodePtr& cell);
void MarkMustCall(const BingoNodes& cells);
void MarkAvoidCall(const BingoNodes& cells);
/// Adds to the card's counter and returns its new value.
int Collect(const BingoPanelPtr& card, int amount);
/// Gives the daub the card's one room bingo, unless the card has it already.
void AddRoomBingo(NodeSelectResult& result);

}  // namespace velmor::rooms
