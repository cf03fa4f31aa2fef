/*
 * Drives the profile window and its two pages, head pictures and statistics. The chosen picture is
 * a path in PlayerData and the added photos are paths in PlayerGOD; the list is built from these,
 * and each item carries its own path as attached data. A tap on an item changes the choice and
 * moves the mark, while a new photo also changes the stored list and so rebuilds all items.
 */
#include "lobby/windows/ProfileUICtrl.h"

#include "app/defines/ProjectMessage.h"
#include "app/defines/UITypeDefine.h"
#include "app/player/PlayerData.h"
#include "app/player/PlayerGD.h"
#include "app/player/PlayerGOD.h"
#include "app/services/PCF.h"
#include "app/services/ProjectExtent.h"
#include "framework/MessageManger.h"
#include "framework/NumberExtention.h"
#include "framework/ui/NodeExtention.h"
#include "framework/ui/UIManager.h"
#include "platform/widgets/Text.h"
#include "ui/anim/AnimationExtension.h"

namespace velmor {
namespace {

constexpr char DefaultHeadPic[] = "01";
constexpr int MaxPhotos = 9;
constexpr std::array months{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

void SetHeadPic(const std::string& path) {
    // Stored before the message goes out, so a listener that reads PlayerData finds the new
    // picture.
    PlayerData::w().HeadPic = path;
    MessageManger::SendMessage(ProjectMessage::HeadPicChange);
}

void KeepPhoto(const std::string& path) {
    std::vector<std::string>& photos = PlayerGOD::w().UploadHeadPics;
    photos.push_back(path);
    // A tenth photo pushes out the oldest. The dropped one cannot remain the chosen picture,
    // because the caller selects the new photo next.
    if (SizeOf(photos) > MaxPhotos) photos.erase(photos.begin());
}

std::string DateText(DateTime date) {
    // Months count from 1 and the table from 0: month 3 reads index 2, "Mar".
    return fmt::format("{} {},{}", At(months, date.Month() - 1), date.Day(), date.Year());
}

}  // namespace

void ProfileUICtrl::OnCreate() {
    View::OnCreate();
    AnimationExtension::OrderPlay(_content);
    // The children must be bound before the button among them can take its handler.
    avaterIc.BindChildren(*_avatars);
    avaterIc.changeHeadPic->onClick.Add({this, &ProfileUICtrl::OnAvatars_IC_ChangeHeadPic_Click});
}

void ProfileUICtrl::OnStart() {
    InitAvaterList();
    InitInfoItems();
    InitMenu();
}

void ProfileUICtrl::InitAvaterList() {
    NodeExtention::DestroyChilds(avaterIc.headPicList->content);
    // The default picture comes first, so there is something to choose even with no photos.
    AddHeadPicItem(DefaultHeadPic);
    for (const std::string& photo : PlayerGOD::r().UploadHeadPics) AddHeadPicItem(photo);
    MarkSelectedHeadPic();
}

void ProfileUICtrl::AddHeadPicItem(const std::string& path) {
    const Ref<Node> item = PCF::CreateObj(avaterIc.headPicItem, avaterIc.headPicList->content);
    // MarkSelectedHeadPic reads the path back under the same key.
    AttachDataExtention::AddDataA(item, this, path);
    item->Get<Button>()->onClick.Add({this, [this, path] { OnPlayerSelectHeadPic(path); }});

    const Ref<Image> icon = ProjectExtent::BindItem<HeadPicItem_IC>(item, this)->icon;
    // The picture may arrive after a rebuild has removed the item, or may be null, so both are
    // tested.
    const auto show = [icon](SpritePtr picture) {
        if (icon && picture) icon->SetSprite(picture);
    };
    PCF::LoadHeadPic(show, path);
}

void ProfileUICtrl::OnPlayerSelectHeadPic(const std::string& path) {
    // Choosing the current picture again writes nothing and sends no message.
    if (PlayerData::r().HeadPic == path) return;
    SetHeadPic(path);
    MarkSelectedHeadPic();
}

void ProfileUICtrl::MarkSelectedHeadPic() {
    for (const Ref<Node>& item : avaterIc.headPicList->content->Children()) {
        // Paths are compared, not positions, so the mark survives a rebuild. If no item has the
        // stored path, none is marked.
        const bool selected = AttachDataExtention::GetDataA<std::string>(item, this) == PlayerData::r().HeadPic;
        ProjectExtent::BindItem<HeadPicItem_IC>(item, this)->select->SetActive(selected);
    }
}

void ProfileUICtrl::OnAvatars_IC_ChangeHeadPic_Click() {
    // The photo is kept even if the window has closed by the time it arrives.
    PCF::LocalCoustomHeadPic([window = Ref<ProfileUICtrl>(this)](bool ok, const std::string& path) {
        if (!ok) return;
        // Both stores are written before the list is rebuilt, so that the new photo is in it and
        // marked.
        KeepPhoto(path);
        SetHeadPic(path);
        if (window) window->InitAvaterList();
    });
}

void ProfileUICtrl::InitInfoItems() {
    const PlayerGD& player = PlayerGD::r();
    // Values meet rows by position, so the rows in the scene must follow this order.
    const std::array values{NumberExtention::ToKMBStr(player.TotalBingoCount),
                            NumberExtention::ToKMBStr(PlayerGOD::r().PlayBingoTimes),
                            NumberExtention::ToKMBStr(player.HouriBounsCount), DateText(player.InstallTime)};
    NodeExtention::OprationChilds(_achievementsInfos, [&](int index, Ref<Node> row) {
        // Inactive texts are included because the statistics page may be hidden when it is filled.
        row->GetBelow<Text>(Inactive::Include)->SetText(At(values, index));
    });
}

void ProfileUICtrl::InitMenu() {
    NodeExtention::OprationChilds(_menus, [this](int index, Ref<Node> tab) {
        const auto select = [this, index] {
            nowShowIndex = index;
            UpdateUIBySelect();
        };
        tab->Get<Button>()->onClick.Add({this, select});
    });
    // Brings pages and tabs in line with the starting index before any tap.
    UpdateUIBySelect();
}

void ProfileUICtrl::UpdateUIBySelect() {
    _avatars->SetActive(nowShowIndex == Avatars);
    _achievements->SetActive(nowShowIndex == Achievements);
    NodeExtention::OprationChilds(
        _menus, [this](int index, Ref<Node> tab) { tab->Get<Image>()->SetEnabled(index == nowShowIndex); });
}

void ProfileUICtrl::OnCloseClick() {
    UIManager::I().CloseWindow(UITypeDefine::ProfileUI, _content);
}

}  // namespace velmor
