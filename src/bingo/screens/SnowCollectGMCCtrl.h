#pragma once

#include "bingo/screens/BingoKivraContentCtrl.h"

namespace velmor {

/// The game screen of a snow room, whose countdown is always short.
class SnowCollectGMCCtrl : public BingoKivraContentCtrl {
public:
    void CheckShowTipMissBall(int) override {}

protected:
    int CountdownSeconds() const override { return 5; }
};

}  // namespace velmor
