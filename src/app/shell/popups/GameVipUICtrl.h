/*
 * Splits the VIP window into a base that binds the template's nodes and events, and a class that
 * fills them. The base looks up its children by path and routes the close button and the slider to
 * virtual methods, which the derived class overrides as it needs.
 */
#pragma once

#include "platform/anim/ClipPlayer.h"
#include "platform/scene/ViewBinding.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"

namespace velmor {

// A declaration is enough here, as the header only holds a shared pointer to it.
struct GameVipConfig;

class GameVipUICtrl_Base : public View {
protected:
    // An override must call this one first, or the slider's event stays unconnected.
    void OnCreate() override {
        View::OnCreate();
        _levelProgress->onValueChanged.Add({this, &GameVipUICtrl_Base::OnLevelProgressValueChanged});
    }

    virtual void OnCloseClick() {}
    virtual void OnLevelProgressValueChanged(float) {}

    // The paths must match the node names in the window's template, so renaming a node there means
    // changing it here.
    Child<ClipPlayer> _content{this, "Content"};
    Child<Button> _close{this, "Content/Close", &GameVipUICtrl_Base::OnCloseClick};
    Child<Node> _topLevel{this, "Content/TopLevel"};
    Child<Image> _topLevelIcon{this, "Content/TopLevel/TopLevelIcon"};
    Child<Image> _topLevelText{this, "Content/TopLevel/TopLevelText"};
    Child<Node> _noTopObj{this, "Content/NoTopObj"};
    Child<Slider> _levelProgress{this, "Content/NoTopObj/LevelProgress"};
    Child<Text> _progressText{this, "Content/NoTopObj/LevelProgress/ProgressText"};
    Child<Image> _nowLevelIcon{this, "Content/NoTopObj/NowLevel/NowLevelIcon"};
    Child<Image> _nowLevelText{this, "Content/NoTopObj/NowLevel/NowLevelText"};
    Child<Image> _nextLevelIcon{this, "Content/NoTopObj/NextLevel/NextLevelIcon"};
    Child<Image> _nextLevelText{this, "Content/NoTopObj/NextLevel/NextLevelText"};
};

/// Shows the player's VIP level and the way to the next.
class GameVipUICtrl : public GameVipUICtrl_Base {
public:
    /// Null at the top.
    std::shared_ptr<const GameVipConfig> nextLevelConfig;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnCloseClick() override;
};

}  // namespace velmor
