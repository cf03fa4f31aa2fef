/*
 * Sets, clears or adjusts the material of one image, which is looked up on first use and then
 * kept.
 */
#pragma once

#include "platform/widgets/Image.h"

namespace velmor {

/// Switches an outline material on an image; by default, on that of its own node.
class DrawBoxLine : public Component {
public:
    TEMPLATE_FIELDS(Component, image, isDrawBox, boxlineMatri)

    void UpdateScaleRate(float rate) {
        // This writes into the material itself, so other images that share it are affected too.
        if (FindImage() && image->material) image->material->floats["_ScaleRate"] = rate;
    }
    // The outline material stays in boxlineMatri, so ShowBoxLine can bring it back.
    void ClearnBoxLine() {
        if (FindImage()) image->material = nullptr;
    }
    void SetBoxlineMatri(MaterialPtr material, bool isShow) {
        // Without an image, the new material is not stored either.
        if (!FindImage()) return;
        boxlineMatri = std::move(material);
        if (isShow) ShowBoxLine();
    }
    void ShowBoxLine() {
        if (FindImage() && boxlineMatri) image->material = boxlineMatri;
    }

    Ref<Image> image;
    bool isDrawBox = false;
    MaterialPtr boxlineMatri;

private:
    bool FindImage() {
        if (!image) image = OwnNode().Get<Image>();
        return bool(image);
    }
};

}  // namespace velmor
