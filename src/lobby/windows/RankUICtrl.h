/*
 * Declares the leaderboard window as a base that binds widgets to node paths and a derived class
 * that holds the state and the logic. The opening of the window and the three tabs all lead to
 * `InitUI`, differing only in the period they pass. The period in view and the period whose list
 * is loaded are kept apart, since a tab can be open while its list is still missing.
 */
#pragma once

#include <set>

#include "app/defines/ClientServerCodes.h"
#include "framework/ui/DynamicScrollRect.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/scene/ViewBinding.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "shared/collections/CTuple.h"

namespace velmor {

class RankUICtrl_Base : public View {
protected:
    struct RankItem_IC : ViewBinding {
        Child<Node> background{this, "Background"};
        Child<Node> rankMark{this, "RankMark"};
        Child<Text> rank{this, "Rank"};
        Child<Text> name{this, "Name"};
        Child<Image> headPicIcon{this, "HeadPicBox/HeadPicIcon"};
        Child<Text> bingoCount{this, "BingoCount"};

        /// Whom the row shows now; rows are recycled while answers are on their way.
        std::string gameId;
        // The picture that the row had when first bound. It is put back at each reuse, so a player
        // without a picture does not inherit the last one's.
        SpritePtr defaultHead;
    };

    virtual void OnDailyClick() {}
    virtual void OnWeeklyClick() {}
    virtual void OnMonthlyClick() {}
    virtual void OnCloseButtonClick() {}

    Child<ClipPlayer> _content{this, "Content"};
    Child<Button> _daily{this, "Content/Menus/Daily", &RankUICtrl_Base::OnDailyClick};
    Child<Button> _weekly{this, "Content/Menus/Weekly", &RankUICtrl_Base::OnWeeklyClick};
    Child<Button> _monthly{this, "Content/Menus/Monthly", &RankUICtrl_Base::OnMonthlyClick};
    Child<DynamicScrollRect> _rankBody{this, "Content/RankBody"};
    Child<Node> _rankItem{this, "Content/RankBody/Viewport/RankItem"};
    Child<Node> _rankBodyList{this, "Content/RankBody/Viewport/RankBodyList"};
    Child<Text> _selfRank{this, "Content/SelfRank"};
    Child<Text> _resetTime{this, "Content/ResetTime"};
    Child<Button> _closeButton{this, "Content/CloseButton", &RankUICtrl_Base::OnCloseButtonClick};
};

/// The daily, weekly and monthly leaderboards. It shows what the caches hold, and requests nothing itself.
class RankUICtrl : public RankUICtrl_Base {
public:
    /// Game ids and bingo counts, best first.
    using Ranking = std::vector<CTuple<std::string, std::int64_t>>;

    /// Where `CacheDataManager` holds a period's `Ranking`, and the player's own rank as a 64-bit number.
    static std::string RankingKey(RankType type);
    // These keys are public so that the code filling the cache can build the same ones; a value
    // stored under any other key is not found here.
    static std::string SelfRankKey(RankType type);
    static std::string GetRetTime(std::int64_t seconds);

private:
    void OnCreate() override;
    void OnStart() override { InitUI(RankType::Daily); }
    void OnDailyClick() override { InitUI(RankType::Daily); }
    void OnWeeklyClick() override { InitUI(RankType::Weekly); }
    void OnMonthlyClick() override { InitUI(RankType::Monthly); }
    void OnCloseButtonClick() override;

    void InitUI(RankType type);
    void InitRankBoy(RankType type);
    void LoadRankInfo(RankType type);
    void InitSelfRankType(RankType type);
    void LoadSelfRank(RankType type);
    void InitRestTime(RankType type);
    void OnRankItemUpdate(Ref<Node> view, int index);
    // Static, with the row passed as a shared pointer, so pending answers hold on to the row's
    // binding and not to the window.
    static void ShowPlayer(const std::shared_ptr<RankItem_IC>& row);

    // The period of the tab in view, set even when its list is empty.
    RankType showType = RankType::None;
    // Backs the rows of the scroll view, which are read from it by index; its size and the view's
    // row count have to change together.
    Ranking rankInfo;
    // The period that `rankInfo` belongs to, or `None` while that list is empty.
    RankType _listedType = RankType::None;
    // Periods that have already raised the loading veil; a second visit to a tab that is still
    // empty raises no other.
    std::set<RankType> _awaitedRankings;
    std::set<RankType> _awaitedSelfRanks;
};

}  // namespace velmor
