/*
 * Binds the nodes of the level map's template to typed members by path, and routes button clicks
 * to virtual methods with empty bodies. A derived screen overrides the handlers it needs. The
 * paths must match the node names letter for letter, "Contaner" included.
 */
#pragma once

#include "platform/anim/ClipPlayer.h"
#include "platform/scene/ViewBinding.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Text.h"

namespace velmor {

/// The children of the level map's template.
class LevelMapUICtrl_Base : public View {
protected:
    // Paths here start at the room's own node, not at the map. The tip text lies under LockObj, so
    // hiding the lock hides the text with it.
    struct LevelItem_IC : ViewBinding {
        Child<Node> self{this, ""};
        Child<Node> lockObj{this, "LockObj"};
        Child<Text> unLockTip{this, "LockObj/UnLockTip"};
    };

    struct UnlockTip_IC : ViewBinding {
        void InitUIEvent(LevelMapUICtrl_Base* map) {
            play->onClick.Add({map, &LevelMapUICtrl_Base::OnUnlockTip_IC_Play_Click});
            close->onClick.Add({map, &LevelMapUICtrl_Base::OnUnlockTip_IC_Close_Click});
        }

        Child<Node> self{this, ""};
        // This clip is played forwards to open the tip and in reverse to close it.
        Child<ClipPlayer> content{this, "Content"};
        Child<Text> title{this, "Content/Title"};
        Child<Text> tipText{this, "Content/TipText"};
        Child<Button> play{this, "Content/Play"};
        Child<Button> close{this, "Content/Close"};
    };

    virtual void OnAdEarnClick() {}
    virtual void OnUnlockTip_IC_Play_Click() {}
    virtual void OnUnlockTip_IC_Close_Click() {}

    Child<Node> _content{this, "Content"};
    Child<ScrollView> _levelPageList{this, "Content/LevelPageList"};
    Child<Node> _levelItems{this, "Content/LevelPageList/Viewport/Contaner/LevelItems"};
    Child<Node> _levelItem{this, "Content/LevelPageList/LevelItem"};
    Child<Text> _time{this, "Content/Bottom/Collect/Time"};
    // The handler is a pointer to a virtual method, so a click reaches the derived class's
    // override.
    Child<Button> _adEarn{this, "Content/Bottom/AdEarn", &LevelMapUICtrl_Base::OnAdEarnClick};
    Child<Node> _unlockTip{this, "Content/UnlockTip"};
};

}  // namespace velmor
