/*
 * Chooses the engine class for a room from its `LevelType`, passing the level's number for a round
 * and no id for the rules screen.
 */
#include "bingo/engine/RoundEngines.h"

#include "bingo/engine/QVPCD.h"
#include "bingo/engine/RuleEngine.h"

namespace velmor {

std::shared_ptr<ClassicBingoEngine> CreateRoundEngine(const LevelConfigPtr& level) {
    // The room checks test for null themselves, so `level` can be dereferenced here, and a null
    // level falls through to the null result.
    if (QVPCD::IsClassic(level)) return BingoEngine::Create<ClassicBingoEngine>(level->Level);
    if (QVPCD::IsClassicSpecial(level)) return BingoEngine::Create<ClassicSpecialEngine>(level->Level);
    if (QVPCD::IsSpecial(level)) return BingoEngine::Create<SpecialBingoEngine>(level->Level);
    return nullptr;
}

std::shared_ptr<ClassicBingoEngine> CreateRuleEngine(const LevelConfigPtr& level) {
    if (QVPCD::IsClassic(level)) return BingoEngine::Create<ClassicBingoEngine>();
    if (QVPCD::IsClassicSpecial(level)) return BingoEngine::Create<ClassicSpecialRuleEngine>();
    if (QVPCD::IsSpecial(level)) return BingoEngine::Create<SpecialBingoRuleEngine>();
    return nullptr;
}

}  // namespace velmor
