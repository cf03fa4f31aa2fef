/*
 * Numbers the kinds of items and describes them by name, so that tables can spell a kind out while
 * saves keep its number.
 */
#pragma once

#include "shared/core/Describe.h"

namespace velmor {

/// The kinds of things that are granted, priced and counted. Saves hold the numbers, so the order is fixed.
enum class ItemType {
    // Numbers count up from 0, so Coin is 1 and GemPoint 39. A new kind belongs at the end: put
    // after Coin, it would take over the 2 that saves hold for Diamond.
    None,
    Coin,
    Diamond,
    Key,
    Bingo,
    Puzzle,
    BetType,
    Box,
    Xp,
    PlayerLevel,
    GameLevel,
    MarkNumber,
    CoinTool,
    XpTool,
    DiamondTool,
    AutoSelect1,
    AutoSelect2,
    AutoSelect3,
    AutoSelect4,
    DoubleXp,
    DoubleCoin,
    RapidyPower,
    DoubleAllWin,
    AddBall,
    AddNumber2,
    BackBet,
    BingoTool,
    DaudAnyOne,
    SlotsTool,
    PreventBadBingo,
    TipNumber,
    AddTime,
    BasicPower,
    RarePower,
    EpicPower,
    OtherPower,
    Power,
    BounsPool,
    GameGem,
    GemPoint
};
DESCRIBE_ENUM(ItemType, "Bingo.Core.ItemType", None, Coin, Diamond, Key, Bingo, Puzzle, BetType, Box, Xp, PlayerLevel,
              GameLevel, MarkNumber, CoinTool, XpTool, DiamondTool, AutoSelect1, AutoSelect2, AutoSelect3, AutoSelect4,
              DoubleXp, DoubleCoin, RapidyPower, DoubleAllWin, AddBall, AddNumber2, BackBet, BingoTool, DaudAnyOne,
              SlotsTool, PreventBadBingo, TipNumber, AddTime, BasicPower, RarePower, EpicPower, OtherPower, Power,
              BounsPool, GameGem, GemPoint)

}  // namespace velmor
