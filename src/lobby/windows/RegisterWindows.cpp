/*
 * Registers the lobby's window classes with `ComponentType` in one call. They are template
 * arguments, so a further window needs its header included here and its name added to the list.
 */
#include "lobby/windows/RegisterWindows.h"

#include "lobby/windows/DailyBounsUICtrl.h"
#include "lobby/windows/FreeBounsCtrl.h"
#include "lobby/windows/GapHintUI.h"
#include "lobby/windows/ProfileUICtrl.h"
#include "lobby/windows/QuestFinihTipUICtrl.h"
#include "lobby/windows/QuestUICtrl.h"
#include "lobby/windows/RankUICtrl.h"
#include "lobby/windows/WelcomeUICtrl.h"

namespace velmor {

void RegisterWindows() {
    ComponentType::Register<ProfileUICtrl, FreeBounsCtrl, DailyBounsUICtrl, QuestUICtrl, QuestFinihTipUICtrl,
                            RankUICtrl, WelcomeUICtrl, GapHintUI>();
}

}  // namespace velmor
