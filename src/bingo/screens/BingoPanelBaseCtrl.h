#pragma once

#include "bingo/engine/BingoPCF.h"
#include "bingo/engine/NodeSelectResult.h"
#include "bingo/screens/BingoGridNode.h"
#include "platform/input/PointerEvents.h"
#include "platform/scene/ViewBinding.h"
#include "shared/tasks/TaskQuence.h"

namespace velmor {

class BingoGrid;
class PanelNumberCreater;

/// The picture of one card. It turns a tap into a daub request, and plays a judged daub as a chain of steps,
/// most of which are for derived views to fill.
class BingoPanelBaseCtrl : public View, public ClickHandler {
public:
    TEMPLATE_FIELDS(View, HoriCount, VertCount, FreeCenter)

    void OnPointerClick(const PointerEvent& event) final;

    /// Builds the cells. A card takes one view in its life.
    virtual void InitPanel(const BingoPanelPtr& panelData);
    virtual void UpdatePanelData(const BingoPanelPtr& panelData, bool isClearnOld);
    virtual void SwapNodePos(BingoGridNodePtr a, BingoGridNodePtr b);
    virtual void DoClick(Vec2 worldPos);

    // Daub requests, which the screen passes on to the engine. The types are `BCCDAF::Nst_*`.
    virtual void SelectNode(const BingoGridNodePtr& node, int type);
    virtual void SelectNodes(const BingoGridNodes& nodes, int type);
    void SelectNodeByNumber(int number, int type);

    // The engine's answers.
    virtual void DoSelectErrorNode(const NodeSelectResultPtr& result);
    virtual void DoSelectRightNode(const NodeSelectResultPtr& result);
    /// For a right daub that `DoSelectRightNode` failed to show: what waits for its picture goes on without it.
    virtual void ForgoDaubPicture(const NodeSelectResultPtr& /*result*/) {}
    /// Shows a right daub. One whose picture fails still shows its mark, and no daub waits for it; as the end of its
    /// feedback never comes, a round that it decided is told of that end at once.
    void ShowRightDaub(const NodeSelectResultPtr& result);

    virtual void DoCallNumberThing(int /*number*/) {}
    /// Hints at the called numbers that are not daubed yet.
    virtual void TipNumberCalled(int /*number*/) {}
    virtual void UseRocket() {}
    /// Whether the rules demonstration may choose the daubs, rather than follow the drawn balls.
    virtual bool RulerCanRamdomDad() const { return true; }

    /// The cells that hold one of the numbers and are not daubed, in the numbers' order.
    virtual BingoGridNodes GetMissNodes(const std::vector<int>& callNumbers) const;
    virtual BingoGridNodes GetUseRocketNodes() const;

    // Null outside the grid.
    BingoGridNodePtr ShapeNodesToGridNode(const BingoShapeNode* node) const;
    BingoGridNodePtr BingoNodeToGridNode(const BingoNodePtr& node) const;
    BingoGridNodes ShapeNodesToGridNodes(const ShapeNodes& nodes) const;
    BingoGridNodes BingoNodeToGridNodes(const BingoNodes& nodes) const;

    BingoPanelPtr PanelData;
    std::shared_ptr<BingoGrid> Grid;
    Ref<Node> GridRect;
    Ref<Node> NodeTemplate;
    std::shared_ptr<PanelNumberCreater> NumberCreater;
    bool PlayerCanSelectNode = true;
    /// The layer for what flies over the card.
    Ref<Node> TempContaner;
    int HoriCount = 5;
    int VertCount = 5;
    bool FreeCenter = true;

protected:
    virtual void CreateGrid(int horiCount, int vertCount);
    virtual void CreateGridNodeItems();
    virtual void InitBingoGrideNode(const BingoGridNodePtr& node, const Ref<Node>& nodeObj);
    /// A cell as every card of this kind shows it, for one that `InitBingoGrideNode` failed to make.
    virtual void InitPlainGrideNode(const BingoGridNodePtr& node, const Ref<Node>& nodeObj) {
        BingoPanelBaseCtrl::InitBingoGrideNode(node, nodeObj);
    }
    virtual void ShowPanelData() {}
    virtual void UpdatePanelAllNodes();
    virtual void PlaySound(const std::string& /*name*/) {}

    virtual void DoNodeSelectErrorTask(const NodeSelectResultPtr& result);
    virtual void DoSelectNodeRightTasks(const NodeSelectResultPtr& result);

    // The steps of a right daub, in their order. Each goes on with `ExeTask` when it is done.
    virtual void ShowNodeSelectRightAction(TaskQuence&) {}
    virtual void ShowToolItemCollectAni(TaskQuence&) {}
    virtual void ShowBingoEffect(TaskQuence&) {}
    virtual void SelectNodeRightTaskFinish(TaskQuence& task);
    static NodeSelectResultPtr ResultOf(const TaskQuence& task) { return task.State.As<NodeSelectResultPtr>(); }

private:
    /// One for each right daub. A chain holds its result, so the result cannot own it.
    std::vector<std::shared_ptr<TaskQuence>> _daubChains;
};

}  // namespace velmor
