/*
 * Looks after matters that outlive a single screen. Once started, it is subscribed to the game's
 * messages, and its handler table decides which method each message reaches: three of the four
 * handlers report the player's wealth, and the fourth rebuilds the level map after an account
 * change. Every update compares the clock with the last day seen, and a new day resets `BGCD`
 * before the change is announced. The gift and the leaderboard rounds are handled when other code
 * asks.
 */
#include "app/shell/QVGameManager.h"

#include "app/defines/ProjectMessage.h"
#include "app/defines/UITypeDefine.h"
#include "app/player/BGCD.h"
#include "app/player/PDM.h"
#include "app/player/PlayerData.h"
#include "app/player/PlayerGD.h"
#include "app/services/AnalyseDefine.h"
#include "app/services/SDKManager.h"
#include "bingo/engine/QVPCD.h"
#include "framework/AttachDataExtention.h"
#include "framework/MessageManger.h"
#include "framework/SchudleManger.h"
#include "framework/storage/CanSaveEventManager.h"
#include "framework/ui/UIManager.h"
#include "lobby/QVTopBarCtrl.h"
#include "shared/time/TimeHelper.h"
#include "ui/tips/TipUIManagerCtrl.h"

namespace velmor {

HandlerTable<QVGameManager> QVGameManager::Handlers() {
    using M = ProjectMessage;
    return {{&QVGameManager::OnFBLogin, LocalMsgHanderAttribute(M::LoginFinish)},
            {&QVGameManager::OnSummaryFinish, LocalMsgHanderAttribute(M::SummaryFinish)},
            {&QVGameManager::OnNeedCheckSyncData,
             LocalMsgHanderAttribute(M::PlayerWillQuitApp, M::NeedCheckSyncData, M::PlayerChargeSuccess,
                                     M::OnCollectedFreeBouns, M::CollectDailyBouns, M::IntoGameContent)},
            {&QVGameManager::OnOnChangeAcount, LocalMsgHanderAttribute(M::OnChangeAcount)}};
}

void QVGameManager::OutInit() {
    if (PlayerData::r().UniqueId.empty()) PlayerData::w().UniqueId = SDKManager::I().GetMacAddr();
}

void QVGameManager::OnStart() {
    _gameStartTime = DateTime::Now();
    MessageManger::I().AddEvent(this);
}

void QVGameManager::OnUpdate() {
    const DateTime now = DateTime::Now();
    // Despite its name, the field holds the last moment at which a new day was noticed. It moves
    // on before the work below, so a day is handled once: the first update after midnight passes
    // this test, and the next one returns here.
    if (TimeHelper::IsSameDay(_gameStartTime, now)) return;
    _gameStartTime = now;
    // The reset comes first, so that whoever handles the message finds the new day's values.
    DoGameDayChange();
    MessageManger::SendMessage(ProjectMessage::OnGameDayChange);
}

void QVGameManager::DoGameDayChange() {
    BGCD::w().SetDefault();
}

void QVGameManager::CheckSendSystemGift(Action callback) {
    const auto gift = CanSaveEventManager::I().GetEvent(QVPCD::SendSystemGift_SE, true, true);
    if (!gift) return callback();

    const bool isFirst = gift->data == "1";
    const int gems = isFirst ? 30 : 20;
    const std::string text = isFirst ? fmt::format("You have got {0} new players' gift!", gems)
                                     : fmt::format("You have got {0} system reward!", gems);
    // Read before the grant, as the top bar counts up from it: with 100 diamonds and the first
    // gift, it runs from 100 to 130.
    const std::int64_t before = PlayerGD::r().DiamonCount;
    PDM::ChangeDiamon(gems, -1, false);

    const Action announce = [before, callback] {
        QVTopBarCtrl::LerpChangeItem(ItemType::Diamond, before, PlayerGD::r().DiamonCount);
        callback();
    };
    TipUIManagerCtrl::ShowRewardTipThen(text, {{ItemType::Diamond, gems}}, announce, "Congratulations");
}

void QVGameManager::GetRankRounderInfo(RankType rankType, Callback<void(RankInfo)> callback) {
    if (const auto known = rankInfos.find(rankType); known != rankInfos.end()) return callback(known->second);

    using Waiting = std::vector<Callback<void(RankInfo)>>;
    AttachDataExtention::UpdateData<Waiting>(this, this, "gricb" + EnumName(rankType), [&](Waiting waiting) {
        waiting.push_back(callback);
        return waiting;
    });
    AttachDataExtention::AddData(this, this, "gri" + EnumName(rankType), true);
}

bool QVGameManager::UpdateRankTime(float, int) {
    for (const auto& [type, info] : rankInfos) --info->B;
    // A round at 0 survives one more call: 1 becomes 0 and stays, 0 becomes -1 and goes. Erasing
    // apart from the loop above keeps that loop's iterators valid.
    std::erase_if(rankInfos, [](const auto& entry) { return entry.second->B < 0; });
    return true;
}

void QVGameManager::OnFBLogin() {
    AnalyseDefine::SetUserWealth();
}

void QVGameManager::OnSummaryFinish() {
    AnalyseDefine::SetUserWealth();
}

void QVGameManager::OnNeedCheckSyncData() {
    AnalyseDefine::SetUserWealth();
}

void QVGameManager::OnOnChangeAcount() {
    TipUIManagerCtrl::I()->SenceSwapAniShow([] {
        UIManager::I().Close(UITypeDefine::LevelMapUI, false, true);
        // The map is opened again some frames after it was closed, while the swap animation still
        // covers the screen.
        SchudleManger::I().NextFrame(5, [] {
            TipUIManagerCtrl::I()->SenceSwapAniHidden();
            UIManager::I().OpenUI(UITypeDefine::LevelMapUI);
        });
    });
}

}  // namespace velmor
