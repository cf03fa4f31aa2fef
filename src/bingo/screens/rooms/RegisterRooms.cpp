/*
 * Enters the room views, the reels and an animation trigger in the `ComponentType` registry. A new
 * component of this kind needs its include and a place in one of the two lists.
 */
#include "bingo/screens/rooms/RegisterRooms.h"

#include "bingo/screens/AnimationEventTriger.h"
#include "bingo/screens/rooms/BingoSlotsPanelCtrl.h"
#include "bingo/screens/rooms/DiamonPointPanelCtrl.h"
#include "bingo/screens/rooms/KillDragonPanelCtrl.h"
#include "bingo/screens/rooms/KingSolomonPanelCtrl.h"
#include "bingo/screens/rooms/MagicWorldPanelCtrl.h"
#include "bingo/screens/rooms/MapleLeafPanelCtrl.h"
#include "bingo/screens/rooms/MayaCivilizationPanelCtrl.h"
#include "bingo/screens/rooms/MermaidPanelCtrl.h"
#include "bingo/screens/rooms/SlotsDropSpinner.h"
#include "bingo/screens/rooms/WallStreetPanelCtrl.h"

namespace velmor {

void RegisterRooms() {
    ComponentType::Register<BingoSlotsPanelCtrl, DiamonPointPanelCtrl, KillDragonPanelCtrl, KingSolomonPanelCtrl,
                            MagicWorldPanelCtrl, MapleLeafPanelCtrl, MayaCivilizationPanelCtrl, MermaidPanelCtrl,
                            WallStreetPanelCtrl>();
    // The three reels derive from one another, yet each is listed as a type of its own.
    ComponentType::Register<LoopScrollReel, SlotReelSpinner, SlotsDropSpinner, AnimationEventTriger>();
}

}  // namespace velmor
