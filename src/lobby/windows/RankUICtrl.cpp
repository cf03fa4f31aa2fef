/*
 * Fills the leaderboard window from cached data, one period at a time. Opening the window or
 * tapping a tab runs `InitUI`, which tints the tabs and then renews the list, the player's own
 * rank and the countdown. Data missing from the cache is only marked as awaited, and the window
 * shows an empty list or a hidden label for it. List rows are bound on demand by the scroll view,
 * and each then looks up its player's name and picture through callbacks that may find the row
 * showing someone else.
 */
#include "lobby/windows/RankUICtrl.h"

#include "app/defines/SampleDataKey.h"
#include "app/defines/UITypeDefine.h"
#include "app/player/PlayerData.h"
#include "app/services/PCF.h"
#include "app/services/ProjectExtent.h"
#include "app/services/UserManager.h"
#include "app/shell/QVGameManager.h"
#include "framework/NumberExtention.h"
#include "framework/net/NetworkManager.h"
#include "framework/storage/CacheDataManager.h"
#include "framework/ui/NodeExtention.h"
#include "framework/ui/UIManager.h"
#include "ui/anim/AnimationExtension.h"
#include "ui/tips/TipUIManagerCtrl.h"

namespace velmor {
namespace {

constexpr std::int64_t NoRank = -1;

// An index beyond the last child leaves them all hidden, which `OnRankItemUpdate` uses for ranks
// that have no mark.
void ShowOnlyChild(const Ref<Node>& parent, int shown) {
    NodeExtention::OprationChilds(parent, [shown](int index, Ref<Node> child) { child->SetActive(index == shown); });
}

void TintTab(const Button& tab, bool isShown) {
    tab.GetImage()->SetColor(isShown ? colors::White : colors::Gray);
}

std::string BlankIfZero(int number) {
    return number == 0 ? "" : std::to_string(number);
}

}  // namespace

std::string RankUICtrl::RankingKey(RankType type) {
    return SampleDataKey::RankListCahce + EnumName(type);
}

std::string RankUICtrl::SelfRankKey(RankType type) {
    return SampleDataKey::SefRankInfoCahce + EnumName(type);
}

// More than a day is given in days and hours, anything else in hours and minutes: 90000 seconds
// read "1D, 1H" and 5400 read "1H, 30M".
std::string RankUICtrl::GetRetTime(std::int64_t seconds) {
    const TimeSpan left = TimeSpan::FromSeconds(static_cast<double>(seconds));
    if (left.TotalDays() > 1) return fmt::format("{}D, {}H", left.Days(), BlankIfZero(left.Hours()));
    return fmt::format("{}H, {}M", BlankIfZero(static_cast<int>(left.TotalHours())), BlankIfZero(left.Minutes()));
}

void RankUICtrl::OnCreate() {
    View::OnCreate();
    AnimationExtension::OrderPlay(_content);
}

// `showType` has to change first, because the countdown's answer is compared with it to tell
// whether its tab is still in view.
void RankUICtrl::InitUI(RankType type) {
    showType = type;
    TintTab(*_daily, type == RankType::Daily);
    TintTab(*_weekly, type == RankType::Weekly);
    TintTab(*_monthly, type == RankType::Monthly);
    InitRankBoy(type);
    InitSelfRankType(type);
    InitRestTime(type);
}

// Does nothing when the period's list is already on display. An empty result is recorded as `None`
// instead of the period, so the next visit to the tab looks in the cache again rather than
// stopping at the first check.
void RankUICtrl::InitRankBoy(RankType type) {
    if (_listedType == type) return;
    rankInfo = CacheDataManager::I().GetCacheObj(RankingKey(type), Ranking{}).As<Ranking>();
    _listedType = rankInfo.empty() ? RankType::None : type;
    if (rankInfo.empty()) {
        LoadRankInfo(type);
        _rankBody->ClearnItems();
    } else if (_rankBody->IsInit) {
        _rankBody->ReBuildScrollRect(SizeOf(rankInfo));
    } else {
        _rankBody->Init(SizeOf(rankInfo), {this, &RankUICtrl::OnRankItemUpdate}, _rankItem);
    }
}

void RankUICtrl::LoadRankInfo(RankType type) {
    // The lists come from the game server: with no connection to it nothing can come, so no veil waits for them and
    // the empty list takes taps at once.
    if (!NetworkManager::Connected()) return;
    if (_awaitedRankings.insert(type).second) TipUIManagerCtrl::I()->ShowLoading(true, {}, 10);
}

// A missing rank comes back as -1, which hides the label and marks the rank as awaited. A cached 0
// hides it too but waits for nothing, and a cached 57 is shown.
void RankUICtrl::InitSelfRankType(RankType type) {
    const auto rank = CacheDataManager::I().GetCacheObj(SelfRankKey(type), NoRank).As<std::int64_t>();
    _selfRank->GetNode()->SetActive(rank > 0);
    rank == NoRank ? LoadSelfRank(type) : _selfRank->SetText(NumberExtention::ToMoneyStr(rank));
}

void RankUICtrl::LoadSelfRank(RankType type) {
    if (!PlayerData::r().GameId.empty()) _awaitedSelfRanks.insert(type);
}

// The label is hidden until an answer for the tab in view arrives, so one period's countdown never
// stands under another. The monthly tab returns early and shows none.
void RankUICtrl::InitRestTime(RankType type) {
    _resetTime->GetNode()->SetActive(false);
    if (type == RankType::Monthly) return;
    const auto show = [this, type](QVGameManager::RankInfo round) {
        if (!round || showType != type) return;
        _resetTime->GetNode()->SetActive(true);
        _resetTime->SetText(GetRetTime(round->B));
    };
    QVGameManager::I().GetRankRounderInfo(type, {this, show});
}

// `index` counts from 0, so index 4 is rank 5 with the first background. The name and picture are
// reset before the lookup, or a recycled row would show its previous player until the answer came.
void RankUICtrl::OnRankItemUpdate(Ref<Node> view, int index) {
    const auto row = ProjectExtent::BindItem<RankItem_IC>(
        view, this, [](RankItem_IC& fresh) { fresh.defaultHead = fresh.headPicIcon->GetSprite(); });
    const auto& entry = At(rankInfo, index);
    ShowOnlyChild(row->background, index % 2);
    ShowOnlyChild(row->rankMark, index);
    row->rank->SetText(NumberExtention::ToMoneyStr(index + 1));
    row->bingoCount->SetText(NumberExtention::ToMoneyStr(entry->B));
    row->gameId = entry->A;
    row->name->SetText("");
    row->headPicIcon->SetSprite(row->defaultHead);
    ShowPlayer(row);
}

void RankUICtrl::ShowPlayer(const std::shared_ptr<RankItem_IC>& row) {
    // Holds the row and a copy of the id it had when asked. Once the row is reused for another
    // player the ids differ, and the late answer is dropped.
    const auto stillShown = [row, gameId = row->gameId] { return row->name && row->gameId == gameId; };
    const auto showHead = [row, stillShown](SpritePtr picture) {
        if (picture && stillShown()) row->headPicIcon->SetSprite(picture);
    };
    UserManager::I().BaseInfo(row->gameId, [row, stillShown, showHead](const UserBaseInfo& player) {
        if (!stillShown()) return;
        row->name->SetText(player.Name);
        // The picture is a second wait after the name, so `showHead` checks the row once more.
        PCF::LoadHeadPic(showHead, player.HeadPic);
    });
}

void RankUICtrl::OnCloseButtonClick() {
    UIManager::I().CloseWindow(UITypeDefine::RankUI, _content);
}

}  // namespace velmor
