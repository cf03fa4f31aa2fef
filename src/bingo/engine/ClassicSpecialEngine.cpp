/*
 * Adds the room's rule to classic play: the rule acts before the classic set-up in `Init`, but
 * after the classic step on each daub.
 */
#include "bingo/engine/ClassicSpecialEngine.h"

#include "bingo/engine/rooms/RoomSteps.h"

namespace velmor {
namespace {

const RoomRule& Rule() {
    return RoomRule::OfClassicRoom(ClassicBingoEngine::RoomName());
}

}  // namespace

void ClassicSpecialEngine::Init(int panelCount) {
    Rule().Init(*this, panelCount);
    ClassicBingoEngine::Init(panelCount);
}

void ClassicSpecialEngine::InitNodeSelectParmBingoInfo(NodeSelectResult& result) {
    // Must run first, so that the rule receives a result the classic check has already handled.
    ClassicBingoEngine::InitNodeSelectParmBingoInfo(result);
    Rule().CheckBingo(*this, result);
}

void ClassicSpecialEngine::NodeSelectOtherSpecilOpration(NodeSelectResult& result) {
    ClassicBingoEngine::NodeSelectOtherSpecilOpration(result);
    Rule().OtherOpration(*this, result);
}

}  // namespace velmor
