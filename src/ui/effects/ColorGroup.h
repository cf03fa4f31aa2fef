#pragma once

#include "platform/widgets/Graphic.h"

namespace velmor {

/// Colours all graphics that were on or below its node when it was created, inactive ones too.
class ColorGroup : public Component {
public:
    TEMPLATE_FIELDS(Component, Excepts)

    void SetColor(Color color);
    /// On the node's group; with `isAdd`, a node that has none gets one.
    static void SetColorGroup(const Ref<Node>& obj, Color color, bool isAdd = false);

    std::vector<Ref<Graphic>> Excepts;

protected:
    void OnCreate() override;

private:
    std::vector<Ref<Graphic>> graphics;
};

}  // namespace velmor
