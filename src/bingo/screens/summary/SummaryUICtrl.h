#pragma once

#include "bingo/engine/ClassicBingoEngine.h"
#include "bingo/engine/SummaryInfo.h"
#include "bingo/screens/summary/BingoKivraSummaryUICtrl_Base.h"
#include "shared/tasks/TaskQuence.h"
#include "ui/tips/MultipleFlyData.h"
#include "ui/tutorial/ITouristGuide.h"

namespace velmor {

/// The screen after a round. The rewards were granted all at once as the round ended (here, if they were not); a
/// chain of steps shows them one by one, and the player may leave at any point of it.
class SummaryUICtrl : public BingoKivraSummaryUICtrl_Base, public ITouristGuide {
public:
    void StartGuide(int index, Ref<TouristGuideUICtrl> ui) override;
    void EndGuide(int index, Ref<TouristGuideUICtrl> ui) override;
    void DescribeMethods(MethodTable& methods) override;

    /// Queues a gift for a player who can no longer pay his bet, twice in his life at most. Not part of the chain.
    static void CheckNeedSendSystemGift();
    /// What the end of a summary tells the rest of the game: the round has been shown, and its newly finished quests
    /// with it. Also for a round whose summary could not be made.
    static void Finish();
    /// A step that shows the quests just finished, last first. Not part of the chain.
    void DoCheckQuest();
    void DoAnalyseTask() {}
    /// For a layout group over the counters: lets them glide to their new places.
    void OnRewardItemsRebuild(bool isStart);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void InitUI();
    /// The round was settled as it ended: until the steps have told of it, the bar shows the player as he was.
    void ShowPlayerBeforeTheRound();

    // The chain.
    void DoSummaryTask();
    /// Makes sure that the round is settled.
    void GrantRewards();
    const SummaryInfo& Info(const std::string& key) const;
    void DoBaseReward();
    void NoteNewTheme();
    void DoRewardToPlayer();
    void ShowLevelUp(const SummaryInfoPtr& levelUp);
    void CheckNewThemeOpen();
    void PlayNewTheme(int level);
    void CheckShowTouristGuideUI();
    void OpenGuideSoon(int step);
    void ShowSendSystemGift();
    void DoShowQuestReward();
    void DoSummarFinish();
    /// Runs `action` only while the player has not left.
    Action WhileStaying(Action action);

    // Leaving.
    void OnSkipButtonClick() override;
    void OnContiuneButtonClick() override;
    void OnLobbyClick() override { OnClickTopBarHome(); }
    void OnClickTopBarHome();
    /// Settles the round and ends the presentation. False when the player is leaving already.
    bool BeginLeaving();
    static void GoToLevelMap(bool reopenBet, bool isCovered);
    /// Shows an interstitial after every second round, and answers at once.
    static void CheckPlayAdd(Callback<void(bool shown)> callback);

    // The counters and the bonus rows.
    std::shared_ptr<RewardItem_IC> GetICByItemType(ItemType type);
    void AddRewardItemLerpData(ItemType type, int sv, int ev);
    void LerpAddRewardItemText(ItemType type);
    Ref<Node> BonusRow(ItemType kind) const;
    void DoOtherRewardAniInit(ItemType kind, const std::string& key);
    void ShowOtherRewardAni(ItemType kind, const SummaryInfo& info, Vec2 from);
    void RewardItemShowAndHidden(const Ref<Node>& row, bool isShow, bool isAni);
    void FlyItemToRewardItem(ItemType type, int count, Vec2 from, FlyMoveType moveType);
    void LaunchIcons(ItemType type, int count, Vec2 from, FlyMoveType moveType);
    void FlyObjPerStart(int index, Ref<Node> flier);

    // The puzzle.
    void InitPuzzle();
    void InitPuzzleRewardText(int level);
    void ShowPuzzleProgress(int count, int target);
    void DoFlyPuzzle(RewardPuzzleInfos infos, Vec2 from);
    void FlyPiece(int piece, Vec2 from, Action onArrival);
    void ShowPuzzleReward(const std::shared_ptr<RewardPuzzleInfo>& info, Action then);
    void DoPuzzleCompetedThings(const RewardPuzzleInfo& info, Action then);
    void LoadPuzzleStage(int stage);

    std::shared_ptr<ClassicBingoEngine> lastEngine;
    LevelConfigPtr levelConfig;
    PuzzleDeatilPtr puzzleDeatil;
    RewardInfoPart_IC rewardInfoIc;
    PuzzlePart_IC puzzleIc;
    Ref<Node> puzzleObj;
    Ref<Node> lastRewardInfoObj;
    bool haveNewThemeOpen = false;
    int openBigLevel = 0;
    std::string puzzleRewardsTip = "You have completed one puzzle and get rewards";
    TaskQuence taskQuence;
    bool _leaving = false;
};

}  // namespace velmor
