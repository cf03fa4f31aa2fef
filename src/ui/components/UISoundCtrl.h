#pragma once

#include "platform/scene/Node.h"

namespace velmor {

/// Gives the buttons and toggles below it their click, and a screen its opening, closing and background sounds.
/// It wires them once, so controls that are added later stay silent.
class UISoundCtrl : public Component {
public:
    TEMPLATE_FIELDS(Component, exceptObjs, backgroundSound, isAutoPlayBackGroundSound, isAutoStopBackGroundSound,
                    buttonSound, toggleSound, toggleIsOnlyOn, isAutoInit, delayInit, openSound, closeSound,
                    playOpenSound, playCloseSound)

    /// Wires a subtree, less the exceptions and the parts that have a controller of their own.
    void Init(const Ref<Node>& go);
    bool CheckIsExceptObj(const Ref<Node>& chil) const;

    void OnClickButton() { PlaySound(buttonSound); }
    void OnToggleValueChange(bool isOn);
    void PlayCloseSound(Ref<Node>) { PlaySound(closeSound); }
    void AutoPlayerBackground();
    void AutoStopBackGround();
    /// `name` is a file in the game's sound folder.
    static void PlaySound(const std::string& name, bool isLoop = false, bool isStop = false);

    std::vector<Ref<Node>> exceptObjs;
    std::string backgroundSound = "bg_";
    bool isAutoPlayBackGroundSound = false;
    bool isAutoStopBackGroundSound = false;
    std::string buttonSound = "click";
    std::string toggleSound = "click";
    bool toggleIsOnlyOn = true;
    bool isAutoInit = true;
    float delayInit = 0.3f;
    std::string openSound = "menu_open";
    std::string closeSound = "menu_close";
    bool playOpenSound = false;
    bool playCloseSound = false;

protected:
    void OnStart() override;
    void OnDestroy() override { AutoStopBackGround(); }
};

}  // namespace velmor
