/*
 * Ties nodes of a template to typed members by path and routes button clicks to virtual handlers.
 * The nested bindings each describe one part of the template, and those with buttons have an
 * InitUIEvent that connects them to the view passed in. A derived class reacts by overriding the
 * handlers. The paths must match the node names in the template, so a rename there needs the same
 * change here.
 */
#pragma once

#include "platform/anim/ClipPlayer.h"
#include "platform/scene/ViewBinding.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"

namespace velmor {

/// The children of the tip layer's template.
class TipManagerUICtrl_Base : public View {
protected:
    // Being nested, it may name the view's protected handlers, which code outside the class could
    // not.
    struct ErrorTip_IC : ViewBinding {
        void InitUIEvent(TipManagerUICtrl_Base* ui) {
            // A pointer to a virtual method still calls the override of the object's actual class,
            // so registering the base's handler is enough. The buttons must be bound before this
            // runs, as each one is dereferenced.
            yes->onClick.Add({ui, &TipManagerUICtrl_Base::OnErrorTip_IC_Yes_Click});
            no->onClick.Add({ui, &TipManagerUICtrl_Base::OnErrorTip_IC_No_Click});
            oK->onClick.Add({ui, &TipManagerUICtrl_Base::OnErrorTip_IC_OK_Click});
            close->onClick.Add({ui, &TipManagerUICtrl_Base::OnErrorTip_IC_Close_Click});
        }

        Child<Node> self{this, ""};
        // Paths start at the tip's own node, so they leave out its name, unlike those of the
        // view's members further down.
        Child<ClipPlayer> content{this, "Content"};
        Child<Text> title{this, "Content/Title"};
        Child<Text> tipInfo{this, "Content/TipInfo"};
        Child<Button> yes{this, "Content/Buttons/Yes"};
        Child<Button> no{this, "Content/Buttons/No"};
        Child<Button> oK{this, "Content/Buttons/OK"};
        Child<Button> close{this, "Content/Close"};
    };

    // Has no buttons, and so no InitUIEvent.
    struct HandTip_IC : ViewBinding {
        Child<Node> self{this, ""};
        Child<Node> hand{this, "Hand"};
        Child<Node> srcPos{this, "SrcPos"};
    };

    struct RewadTip_IC : ViewBinding {
        void InitUIEvent(TipManagerUICtrl_Base* ui) {
            // These clicks have handlers apart from the error tip's, so closing one kind of tip
            // can be treated differently from closing the other.
            ok->onClick.Add({ui, &TipManagerUICtrl_Base::OnRewadTip_IC_Ok_Click});
            close->onClick.Add({ui, &TipManagerUICtrl_Base::OnRewadTip_IC_Close_Click});
        }

        Child<Node> self{this, ""};
        Child<ClipPlayer> content{this, "Content"};
        Child<Text> title{this, "Content/Title"};
        Child<Text> tipText{this, "Content/TipText"};
        Child<Text> hourlBouns{this, "Content/HourlBouns"};
        Child<Node> toolItem{this, "Content/ToolItem"};
        Child<Node> toolItems{this, "Content/ToolItems"};
        Child<Button> ok{this, "Content/Ok"};
        Child<Button> close{this, "Content/Close"};
    };

    // Describes a single item, so showing several takes one binding for each.
    struct ToolItem_IC : ViewBinding {
        Child<Node> self{this, ""};
        Child<Image> icon{this, "Icon"};
        Child<Text> value{this, "Value"};
    };

    // Empty rather than pure virtual, so a derived class overrides only the clicks it cares about
    // and the others do nothing.
    virtual void OnErrorTip_IC_Yes_Click() {}
    virtual void OnErrorTip_IC_No_Click() {}
    virtual void OnErrorTip_IC_OK_Click() {}
    virtual void OnErrorTip_IC_Close_Click() {}
    virtual void OnRewadTip_IC_Ok_Click() {}
    virtual void OnRewadTip_IC_Close_Click() {}

    // These paths start at the view's node and reach its direct children.
    Child<Node> _uITopContaner{this, "UITopContaner"};
    Child<Node> _waitTip{this, "WaitTip"};
    Child<Node> _loading{this, "Loading"};
    Child<Node> _mulitpFlyObjs{this, "MulitpFlyObjs"};
    Child<Node> _flyTipText{this, "FlyTipText"};
    Child<Node> _flyIconText{this, "FlyIconText"};
    Child<Node> _errorTip{this, "ErrorTip"};
    Child<Node> _handTip{this, "HandTip"};
    Child<Node> _rewadTip{this, "RewadTip"};
    Child<Node> _tempObj{this, "TempObj"};
    Child<ClipPlayer> _cloudEffect{this, "CloudEffect"};
    Child<Node> _maxTopContaner{this, "MaxTopContaner"};
};

}  // namespace velmor
