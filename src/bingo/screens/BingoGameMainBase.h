#pragma once

#include "bingo/engine/BingoEngine.h"
#include "bingo/screens/BingoPanelBaseCtrl.h"
#include "shared/objects/HandlerTable.h"

namespace velmor {

class UsePowerParm;

/// Base of the screens that play a round on cards, the played round and the rules' demonstration. It owns the engine
/// and the card views, runs the start of the round, carries daubs and balls between the two, and ends the round when
/// its cards are done. It holds no rules of bingo, and settles nothing: that is the played round's.
class BingoGameMainBase : public View {
public:
    TEMPLATE_FIELDS(View, PanelContaner, PanelTemplate)
    static HandlerTable<BingoGameMainBase> Handlers();

    /// The screen that was created last, while it lives.
    static inline Ref<BingoGameMainBase> I;

    virtual bool IsNowPage(int panelIndex) const;
    virtual int GetPage(int panelIndex) const { return panelIndex / PagePanelCount + 1; }
    virtual void DoChangePage(int /*nowPage*/) {}
    virtual void UseRocket();

    /// The type is one of `BCCDAF::GO_*`. Ends the round, once.
    virtual void DoGameOver(int gameOverType);
    /// Whether the round has ended in the engine: decided, or over. Its end may still be on its way to the screen.
    bool IsDecided() const { return State() == BingoGameState::GameOver; }
    /// Pauses the round: calling, auto-daub and the countdown after the last ball. A round that has not started yet
    /// waits at its start.
    virtual void Stop();
    /// Resumes what `Stop` paused, and nothing else.
    virtual void Continue();

    // The countdown after the last ball, or the wait before it.
    virtual void CancelCallNumberFinishWait();
    virtual void StopCallNumberFinishWait();
    virtual void ContinueCallNumberFinishWait();

    std::shared_ptr<BingoEngine> Engine;
    /// View i shows the engine's card i.
    std::vector<Ref<BingoPanelBaseCtrl>> PanelCtrls;
    int PagePanelCount = 2;
    /// From 1.
    int NowPage = 1;
    int MaxPage = 0;
    /// The layer for icons that fly over the cards.
    Ref<Node> TempContaner;
    bool AllowChangePage = false;
    Ref<Node> PanelContaner;
    Ref<Node> PanelTemplate;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    virtual void StartInit();
    virtual void InitGameStartTask();

    // The steps of the start, in their order. Each goes on with `taskQuence->ExeTask()`.
    virtual void CreatePanels(int Count);
    virtual void InitPanels();
    virtual void DoUIOpenAni() {}
    virtual void CreateStartFreeItems() { taskQuence->ExeTask(); }
    virtual void ShowReading() { taskQuence->ExeTask(); }
    /// Calls off the count that `ShowReading` began, so that its step never ends.
    virtual void StopReading() {}
    virtual void GameStart();

    virtual void OnSelectNode(NodeSelectMsg msg);
    virtual void OnSelectNodeTaskFinish(NodeSelectResultPtr result);
    virtual void OnPanelBingoFail();
    virtual void OnCallNumberSpeechChange();
    virtual void OnCallNumber(int callNumber);
    virtual void AutoSelectNumber(int number);
    virtual void OnUsePower(std::shared_ptr<UsePowerParm>) {}
    virtual void PlayerPowerDataChange();
    virtual void OnCallNumberFinish() { StartCallNumberFinishWait(0); }
    virtual void OnAddCallNumber();
    virtual void DoQuitGameIn() {}
    /// Once a second after the last ball, until it gives false.
    virtual bool CallNumberFinishWait(float /*pt*/, int /*ct*/) { return true; }
    /// Ends the round in the engine.
    virtual void DoGameOverTask(int gameOverType);

    /// Has the engine judge a daub, and the view play the answer.
    void JudgeDaub(BingoPanelBaseCtrl& view, const BingoGridNode& cell, int selectType);
    /// A right daub, judged and not yet shown.
    virtual void OnDaubJudged(const NodeSelectResultPtr& /*result*/) {}
    /// The caller stopped, the countdown called off, no more page turns.
    void StopPlaying();
    void StartCallNumberFinishWait(float delay);
    /// The views whose cards can be daubed.
    std::vector<Ref<BingoPanelBaseCtrl>> PanelsInPlay() const;
    int CountPages() const { return (BingoEngine::PanelCount + PagePanelCount - 1) / PagePanelCount; }
    BingoGameState State() const { return Require(Engine).GameState; }

    const std::shared_ptr<TaskQuence> taskQuence = std::make_shared<TaskQuence>();

private:
    using Loop = Callback<bool(float, int)>;

    bool BeginCountdown(float, int);
    /// The wait before the countdown is a loop as well, so that it is paused and cancelled in the same way.
    std::array<Loop, 2> CountdownLoops();
    void ResumeCalling();
    /// The count before the first ball, unless `Stop` came first. A pause during the count calls it off, and the
    /// count begins afresh on `Continue`, so that the player sees it whole before the first ball.
    void ReadUnlessHeld();
    void StartAfterReading();

    bool _startHeld = false;        // a `Stop` came before the start
    bool _startWaiting = false;     // and the count was reached, or called off, since
    bool _reading = false;          // the count is on
    bool _callerPaused = false;     // by `Stop`; a caller that was not calling stays so
    bool _countdownHeld = false;    // by `StopCallNumberFinishWait`, until it is continued or cancelled
    bool _countdownPaused = false;  // by `Stop`; one that was held already stays held
    std::vector<int> _heldAutoDaubs;
};

}  // namespace velmor
