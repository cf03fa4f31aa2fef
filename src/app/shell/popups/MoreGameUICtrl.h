#pragma once

#include "platform/anim/ClipPlayer.h"
#include "platform/scene/ViewBinding.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ScrollView.h"

namespace velmor {

/// Shows the icons of eight other games, each leading to its store page.
class MoreGameUICtrl : public View {
public:
    struct IconTmep {
        IconTmep(std::string iconPath, std::string marketPath)
            : marketPath(std::move(marketPath)), iconPath(std::move(iconPath)) {}

        std::string marketPath;
        std::string iconPackageName;
        std::string iconPath;
    };

    /// In the order of the icons.
    static std::array<std::string, 8> iconMarketPaths;

private:
    void OnStart() override;
    void InitUI();
    void OnClickIcon(int index);
    void CloseUI();

    Child<ClipPlayer> _content{this, "Content"};
    Child<ScrollView> _scroll{this, "Content/IconList"};
    Child<Node> _iconList{this, "Content/IconList/Viewport/Content"};
    Child<Button> _close{this, "Content/Close", &MoreGameUICtrl::CloseUI};
    std::vector<IconTmep> _allIcons;
};

}  // namespace velmor
