#pragma once

#include "bingo/engine/BingoGameContents.h"
#include "bingo/engine/ClassicBingoEngine.h"
#include "bingo/screens/BingoGameMainBase.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/ScrollView.h"
#include "ui/tutorial/ITouristGuide.h"

namespace velmor {

/// The children of the game screen.
class BingoKivraGameMainCtrl_Base : public BingoGameMainBase {
protected:
    Child<Image> _background{this, "UnImprotant/Background"};
    Child<Node> _bingoGameContent{this, "BingoGameContent"};
    Child<ScrollView> _bigCardScrollRect{this, "BingoGameContent/BigCardScrollRect"};
    Child<ScrollView> _smallCardScrollRect{this, "BingoGameContent/SmallCardScrollRect"};
    Child<Node> _tempContaner{this, "BingoGameContent/TempContaner"};
};

/// The game screen. It lays the room's cards out, big on pages or small all at once, animates the power-ups,
/// counts down after the last ball, settles the round the moment it is decided, leads on to the summary, and hosts
/// the tutorial round.
class BingoKivraContentCtrl : public BingoKivraGameMainCtrl_Base, public ITouristGuide {
public:
    static HandlerTable<BingoKivraContentCtrl> Handlers();

    static Ref<BingoKivraContentCtrl> Me() { return I.As<BingoKivraContentCtrl>(); }
    Ref<ClassicBingoEngine> QVEngine() const { return Ref<BingoEngine>(Engine).As<ClassicBingoEngine>(); }

    void DoChangePage(int nowPage) override;
    void UseRocket() override;
    /// Only the first call counts: it decides the round, unless it was decided already, and shows its end, or holds
    /// it while the round is paused.
    void DoGameOver(int gameOverType) override;
    /// Holds the round behind a window: its start, its calls and countdown, and its end until the pause is over.
    void Stop() override;
    void Continue() override;
    /// Whether a window that pauses the round holds it: the round is not paused already, and its end has not begun to
    /// show.
    bool CanPause() const { return Engine && !_isPaused && !_isOnItsWay && !_isGivenUp; }
    void StartGuide(int index, Ref<TouristGuideUICtrl> ui) override;
    void EndGuide(int index, Ref<TouristGuideUICtrl> ui) override;

    /// Appends a step that shows the called numbers that were never daubed.
    virtual void CheckShowTipMissBall(int gameOverType);

    Ref<ScrollView> PanelScrollRect;
    /// Of the card views, and of the icons that fly onto them.
    Vec3 PanelScale{1, 1, 1};
    bool IsSmallPanel = false;

protected:
    void OnCreate() override;
    void OnStart() override;
    /// Its room's scenery and card, and the start of the round.
    void StartRound();
    void OnDestroy() override;
    /// Decides the round as soon as no card can be played, whatever made it so and whether or not its pictures end.
    void OnUpdate() override;

    virtual std::shared_ptr<BingoEngine> CreateEngine();
    virtual void StartNextFrame();
    void CreatePanels(int Count) override;
    /// A card that its room cannot dress is still played; a round with a card that has no cells is given up.
    void InitPanels() override;
    void DoUIOpenAni() override;
    void CreateStartFreeItems() override;
    void ShowReading() override;
    void StopReading() override;
    void GameStart() override;
    void OnCallNumber(int callNumber) override;
    void OnUsePower(std::shared_ptr<UsePowerParm> parm) override;

    virtual bool IsSmallCard() const;
    virtual bool CanChangeCard() const { return Require(Engine).PanelDatas.size() > 2; }
    virtual void InitUICardModelData();
    virtual void ScalePanelGrids(Vec2 rate);

    virtual int CountdownSeconds() const { return BingoPCD::CountDownInValue(); }
    void OnCallNumberFinish() override;
    bool CallNumberFinishWait(float pt, int ct) override;
    void DoQuitGameIn() override;
    /// Ends the round in the engine, once, and settles it: from here nothing changes what it won. The daub that
    /// decides it, or the frame in which its last card is out of play, calls it before its pictures; `DoGameOver`
    /// calls it otherwise.
    void DecideRound(int gameOverType);
    void OnDaubJudged(const NodeSelectResultPtr& result) override;
    /// Shows the end of a round that `DecideRound` has ended.
    void DoGameOverTask(int gameOverType) override;
    /// Leaves a round that cannot be played for the bet window, its bet returned, and tells the player.
    virtual void GiveUpRound();
    // Each appends a step to the chain.
    virtual void ShowGameOverTip(int gameOverType);
    virtual void CloseGameMain(int gameOverType);

private:
    using Clock = Callback<bool(float, int)>;

    void ShowEnd(int gameOverType);
    void LeaveBeforeTheBanner();
    /// The round's own clocks, which run only while it is not paused.
    std::array<Clock, 2> EndClocks();
    bool EndStalledPictures(float, int);
    bool ShowBanner(float, int);

    void OnCameraViewReszie(Vec2 rate) { ScalePanelGrids(rate); }
    void OnCardShowModelChange();
    void GusturePageChange(float value);
    void ApplyPanelScale(Node& node) const;

    void UseAutoSelectPower(const UsePowerParm& parm);
    /// Plays a power-up's daub on its card. A picture that fails costs only itself: the cell shows its mark, the
    /// daubs after it do not wait for it, and a round that it decided ends.
    void ShowPowerDaub(const Ref<BingoPanelBaseCtrl>& view, const NodeSelectResultPtr& result);
    void UserFlyToPanelPower(const UsePowerParm& parm);
    Ref<Node> FlyFromPowerIcon(const ItemKind& kind, const BingoGridNode& cell, Callback<void(Ref<Node>)> onArrive);

    static bool IsTutorialDue();
    /// Gives the caller the lesson's balls in place of the round's, once the cards have their numbers.
    void KeepBallsForTheLesson();
    void StartTutorialRound();
    void ShowSettingsStep();
    void StartDaubLesson();
    void EndDaubLessonStep(int cellIndex);
    void PointAtLessonCell(int cellIndex);

    std::optional<BingoGameContents> gameContents;
    bool _isSetUp = false;  // its engine and room were made
    bool _isGivenUp = false;
    bool _isEnding = false;       // `DoGameOver` has run
    bool _isPaused = false;       // between `Stop` and `Continue`
    bool _isOnItsWay = false;     // the banner, or the way out without it, has begun
    std::optional<int> _heldEnd;  // of a round that ended while it was paused
    // The card mode's values before they are fitted to the screen.
    Vec2 panelSpacing;
    Vec3 panelScale{1, 1, 1};
    Ref<RunningRoutine> _pageTurn;
    BingoGridNodes _touristNodes;
};

}  // namespace velmor
