/*
 * Sets up the summary screen and runs its chain of steps. InitUI resets the counters and schedules
 * DoSummaryTask, which settles the round and fills `taskQuence`; a step shows its part from the
 * engine's recorded infos and then has to move the chain on through ExeTask or Next. Delayed work
 * is wrapped in WhileStaying, so that it does nothing once `_leaving` is set. For a player still
 * due for the store lesson, the guide callbacks take over in the middle and resume the chain when
 * the farewell guide starts.
 */
#include "bingo/screens/summary/SummaryUICtrl.h"

#include "app/defines/ProjectMessage.h"
#include "app/player/GameTaskMananger.h"
#include "app/player/PlayerGD.h"
#include "app/player/PlayerGOD.h"
#include "app/shell/QVGameManager.h"
#include "app/shell/popups/PlayerLevelUpUICtrl.h"
#include "bingo/engine/BingoPuzzleManager.h"
#include "bingo/engine/QVPCD.h"
#include "framework/AttachDataExtention.h"
#include "framework/MessageManger.h"
#include "framework/SchudleManger.h"
#include "framework/storage/CanSaveEventManager.h"
#include "lobby/LevelMapUICtrl.h"
#include "lobby/NewThemeOpenUICtrl.h"
#include "lobby/QVTopBarCtrl.h"
#include "lobby/store/GameChargeUICtrl.h"
#include "ui/tutorial/CoomTouristGuidUICtrl.h"
#include "ui/tutorial/TouristGuideManager.h"

