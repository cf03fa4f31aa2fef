/*
 * Draws cells as closed line strips under one holder node, which the next call replaces as a
 * whole.
 */
#include "ui/grid/SuperGird.h"

#include "platform/media/LineStrip.h"

namespace velmor {

void DrawCellOutlines(Node& parent, const std::vector<GridNodePtr>& cells, const MaterialPtr& material) {
    constexpr char holderName[] = "GridLines";
    if (const Ref<Node> old = parent.Find(holderName)) old->Destroy();
    const Ref<Node> holder = Node::Create(holderName, &parent);
    holder->SetLocalPosition({});
    for (const GridNodePtr& cell : cells) {
        // The corners do not follow the cell's place and size by themselves, so they are refreshed
        // before use.
        cell->UpdateBunods();
        const Ref<LineStrip> line = Node::Create("Outline", holder)->Add<LineStrip>();
        line->inWorldSpace = false;
        line->material = material;
        // The first corner is repeated to close the outline.
        line->SetPoints({cell->leup, cell->reup, cell->redow, cell->ledow, cell->leup});
    }
}

}  // namespace velmor
