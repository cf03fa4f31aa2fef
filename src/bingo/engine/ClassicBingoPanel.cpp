/*
 * Hands each step of preparing a card to the plan of the room being played, which is looked up by
 * name at every call, so the card keeps no plan of its own.
 */
#include "bingo/engine/ClassicBingoPanel.h"

#include "bingo/engine/ClassicBingoEngine.h"
#include "bingo/engine/rooms/RoomSteps.h"

namespace velmor {
namespace {

const RoomPlan& Plan() {
    return RoomPlan::Of(ClassicBingoEngine::RoomName());
}

}  // namespace

Ref<ClassicBingoEngine> ClassicBingoPanel::QVEngine() const {
    return Engine.As<ClassicBingoEngine>();
}

void ClassicBingoPanel::InitStart() {
    Plan().InitStart(*this);
}

void ClassicBingoPanel::CreateNumberPre() {
    // A target of zero or less takes the plan without a bingo.
    TargetBingoCount > 0 ? PreHaveBingoCreateNumbers() : PreNoBingoCreateNumbers();
}

void ClassicBingoPanel::PreHaveBingoCreateNumbers() {
    Plan().HasBingo(*this);
}

void ClassicBingoPanel::PreNoBingoCreateNumbers() {
    Plan().NoBingo(*this);
}

void ClassicBingoPanel::InitFinish() {
    Plan().InitFinish(*this);
}

}  // namespace velmor
