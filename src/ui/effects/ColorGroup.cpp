/*
 * Collects the graphics once at creation and recolours that fixed list on demand.
 */
#include "ui/effects/ColorGroup.h"

namespace velmor {

void ColorGroup::OnCreate() {
    graphics = OwnNode().GetAllBelow<Graphic>(Inactive::Include);
    // Applied only here, so later changes to Excepts have no effect.
    for (const Ref<Graphic>& spared : Excepts) std::erase(graphics, spared);
}

void ColorGroup::SetColor(Color color) {
    for (const Ref<Graphic>& graphic : graphics) {
        // Graphics destroyed since then are skipped.
        if (graphic) graphic->SetColor(color);
    }
}

void ColorGroup::SetColorGroup(const Ref<Node>& obj, Color color, bool isAdd) {
    if (!obj) return;
    if (const auto group = isAdd ? obj->GetOrAdd<ColorGroup>() : obj->Get<ColorGroup>()) group->SetColor(color);
}

}  // namespace velmor
