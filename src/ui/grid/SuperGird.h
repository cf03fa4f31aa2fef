#pragma once

#include <vector>

#include "platform/media/Material.h"
#include "platform/scene/Node.h"
#include "ui/grid/GridNode.h"

namespace velmor {

/// Lays out cells in rows from the top left and finds them by place; it holds no scene nodes. With a data controller
/// it is a window on a larger grid, whose cells are recycled from edge to edge as it is dragged.
/// Lookups give null for anything outside the grid.
template <class T>
class SuperGird {
public:
    using Cell = std::shared_ptr<T>;
    using Row = std::vector<Cell>;
    using NodeCreater = Callback<Cell()>;

    SuperGird() = default;
    /// Fills a rectangle whose pivot is its centre.
    SuperGird(const Ref<Node>& rect, int horiCount, int vertCount) {
        if (!rect) return;
        SuperGird::InitDataByRect(rect, horiCount, vertCount);
        CreateGridNodes();
    }
    /// Follow it with `SetGridData` and `CreateGridNodes`.
    SuperGird(Ref<ISupuerGridDataCtrl> dataCtrl, int dataHoriCount, int datavertCount, NodeCreater nodeCreater = {})
        : _dataHoriNodeCount(dataHoriCount),
          _dataVertNodeCount(datavertCount),
          _dataCtrl(std::move(dataCtrl)),
          _nodeCreater(std::move(nodeCreater)) {}
    virtual ~SuperGird() = default;

    // These three drop the cells.
    virtual void InitDataByRect(const Ref<Node>& rect, int horiCount, int vertCount);
    /// As many columns and rows as cover the visible area.
    void SetGridData(Rect activeSize, float width, float height, Vec2 startPos, int startDataIndex,
                     NodeCreater nodeCreater = {});
    void SetGridData(int horiCount, int vertCount, float width, float height, Vec2 startPos,
                     NodeCreater nodeCreater = {});
    void CreateGridNodes();

    int vertCount() const { return _vertNodeCount; }
    int horiCount() const { return _horiNodeCount; }
    float gridNodeWidth() const { return _gridNodeWidth; }
    float gridNodeHeight() const { return _gridNodeHeight; }
    /// The centre of the first cell when the grid was last laid out.
    Vec2 startPos() const { return _startPos; }
    Cell head() const { return Get(0, 0); }
    Cell tail() const { return Get(_vertNodeCount - 1, _horiNodeCount - 1); }

    /// Row first, unlike `GetNode`.
    Cell Get(int vert, int hori) const { return Has(vert, hori) ? _gridNodes[vert][hori] : nullptr; }
    void Set(int vert, int hori, Cell cell) {
        if (Has(vert, hori)) _gridNodes[vert][hori] = std::move(cell);
    }

    virtual Cell GetNode(int horIndex, int vertex) const { return Get(vertex, horIndex); }
    /// One row, or one column; empty outside the grid.
    Row GetHoriNodes(int vertex) const;
    Row GetVertNodes(int hori) const;
    Cell GetNodeByDataIndex(int dataIndex) const;
    /// By the layout, whatever has been dragged since.
    virtual Cell GetNodeByLocalPos(Vec2 gridLocalPos) const;
    /// By where the cells are now, within the visible area.
    virtual Cell GetNodeByPos(Vec2 position) const;

    virtual void SwapNodePos(Cell a, Cell b);
    /// Drags by at most one cell, and not past the ends of the data. Gives the distance that it went.
    Vec2 MoveGird(Vec2 distance);
    /// Resizes the cells around the one at the origin; without one there, it does nothing.
    virtual void DoScale(float scaleRate, float nodeStartWidth, float nodeStartHeight);
    /// Closes the gaps that a new cell size has opened at the edges.
    virtual void SetRealStartPos();

    virtual void RebuildGrid();
    virtual void RebuildGrid(Vec2 startPos);
    virtual void RebuildGrid(const Ref<Node>& rect);
    /// This one also numbers the data afresh.
    virtual void RebuildGrid(Vec2 startPos, int startDataIndex, float nodeWidth, float nodeHeight);

    /// Outlines the cells that the controller picks, in place of what the last call drew under `parent`.
    virtual void DrawGrid(const Ref<Node>& parent, const MaterialPtr& m_LineMaterial);

protected:
    float _gridNodeWidth = 0;
    float _gridNodeHeight = 0;
    int _horiNodeCount = 0;
    int _vertNodeCount = 0;
    int _dataHoriNodeCount = 0;
    int _dataVertNodeCount = 0;
    Vec2 _startPos;
    int _startDataIndex = 0;
    Rect _activeSize;
    std::vector<Row> _gridNodes;
    Ref<ISupuerGridDataCtrl> _dataCtrl;
    NodeCreater _nodeCreater;

private:
    /// Which sides of the window have more data beyond them.
    struct MoreData {
        bool left, right, above, below;
    };

    bool Has(int vert, int hori) const {
        return vert >= 0 && vert < SizeOf(_gridNodes) && hori >= 0 && hori < SizeOf(_gridNodes[vert]);
    }
    Cell CellAtOffset(Vec2 fromTopLeft) const;
    void FitInto(Vec2 size);
    void Place(T& cell, int hori, int vert) const;
    int DataIndexAt(int hori, int vert) const { return _startDataIndex + vert * _dataHoriNodeCount + hori; }
    void Tell(void (ISupuerGridDataCtrl::*news)(GridNode&), T& cell) const {
        if (_dataCtrl) (*_dataCtrl.*news)(cell);
    }

    Rect Covered() const;
    MoreData DataBeyond() const;
    Vec2 GetCanMoveDistance(Vec2 distance) const;
    void CheckAndChangePos(Vec2 distance);
    /// Moves the column or row at one edge to the other.
    void DoChangeHori(int src, int des);
    void DoChangeVert(int src, int des);
};

/// Replaces the outlines under `parent` with those of these cells.
void DrawCellOutlines(Node& parent, const std::vector<GridNodePtr>& cells, const MaterialPtr& material);

}  // namespace velmor

#include "ui/grid/SuperGirdLayout.h"
#include "ui/grid/SuperGirdWindow.h"
