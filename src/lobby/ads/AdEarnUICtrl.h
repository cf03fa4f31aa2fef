#pragma once

#include "lobby/ads/VideoPoll.h"
#include "platform/scene/ViewBinding.h"
#include "platform/widgets/Button.h"

namespace velmor {

class AdEarnUICtrl_Base : public View {
protected:
    virtual void OnWatchClick() {}
    virtual void OnCloseClick() {}

    Child<Node> _content{this, "Content"};
    Child<Node> _appList{this, "Content/InstallApp/AppList"};
    Child<Node> _noInstall{this, "Content/InstallApp/NoInstall"};
    Child<Node> _loading{this, "Content/Video/Loading"};
    Child<Node> _noVideo{this, "Content/Video/NoVideo"};
    Child<Button> _watch{this, "Content/Video/Watch", &AdEarnUICtrl_Base::OnWatchClick};
    Child<Button> _close{this, "Content/Close", &AdEarnUICtrl_Base::OnCloseClick};
};

/// Two ways to earn without paying: install a promoted app, or watch a video.
class AdEarnUICtrl : public AdEarnUICtrl_Base {
public:
    /// Pays for new installs, and shows the apps that are left.
    void InitUI();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override { _video.Update(); }
    void OnFocusChanged(bool hasFocus) override;
    void OnWatchClick() override;
    void OnCloseClick() override;
    void InitIcons() const;
    void OnClickAppIcon(int index);

    VideoPoll _video;
    bool needCheckAppReward = false;
    bool _closing = false;  // the buttons stay live while the window closes
};

}  // namespace velmor
