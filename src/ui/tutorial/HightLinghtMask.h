#pragma once

#include "platform/widgets/Image.h"

namespace velmor {

/// An image with holes that follow other nodes' rectangles. The holes change the picture only and pass no clicks,
/// unless `holesPassTaps` lets what shows through them be tapped.
class HightLinghtMask : public Image {
public:
    TEMPLATE_FIELDS(Image, Mask, OtherMasks, holesPassTaps)

    /// Outside the holes as drawn, when they pass taps.
    bool CatchesPointerAt(Vec2 localPoint) const override;

    /// The targets. A missing or inactive one makes no hole, and their scale is ignored.
    Ref<Node> Mask;
    std::vector<Ref<Node>> OtherMasks;
    bool holesPassTaps = false;

protected:
    /// Only a new or moved hole has the mesh built again, so one that merely goes stays drawn.
    void OnUpdate() override;
    void BuildMesh(Mesh& mesh) override;

private:
    void Measure(const Ref<Node>& target);
    std::vector<Rect> GetSplitRects() const;

    std::vector<Rect> renderRects;
    std::vector<Rect> renderRectsCache;
};

}  // namespace velmor
