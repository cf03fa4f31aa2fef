#pragma once

#include <set>

#include "bingo/screens/BingoPanelBaseCtrl.h"
#include "platform/anim/Tween.h"

namespace velmor {

/// What the player sees and hears of a card in any room: marks, item pickups, bingos, hints and the rocket.
/// It also keeps the queue by which themed rooms animate their daubs one at a time.
class ClassicBingoPanelCtrl : public BingoPanelBaseCtrl {
public:
    /// The children of one cell.
    struct GirdItem_IC : ViewBinding {
        void InitGridNode(BingoGridNode& node) const;

        Child<Node> self{this, "."};
        OptionalChild<Node> selectd{this, "Selectd"};
        Child<Node> text{this, "Text"};
        OptionalChild<Node> autoSelect{this, "AutoSelect"};
        OptionalChild<Node> background{this, "Background"};
        OptionalChild<Node> bingoEffect{this, "BingoEffct"};
    };

    /// A card of the rules demonstration, which is silent and takes no taps.
    bool IsRulePanel() const;

    void DoClick(Vec2 worldPos) override;
    void TipNumberCalled(int number) override;
    void DoTipNumberCalled(const std::vector<int>& checkNumbers);
    void UseRocket() override;
    /// The cell still shows its mark, the least that tells the player it is daubed.
    void ForgoDaubPicture(const NodeSelectResultPtr& result) override;

    // The large effects, over the whole grid. Without `isAutoHidden` they stay.
    virtual void ShowBingoEffect(int bingoCount, bool isAutoHidden, Action hiddenCallback);
    virtual void ShowLoseEffect(bool isAutoHidden, Action hiddenCallback);

protected:
    /// Sets `GridRect`, `NodeTemplate` and `TempContaner`.
    void OnCreate() override;
    void InitBingoGrideNode(const BingoGridNodePtr& node, const Ref<Node>& nodeObj) override;
    /// The mark, the number and the background, without a room's own pieces.
    void InitPlainGrideNode(const BingoGridNodePtr& node, const Ref<Node>& nodeObj) override {
        ClassicBingoPanelCtrl::InitBingoGrideNode(node, nodeObj);
    }
    void PlaySound(const std::string& name) override;
    virtual void PlaySpecilSound(const std::string& name);

    void DoNodeSelectErrorTask(const NodeSelectResultPtr& result) override;
    void ShowNodeSelectRightAction(TaskQuence& task) override;
    void ShowToolItemCollectAni(TaskQuence& task) override;
    void ShowBingoEffect(TaskQuence& task) override;

    /// A room's reaction to a right daub. An override calls this one, at once or later, to go on with the chain.
    virtual void DoNodeSelectSpecilAction(const NodeSelectResultPtr& result);
    /// Runs `DoNodeSelectSpecilAction`. A reaction that fails (a piece or a template child gone) before it goes on with
    /// the chain costs a log line: the chain goes on, so that the daub's bingo is shown and the round can end.
    void ReactToDaub(const NodeSelectResultPtr& result);
    virtual void PlayNodeSelectSound(const NodeSelectResultPtr& result);
    virtual void ShowStartFreeSeelctAction(const NodeSelectResultPtr& result);
    virtual void RuleStartFreeSelect(const NodeSelectResultPtr& result);
    virtual void ShowItemEffect(ItemType itemType, Vec2 pos, Action callback);
    /// A free daub's effect on its cell, then `daub`, once, whether or not the effect could be shown.
    void ShowFreeDaubEffectThen(const NodeSelectResult& result, Action daub);
    /// A free daub as its effect ends: its mark, its sound, and the room's reaction. When that fails, the cell shows
    /// only its mark, and the daub loses its turn.
    void LandFreeDaub(const NodeSelectResultPtr& result, bool withSound);
    /// In world space.
    virtual CTuple<Vec2, Vec2> GetRokcetStartEndPos() const;

    /// Plays what waits in `nodeSelectAnimationResults`, unless it is playing already.
    virtual void DoNodeSelectAniamtion();
    /// Takes the daub whose turn it is off the queue; null while that one has not arrived.
    virtual NodeSelectResultPtr NextNodeSelectAnimationResult();
    virtual void AddNodeSelectAnimationTask(const Ref<Sequence>&, const NodeSelectResultPtr&) {}
    /// For a daub whose room never came to react to it: the daubs animated in turn after it no longer wait for it.
    virtual void LoseTurn(const NodeSelectResult& result);
    /// A free daub's picture, for the first step of its chain. One that fails shows only its mark, and loses its turn.
    void ShowFreeDaub(const NodeSelectResultPtr& result);

    /// Keeps a daub's bingo step back until `ResumeBingoSteps`, which a room calls when its animation has ended.
    /// Only a step that its chain has reached is held, so it runs once, whichever of the two comes last. A step that
    /// fails as it is resumed goes on as one that fails in its turn does.
    void HoldBingoStep(TaskQuence& task) { _heldBingoSteps.emplace_back(&task); }
    void ResumeBingoSteps();

    static bool IsFreeDaub(const NodeSelectResult& result);
    /// Puts the mark in place of the cell's number, and gives it; none on a cell that is lit by a bingo already.
    Ref<Node> ShowMark(const NodeSelectResult& result) const;
    /// Lights the cells of each new bingo one after the other. Gives the seconds that the longest line takes.
    float LightBingoCells(const NodeSelectResult& result);

    std::vector<NodeSelectResultPtr> nodeSelectAnimationResults;
    bool isNodeSelectAnimationing = false;
    int nextNodeSelectAnimationResultIndex = 0;

    Child<Node> _grid{this, "Grid"};
    Child<Node> _girdItem{this, "Grid/GirdItem"};
    Child<Node> _tempContaner{this, "TempContaner"};

private:
    bool IsOnShow() const;
    void ApplyItem(ItemType item) const;
    void CoverGrid(const Ref<Node>& effect, bool isAutoHidden, Action onFaded);

    std::vector<Ref<TaskQuence>> _heldBingoSteps;
    /// Of the daubs whose room failed to react, which therefore never come to be animated.
    std::set<int> _turnsWithoutAnimation;
    std::map<int, Ref<Tween>> _hints;  // by number
};

}  // namespace velmor
