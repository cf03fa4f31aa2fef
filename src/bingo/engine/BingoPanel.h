#pragma once

#include <map>

#include "bingo/engine/BingoNode.h"
#include "bingo/engine/BingoShape.h"
#include "bingo/engine/PanelBingoInfo.h"

namespace velmor {

/// One card of a round: its cells, its state and the bingos won on it.
class BingoPanel : public DataContanerBase, public std::enable_shared_from_this<BingoPanel> {
public:
    BingoPanel(Ref<BingoEngine> engine, std::shared_ptr<BingoShape> shapeManager);
    BingoPanel(const BingoPanel&) = delete;

    /// Builds, plans and numbers the cells, once.
    void InitPanel();
    void InitNumberToNodeMap();

    virtual void UpdatePanelState(velmor::PanelSate state) { PanelSate = state; }
    /// Neither won nor lost.
    virtual bool IsActive() const { return PanelSate != PanelSate::BingoRight && PanelSate != PanelSate::BingoError; }
    static bool CanOpration(const BingoPanelPtr& panel) { return panel && panel->PanelSate == PanelSate::Operation; }

    // None, or no cells, outside the card.
    BingoNodePtr GetNode(int hori, int vert) const;
    BingoNodes GetHoriNodes(int vertex) const;
    BingoNodes GetVertNodes(int hori) const;
    BingoNodePtr ShapeNodeToBingoNode(const BingoShapeNode* shapeNode) const;
    BingoNodes ShapeNodesToBingoNodes(const ShapeNodes& shapeNodes) const;

    /// Numbers, items and daubs move with the cells.
    virtual void SwapNodePos(BingoNodePtr a, BingoNodePtr b);

    /// Finds nothing without conditions.
    BingoNodes FindAllNodes(const NodeFilters& conditions) const;
    /// The first match after a random start, which is not a uniform choice among the matches.
    BingoNodePtr RandomFindNode(const NodeFilters& conditions = {}) const;
    /// Among the cells that can take an item: undaubed, empty and not the centre.
    virtual BingoNodePtr FindCanUseNoCenterNode(const NodeFilters& conditions = {}) const;
    virtual BingoNodes FindCanUseNoCenterNodes(const NodeFilters& conditions = {}) const;
    /// Visits the cells until `action` returns false.
    void OprationNodes(const NodeFilter& action) const;

    /// Puts every unit of the items on a free cell, as far as there are any, and returns those cells.
    virtual BingoNodes RandomCreateToolItem(const std::vector<ToolsItem>& items, const NodeFilters& conditions = {});

    int GetBingoCount(BingoType type) const;
    void AddBingoInfo(BingoType type, BingoNodes nodes = {});
    void AddShapeBingoInfo(int shapeId, BingoNodes nodes);
    /// The complete shapes through a cell that are not yet among the card's bingos.
    virtual BingoShapeItems GetNewShapeNodes(const BingoNodePtr& node) const;
    /// The open shapes whose missing cells are fewest and least shared with other open shapes.
    virtual BingoShapeItems GetUseRoketSelectShape(int count) const;

    int PanelId = 0;
    Ref<BingoEngine> Engine;
    velmor::PanelSate PanelSate = PanelSate::StartInit;
    const std::shared_ptr<BingoShape> ShapeManager;
    const int HoriCount;
    const int VertCount;
    /// Row by row, so that it is the card's table of cells as well.
    BingoNodes AllNodes;
    std::map<int, BingoNodePtr> NumberToNodeMap;
    /// How many bingos the card is planned to reach.
    int TargetBingoCount = 0;
    std::vector<PanelBingoInfoPtr> BingoInfos;

    /// Makes the cells, when they are to be more than a `BingoNode`.
    std::function<BingoNodePtr(BingoPanel&, int column, int row)> NodeCreater;
    std::function<std::vector<CellNumber>(BingoPanel&)> NumberCreater;

protected:
    virtual void InitStart() {}
    virtual void CreateNumberPre() {}
    virtual void InitFinish() {}

private:
    void CreateNodes();
    void CreateNumber();
};

}  // namespace velmor
