/*
 * Places child nodes in rows, columns and grids. Enabled groups join a list held by the scene's
 * `LayoutPass`, which arranges them inner ones first, because an outer group measures the sizes
 * that inner ones may set. Each `Arrange` collects the children, measures their block, calls
 * `PlaceBlock`, and only then places each child, since `PlaceBlock` may resize the node.
 */
#include "platform/widgets/LayoutGroup.h"

#include "platform/scene/Scene.h"
#include "shared/core/Guard.h"

namespace velmor {
namespace {

/// The scene's running groups.
struct LayoutPass : Object {
    LayoutPass() { Scene::Current().layingOut.Add({this, &LayoutPass::Run}); }

    /// Groups are enabled from the top down, so going backwards sizes the inner ones first.
    void Run() {
        std::erase_if(groups, [](const Ref<LayoutGroup>& group) { return !group || !group->IsRunning(); });
        // An index stays valid if an `Arrange` enables another group and the vector grows.
        for (int i = SizeOf(groups) - 1; i >= 0; --i) {
            if (const Ref<LayoutGroup> group = groups[i]) Guarded([&] { group->Arrange(); });
        }
    }

    std::vector<Ref<LayoutGroup>> groups;
};

}  // namespace

void LayoutGroup::ArrangeBelow(const Node& node) {
    const auto groups = node.GetAllBelow<LayoutGroup>();
    for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
        if ((*group)->IsEnabled()) (*group)->Arrange();
    }
}

void LayoutGroup::OnEnable() {
    auto& groups = Scene::Current().Service<LayoutPass>().groups;
    // A disabled group stays listed until the next `Run`, so one enabled again before that may
    // still be here.
    if (std::ranges::count(groups, Ref(this)) == 0) groups.emplace_back(this);
}

std::vector<Node*> LayoutGroup::ArrangedChildren() const {
    std::vector<Node*> children;
    for (const auto& child : OwnNode().OwnedChildren()) {
        if (child->IsActive() && !child->Get<IgnoreLayout>()) children.push_back(child.get());
    }
    return children;
}

Rect LayoutGroup::PlaceBlock(Vec2 size) {
    const Vec2 padded = size + Vec2{padding.left + padding.right, padding.top + padding.bottom};
    if (fitWidth) OwnNode().SetWidth(padded.x);
    if (fitHeight) OwnNode().SetHeight(padded.y);
    // Must read the rectangle after the fitting above. In a 300x200 node with its lower left at
    // (0, 0), centred, a 100x40 block with padding 10 starts at (150, 100) - (60, 30) + (10, 10) =
    // (100, 80).
    const Vec2 lowerLeft =
        OwnNode().LocalRect().At(alignment) - padded * alignment + Vec2{padding.left, padding.bottom};
    return Rect::FromCorners(lowerLeft, lowerLeft + size);
}

void LayoutGroup::PlaceChild(Node& child, Vec2 lowerLeft) {
    // A node's position is that of its pivot, not of its corner.
    child.SetLocalPosition(lowerLeft + child.Size() * child.Pivot());
}

void LineLayout::Arrange() {
    const auto along = _isRow ? &Vec2::x : &Vec2::y;
    const auto across = _isRow ? &Vec2::y : &Vec2::x;
    std::vector<Node*> children = ArrangedChildren();
    // The cursor climbs along y, so the last child goes first, at the bottom.
    if (!_isRow) std::ranges::reverse(children);

    Vec2 size;
    size.*along = spacing * std::max(SizeOf(children) - 1, 0);
    for (const Node* child : children) {
        size.*along += child->Size().*along;
        size.*across = std::max(size.*across, child->Size().*across);
    }
    Vec2 cursor = PlaceBlock(size).Min();
    for (Node* child : children) {
        Vec2 corner = cursor;
        // Shares out the spare room across the line: a child 20 high in a row 40 high moves up by
        // 10 at alignment 0.5.
        corner.*across += (size.*across - child->Size().*across) * alignment.*across;
        PlaceChild(*child, corner);
        cursor.*along += child->Size().*along + spacing;
    }
}

void GridLayout::Arrange() {
    const std::vector<Node*> children = ArrangedChildren();
    const int count = SizeOf(children);
    const Vec2 pitch = cellSize + spacing;
    // The last cell needs no gap after it, so one spacing is added: a width of 320 with cells of
    // 100 and gaps of 10 gives 330 / 110 = 3. The small term below absorbs rounding.
    const float room = OwnNode().Size().x - padding.left - padding.right + spacing.x;
    const int fitting = static_cast<int>(room / std::max(pitch.x, 1.0f) + 1e-3f);
    const int perRow = std::clamp(columns > 0 ? columns : fitting, 1, std::max(count, 1));
    const int rows = (count + perRow - 1) / perRow;

    // Each pitch carries a gap, so the final one comes off. Without children that would leave a
    // size made of a lone cell's width and a negative gap, hence the zero.
    const Rect block = PlaceBlock(count == 0 ? Vec2{} : Vec2{pitch.x * perRow, pitch.y * rows} - spacing);
    for (int i = 0; i < count; ++i) {
        children[i]->SetSize(cellSize);
        PlaceChild(*children[i],
                   {block.x + pitch.x * (i % perRow), block.YMax() - cellSize.y - pitch.y * (i / perRow)});
    }
}

}  // namespace velmor
