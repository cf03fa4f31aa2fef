#pragma once

#include "framework/ui/Axis.h"
#include "platform/scene/Node.h"
#include "shared/core/Callback.h"

namespace velmor {

/// An endless strip of cells inside a container. A cell that leaves at one end comes back at the other, bound to the
/// next data index.
class LoopScrollReel : public Component {
public:
    /// Binds a cell's view to a data index, which may be any integer.
    using Binder = Callback<void(Ref<Node> view, int dataIndex, int posIndex)>;

    struct ReelCell {
        // `dir` is 0 for x and 1 for y.
        float GetSizeDir(int dir) const { return obj ? Along(obj->Size(), dir) : 0; }
        float Position(int dir) const { return Along(obj->LocalPosition(), dir); }
        void UpdateObjPos(int dir, const std::function<float(float)>& updater) const;
        void Place(int dir, float position) const;

        Ref<Node> obj;
        int dataIndex = 0;
        int posIndex = -1;
        /// Free for derived reels.
        Vec2 targetPos;
    };

    TEMPLATE_FIELDS(Component, direction)

    /// Without a container, the reel's own node holds the cells.
    virtual void Init(int index, Binder updateDataIndex, const Ref<Node>& itemTemplate, const Ref<Node>& contaner);
    virtual void InitInerData() {}
    virtual void CreateItems(int startIndex);
    /// Lays the cells out one after another, downwards or to the right.
    virtual void RestItemPos(float startPos);
    virtual void DoMove(float distance);
    /// By its place in the strip, whatever its `posIndex`; none outside it.
    virtual Ref<Node> GetItem(int posIndex) const;

    virtual int Index() const { return _index; }
    /// The last move's distance.
    float Speed() const { return _speed; }
    bool AllowUpdateItem() const { return allowUpdateItem; }
    float ContanerSize() const { return moveRange.B - moveRange.A; }
    Axis ScrollDirection() const { return static_cast<Axis>(direction); }
    void SetScrollDirection(Axis axis) { direction = static_cast<int>(axis); }

protected:
    static float Along(Vec2 vector, int dir) { return dir == 0 ? vector.x : vector.y; }

    virtual void UpdateItems(float distance);
    virtual bool IsOutTheBouns(const ReelCell& item, float distance) const;

    /// Empties the strip and measures the container. Before `Init` it warns and gives false.
    bool BeginStrip();
    /// Copies the template until the container has this many children.
    void FillContainer(int count) const;
    void Bind(const ReelCell& cell) const { itemUpdateIndex(cell.obj, cell.dataIndex, cell.posIndex); }

    /// Top to bottom, or left to right.
    std::vector<ReelCell> reelItems;
    Ref<Node> itemTemplate;
    Binder itemUpdateIndex;
    Ref<Node> contaner;
    int direction = 1;
    /// The container's lower and upper edge.
    struct {
        float A = 0;
        float B = 0;
    } moveRange;
    bool allowUpdateItem = true;

private:
    /// The way along the axis in which the strip goes on.
    float Onwards() const { return direction == 0 ? 1 : -1; }

    int _index = 0;
    float _speed = 0;
};

}  // namespace velmor
