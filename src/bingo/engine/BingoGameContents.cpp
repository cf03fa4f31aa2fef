/*
 * Forwards the moments of a screen's life to the room steps that the level's SpecialName selects.
 * Construction already runs the Create step, and each later call looks the steps up again.
 */
#include "bingo/engine/BingoGameContents.h"

#include "bingo/engine/rooms/RoomSteps.h"
#include "shared/tables/GameLevelConfig.h"

namespace velmor {
namespace {

const RoomContent& StepsOf(const LevelConfigPtr& level) {
    return RoomContent::Of(Require(level).SpecialName);
}

}  // namespace

BingoGameContents::BingoGameContents(LevelConfigPtr level) : levelConfig(std::move(level)) {
    StepsOf(levelConfig).Create(*this);
}

void BingoGameContents::Begin() {
    StepsOf(levelConfig).Begin(*this);
}

void BingoGameContents::StartGame(Ref<BingoEngine> started) {
    // Stored first, so the room's start step can already use the engine.
    engine = std::move(started);
    StepsOf(levelConfig).StartGame(*this);
}

void BingoGameContents::GameOver(int overType) {
    StepsOf(levelConfig).GameOver(*this, overType);
}

void BingoGameContents::Close() {
    StepsOf(levelConfig).Close(*this);
}

}  // namespace velmor
