/*
 * Declares the profile window in two layers. The base binds the scene's nodes by path and sends
 * the close button to an empty virtual handler; ProfileUICtrl overrides it and adds the behaviour.
 * The path strings must match the scene, so a renamed node needs the same change here.
 */
#pragma once

#include "platform/anim/ClipPlayer.h"
#include "platform/scene/ViewBinding.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ScrollView.h"

namespace velmor {

class BingoVelmorProfileUICtrl_Base : public View {
protected:
    // These paths start at the node given to BindChildren, which is _avatars, not at the window.
    struct Avatars_IC : ViewBinding {
        Child<ScrollView> headPicList{this, "HeadPicList"};
        // The pattern that AddHeadPicItem copies for each picture.
        Child<Node> headPicItem{this, "HeadPicItem"};
        Child<Button> changeHeadPic{this, "ChangeHeadPic"};
    };

    struct HeadPicItem_IC : ViewBinding {
        Child<Image> icon{this, "Icon"};
        Child<Node> select{this, "Select"};
    };

    virtual void OnCloseClick() {}
    // No child names this handler; OnCreate adds it once avaterIc is bound.
    virtual void OnAvatars_IC_ChangeHeadPic_Click() {}

    Child<ClipPlayer> _content{this, "Content"};
    Child<Node> _avatars{this, "Content/Avatars"};
    Child<Node> _achievements{this, "Content/Achievements"};
    Child<Node> _achievementsInfos{this, "Content/Achievements/AchievementsInfos"};
    Child<Button> _close{this, "Content/Close", &BingoVelmorProfileUICtrl_Base::OnCloseClick};
    Child<Node> _menus{this, "Content/Menus"};
};

/// Lets the player pick a head picture or add a photo as one, and shows four statistics. Photos stay on the device.
class ProfileUICtrl : public BingoVelmorProfileUICtrl_Base {
private:
    // Compared with the index of a tab, so the order must match the children of Content/Menus.
    enum Page { Avatars, Achievements };

    void OnCreate() override;
    void OnStart() override;
    void OnCloseClick() override;
    void OnAvatars_IC_ChangeHeadPic_Click() override;

    void InitAvaterList();
    void AddHeadPicItem(const std::string& path);
    void OnPlayerSelectHeadPic(const std::string& path);
    void MarkSelectedHeadPic();
    void InitInfoItems();
    void InitMenu();
    void UpdateUIBySelect();

    Avatars_IC avaterIc;
    int nowShowIndex = Avatars;
};

}  // namespace velmor