namespace velmor {
namespace {

constexpr int StoreGuideStep = 10;
constexpr int FarewellGuideStep = 13;
/// How far below its place a bonus row waits.
constexpr Vec2 HiddenRowOffset{0, -600};

bool StoreLessonIsDone() {
    return TouristGuideManager::IsFinished(StoreGuideStep);
}

}  // namespace

void SummaryUICtrl::DescribeMethods(MethodTable& methods) {
    methods.Add("OnRewardItemsRebuild", this, &SummaryUICtrl::OnRewardItemsRebuild);
}

void SummaryUICtrl::OnCreate() {
    View::OnCreate();
    // A step that fails costs what it shows, never the steps after it, the lessons, nor the way on.
    taskQuence.GoOnPastFailures();
    rewardInfoIc.BindChildren(*_rewardInfoPart);
    puzzleIc.BindChildren(*_puzzlePart);
    // Null if there was no last round or it was not a classic one. The chain then goes straight to
    // its end.
    lastEngine = std::dynamic_pointer_cast<ClassicBingoEngine>(BingoEngine::LastEngine);
    levelConfig = ClassicBingoEngine::LevelConfig;
    puzzleDeatil = ClassicBingoEngine::PuzzleDeatil;
    // The round is settled already, so the puzzle saved before that is preferred; otherwise new
    // pieces could be in place before they have flown.
    if (lastEngine && lastEngine->PuzzleBeforeSummary) puzzleDeatil = lastEngine->PuzzleBeforeSummary;
}

void SummaryUICtrl::OnStart() {
    InitUI();
    InitPuzzle();
    // Once the bar has started and shown what the player has now: within this frame or the next, which the cover
    // still hides.
    SchudleManger::I().Schudle({this, &SummaryUICtrl::ShowPlayerBeforeTheRound}, 0);
}

void SummaryUICtrl::ShowPlayerBeforeTheRound() {
    const auto bar = QVTopBarCtrl::I();
    if (bar && lastEngine && lastEngine->PlayerBeforeSummary) bar->ShowAsIn(*lastEngine->PlayerBeforeSummary);
}

void SummaryUICtrl::OnDestroy() {
    // Sent from here so that it goes out whichever way the screen was closed.
    Finish();
    taskQuence.ClearnTask();
}

void SummaryUICtrl::Finish() {
    MessageManger::SendMessage(ProjectMessage::SummaryFinish);
    GameTaskMananger::I().ClearnNewFinish();
}

void SummaryUICtrl::InitUI() {
    const SpritePtr scenery = QVPCD::LoadBackground(std::to_string(Require(levelConfig).Level));
    _background->SetSprite(scenery);
    for (int i = 0; i < _rewadItems->ChildCount(); ++i) {
        // Counter i belongs to type i of the list, so there must be a type for each child. The
        // type is attached to the node for later look-ups.
        const ItemType type = At(ClassicBingoEngine::SummaryItemTypes, i);
        AttachDataExtention::AddData(_rewadItems->Child(i), this, "type", type);
        Require(GetICByItemType(type)).count->SetText("0");
    }
    for (const Ref<Node>& row : rewardInfoIc.rewardInfoItems->Children()) {
        // Recorded before anything moves the rows: a row at y 40 gets 40 as its shown place and
        // -560 as its hidden one.
        AttachDataExtention::AddData(row, this, "sp", row->LocalPosition());
        AttachDataExtention::AddData(row, this, "hp", row->LocalPosition() + HiddenRowOffset);
    }
    // Leaving within this half second cancels the chain before it starts; BeginLeaving then
    // settles the round itself.
    SchudleManger::I().Schudle(WhileStaying({this, &SummaryUICtrl::DoSummaryTask}), 0.5f);

    // Continue appears at the end of the chain. The other two buttons are held back until the
    // store lesson is finished, so that a player due for it is led through the steps.
    _contiuneButton->GetNode()->SetActive(false);
    _skipButton->GetNode()->SetActive(StoreLessonIsDone());
    _lobby->GetNode()->SetActive(StoreLessonIsDone());
}

Action SummaryUICtrl::WhileStaying(Action action) {
    // The flag is read when the action runs, not when it is wrapped, so work scheduled earlier is
    // stopped too.
    return {this, [this, action] {
                if (!_leaving) action();
            }};
}

void SummaryUICtrl::GrantRewards() {
    // Reached from the chain and again on leaving, so it relies on a repeated Summary call
    // granting nothing twice.
    if (lastEngine) lastEngine->Summary();
}

const SummaryInfo& SummaryUICtrl::Info(const std::string& key) const {
    // `at` throws for a key that the round did not record. Keys that may be absent have to be
    // tested first, as DoSummaryTask does for the bonuses.
    return Require(Require(lastEngine).SummaryInfos.at(key));
}

void SummaryUICtrl::DoSummaryTask() {
    if (!lastEngine) return DoSummarFinish();
    GrantRewards();

    taskQuence.AddTask({this, &SummaryUICtrl::DoBaseReward});
    // The two lists run in parallel, kind i with key i. A bonus that the round did not record gets
    // no step, and thus costs no waiting time.
    for (int i = 0; i < SizeOf(ClassicBingoEngine::SummaryItemTypeQuence); ++i) {
        const ItemType kind = At(ClassicBingoEngine::SummaryItemTypeQuence, i);
        const std::string key = At(ClassicBingoEngine::SummaryItemTypeQuenceKey, i);
        if (!lastEngine->SummaryInfos.contains(key)) continue;
        taskQuence.AddTask({this, [this, kind, key] { DoOtherRewardAniInit(kind, key); }});
    }
    taskQuence.AddTask({this, &SummaryUICtrl::DoRewardToPlayer});
    taskQuence.AddTask({this, &SummaryUICtrl::CheckNewThemeOpen});
    taskQuence.AddTask({this, &SummaryUICtrl::CheckShowTouristGuideUI});
    taskQuence.AddTask({this, &SummaryUICtrl::ShowSendSystemGift});
    taskQuence.AddTask({this, &SummaryUICtrl::DoSummarFinish});
    taskQuence.ExeTask();
}

void SummaryUICtrl::DoBaseReward() {
    bool counted = false;
    for (const ItemType type : ClassicBingoEngine::SummaryItemTypes) {
        const int takings = Info(BingoPCD::SummaryBefore).GetBeforeValue(type);
        // A counter without takings keeps its "0". If none counts up, the step lasts 0.2 seconds
        // instead of 1.
        if (takings == 0) continue;
        AddRewardItemLerpData(type, 0, takings);
        LerpAddRewardItemText(type);
        counted = true;
    }
    NoteNewTheme();
    SchudleManger::I().Schudle(taskQuence.Next(), counted ? 1 : 0.2f);
}

// Finds out whether the player's level opens a theme that he neither has nor was told of. The
// level is noted as told right here, before the window of the later step, so leaving in between
// does not bring the announcement back.
void SummaryUICtrl::NoteNewTheme() {
    const int level = QVPCD::GetCanUnlockBigLevel(PlayerGD::r().PlayerLevel);
    if (PlayerGD::r().UnlockLevels.contains(level) || std::ranges::count(PlayerGOD::r().TipUnlockLevels, level)) return;
    haveNewThemeOpen = true;
    openBigLevel = level;
    PlayerGOD::w().TipUnlockLevels.push_back(level);
}

void SummaryUICtrl::DoRewardToPlayer() {
    const SummaryInfo& info = Info(BingoPCD::SummaryRewardToPlayer);
    const auto levelUp = info.GetValue<SummaryInfoPtr>(BingoPCD::PlayerLevelUpInfo);
    const float before = info.GetValue<float>(BingoPCD::SummaryXpProBefore);
    // With a level-up the bar fills to its end first, say from 0.8 to 1, and the level-up window
    // follows a second later. Without one it moves to the recorded new value and the chain goes
    // on.
    const float after = levelUp ? 1 : info.GetValue<float>(BingoPCD::SummaryXpProAfter);
    MessageManger::SendMessage(ProjectMessage::PlayerXpCountChange, CTuple<float, float>(before, after));
    SchudleManger::I().Schudle(
        levelUp ? WhileStaying({this, [this, levelUp] { ShowLevelUp(levelUp); }}) : taskQuence.Next(), 1);
}

void SummaryUICtrl::ShowLevelUp(const SummaryInfoPtr& levelUp) {
    const int level = levelUp->GetAfterValue(ItemType::PlayerLevel);
    // The chain resumes only when the window closes. The message carries the old and the new
    // level, for instance 6 and 7.
    const auto onClosed = [next = taskQuence.Next(), level] {
        next();
        MessageManger::SendMessage(ProjectMessage::PlayerLevelUp, CTuple<int, int>(level - 1, level));
        MessageManger::SendMessage(ProjectMessage::OnVipLevelChange);
    };
    PlayerLevelUpUICtrl::ShowPlayerLevelUpUI(level, levelUp->Rewards, onClosed, levelUp);
}

void SummaryUICtrl::CheckNewThemeOpen() {
    if (!haveNewThemeOpen) return taskQuence.ExeTask();
    // Playing now leaves the screen, which empties the chain; any other answer goes on with it.
    const auto onAnswer = [this](bool isPlayNow) { isPlayNow ? PlayNewTheme(openBigLevel) : taskQuence.ExeTask(); };
    NewThemeOpenUICtrl::Show(levelConfig->Level, openBigLevel, {this, onAnswer});
}

void SummaryUICtrl::PlayNewTheme(int level) {
    // The current round is settled in here, before the shared level and puzzle below are switched
    // to the new theme.
    if (!BeginLeaving()) return;
    PlayerGD::w().UnlockLevels.insert(level);
    PlayerGOD::w().LastIntoLevel = level;
    ClassicBingoEngine::LevelConfig = QVPCD::GetBigLevelConfig(level);
    ClassicBingoEngine::PuzzleDeatil = BingoPuzzleManager::I().GetPuzzleDetail(level);
    LevelMapUICtrl::LoadBetSteps(level);
    GoToLevelMap(true, false);
}

// Moves the chain on by itself only when the lesson is done. Otherwise the store opens with its
// guide; the end of that guide closes the store and opens the farewell guide, whose start resumes
// the chain.
void SummaryUICtrl::CheckShowTouristGuideUI() {
    if (StoreLessonIsDone()) return taskQuence.ExeTask();
    GameChargeUICtrl::Show(GameChargeUICtrl::PowerType);
    OpenGuideSoon(StoreGuideStep);
}

void SummaryUICtrl::OpenGuideSoon(int step) {
    const auto open = [this, step] {
        TouristGuideManager::ToristGuide(step, this);
        // The lobby button was hidden for this player until now, and comes with the guide that can
        // send him there.
        if (step == FarewellGuideStep) _lobby->GetNode()->SetActive(true);
    };
    SchudleManger::I().Schudle(WhileStaying(open), 0.5f);
}

void SummaryUICtrl::StartGuide(int index, Ref<TouristGuideUICtrl>) {
    // Resuming at the start, not the end, lets the last steps bring up Continue while the farewell
    // is open.
    if (index == FarewellGuideStep) taskQuence.ExeTask();
}

void SummaryUICtrl::EndGuide(int index, Ref<TouristGuideUICtrl> ui) {
    if (index == StoreGuideStep) {
        GameChargeUICtrl::Close();
        return OpenGuideSoon(FarewellGuideStep);
    }
    if (index != FarewellGuideStep || !ui) return;
    const std::vector<std::string> answers = ui.As<CoomTouristGuidUICtrl>()->UIDatas;
    // Answer "1" leads to the lobby and "2" goes on playing. Should both be present, the first
    // wins, as BeginLeaving refuses the second.
    if (std::ranges::count(answers, std::string("1"))) OnClickTopBarHome();
    if (std::ranges::count(answers, std::string("2"))) OnContiuneButtonClick();
}

void SummaryUICtrl::ShowSendSystemGift() {
    QVGameManager::I().CheckSendSystemGift(taskQuence.Next());
}

void SummaryUICtrl::DoSummarFinish() {
    // The rewards were granted unannounced, so that the bar would not give them away.
    if (const auto bar = QVTopBarCtrl::I()) bar->UpdateUI();
    _contiuneButton->GetNode()->SetActive(true);
    _skipButton->GetNode()->SetActive(false);
    taskQuence.ExeTask();
}

void SummaryUICtrl::CheckNeedSendSystemGift() {
    const int bet = BingoEngine::PanelCount * BingoEngine::PerCardBet;
    // With 4 cards at 5 each the bet is 20: a player with 20 diamonds gets nothing, one with 19
    // gets a gift. The counter passes at 0 and 1 and stops at 2, which makes two gifts.
    if (PlayerGOD::r().LostAllDiamonCount > 1 || PlayerGD::r().DiamonCount >= bet) return;
    const int times = ++PlayerGOD::w().LostAllDiamonCount;
    CanSaveEventManager::I().AddEvent(QVPCD::SendSystemGift_SE, std::to_string(times), true);
    if (times == 1) PlayerGD::w().IsNoramlReward = true;
}

}  // namespace velmor
