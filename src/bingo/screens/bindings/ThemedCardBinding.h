#pragma once

#include "bingo/screens/SpecialBingoPanelCtrl.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"

namespace velmor {

/// Base of the bindings of themed cards. Every card binds `_grid`, `_girdItem` and `_tempContaner` already.
class ThemedCardBinding : public SpecialBingoPanelCtrl {
public:
    /// Base of the bindings that a room makes over one child of its card.
    struct ItemChildren : ViewBinding {
        Ref<Node> self;

    protected:
        /// For the derived constructor, by when the children have been declared.
        void Bind(const Ref<Node>& transform) {
            self = transform;
            BindChildren(*transform);
        }
    };

protected:
    void FindObjs() { BindChildren(OwnNode()); }
    /// None of these cards has a button of its own.
    void InitUIEvent() {}
};

}  // namespace velmor
