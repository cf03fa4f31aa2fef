#pragma once

#include "bingo/engine/BingoTypes.h"
#include "shared/core/Ref.h"

namespace velmor {

/// Lets a room act at fixed moments in the life of the game screen or the rules screen.
class BingoGameContents {
public:
    explicit BingoGameContents(LevelConfigPtr levelConfig);

    /// On the screen's first frame.
    void Begin();
    /// When a tutorial round or a demonstration starts.
    void StartGame(Ref<BingoEngine> engine);
    void GameOver(int overType);
    void Close();

    const LevelConfigPtr levelConfig;
    Ref<BingoEngine> engine;
};

}  // namespace velmor
