/*
 * Shows a scrolling list of other games, where a click on an icon opens that game's store link.
 * The icons are cloned from the list's first child, and the position of a link in the array ties
 * together its picture and its click.
 */
#include "app/shell/popups/MoreGameUICtrl.h"

#include "app/defines/UITypeDefine.h"
#include "app/services/PCF.h"
#include "framework/SchudleManger.h"
#include "framework/Setting.h"
#include "framework/res/ResourceManager.h"
#include "framework/ui/UIManager.h"
#include "platform/device/Device.h"
#include "ui/anim/AnimationExtension.h"

namespace velmor {
namespace {

constexpr const char* IconPath = "CommonAssets/Sprite/MoreGame/";

std::string Link(const std::string& game) {
    return "amzn://apps/android?p=example.velmor." + game + "&s=" + game;
}

}  // namespace

std::array<std::string, 8> MoreGameUICtrl::iconMarketPaths =
    Default<iconMarketPaths>({Link("solitaire"), Link("slots"), Link("jigsaw"), Link("words"), Link("dice"),
                              Link("mahjong"), Link("pool"), Link("sweets")});

void MoreGameUICtrl::OnStart() {
    InitUI();
    _iconList->SetActive(false);
    AnimationExtension::OrderPlay(_content);
    const auto showIcons = [this] {
        // The list stays hidden for the first 0.4 seconds, while the window's opening animation
        // plays, and then appears scrolled to its start.
        _iconList->SetActive(true);
        _scroll->content->SetLocalPosition({});
    };
    SchudleManger::I().Schudle({this, showIcons}, 0.4f);
}

void MoreGameUICtrl::InitUI() {
    const Ref<Node> original = _iconList->Child(0);
    for (int i = 0; i < SizeOf(iconMarketPaths); ++i) {
        const Ref<Node> icon = PCF::CreateObj(original, _iconList)->Child(0);
        // Pictures are numbered from 1 and links from 0, so link 0 gets picture "1" and link 7
        // picture "8"; reordering the links means renumbering the pictures.
        icon->Get<Image>()->SetSprite(ResourceManager::I().LoadAsset<Sprite>(IconPath, std::to_string(i + 1)));
        icon->Get<Image>()->SetNativeSize();
        icon->Get<Button>()->onClick.Add({this, [this, i] { OnClickIcon(i); }});
    }
    original->SetActive(false);
}

void MoreGameUICtrl::OnClickIcon(int index) {
    Device::OpenUrl(At(iconMarketPaths, index));
}

void MoreGameUICtrl::CloseUI() {
    UIManager::I().CloseWindow(UITypeDefine::MoreGameUI, _content);
}

}  // namespace velmor
