#pragma once

#include <memory>

#include "platform/scene/Geometry.h"
#include "shared/core/Object.h"

namespace velmor {

/// One cell of a `SuperGird`. Places are in the space of the rectangle that holds the grid.
class GridNode : public Object {
public:
    /// Brings the corners up to date.
    void UpdateBunods() {
        leup = pos + Vec2{-width, height} / 2;
        reup = pos + Vec2{width, height} / 2;
        ledow = pos + Vec2{-width, -height} / 2;
        redow = pos + Vec2{width, -height} / 2;
    }

    /// The centre.
    Vec2 pos;
    /// Column and row in the visible grid, from the top left. Recycling leaves them stale until the next rebuild.
    int horiPosIndex = 0;
    int vertPosIndex = 0;
    int dataIndex = 0;
    float width = 0;
    float height = 0;
    /// Top left, top right, bottom left, bottom right.
    Vec2 leup, reup, ledow, redow;
};
using GridNodePtr = std::shared_ptr<GridNode>;

/// Owns the views of a grid's cells, and is told what happens to the cells.
struct ISupuerGridDataCtrl {
    virtual ~ISupuerGridDataCtrl() = default;
    virtual void DoCreateNode(GridNode& node) = 0;
    /// The cell shows another item now, or has gone to another place.
    virtual void DoChangeDataIndex(GridNode& node) = 0;
    /// A drag has shifted the cell.
    virtual void DoMoveNode(GridNode& node) = 0;
    virtual bool NeedDrawGrid(GridNode& node) = 0;
    /// The cell was laid out anew.
    virtual void DoRebuildGird(GridNode& node) = 0;
};

}  // namespace velmor
