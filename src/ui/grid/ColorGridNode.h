#pragma once

#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/grid/GridNode.h"

namespace velmor {

/// A cell with a view: an image, and a text on its first child. What the view lacks is skipped.
class ColorGridNode : public GridNode {
public:
    void Init(const Ref<Node>& touchObj) {
        obj = touchObj;
        text = obj->ChildCount() > 0 ? obj->Child(0)->Get<Text>() : nullptr;
        image = obj->Get<Image>();
        if (image) _boxMaterial = image->material;
        UpdateTouchObjPos();
        UpdateText();
    }

    void UpdateTouchObjPos() {
        if (obj) obj->SetLocalPosition(pos);
    }
    void UpdateText() { SetText(std::to_string(dataIndex)); }
    /// The font follows the cell's width, whatever the scale.
    void ScaleText(float /*value*/) {
        if (text) text->SetFontSize(std::nearbyint(width / 2));
    }
    void SetText(std::string value) {
        if (text) text->SetText(std::move(value));
    }
    void SetColor(Color color) {
        if (image) image->SetColor(color);
    }
    void ShowHiddenText(bool isShow) {
        if (text) text->GetNode()->SetActive(isShow);
    }
    void ShowHiddenBox(bool isShow) {
        if (image) image->material = isShow ? _boxMaterial : nullptr;
    }

    Ref<Node> obj;
    Ref<Text> text;
    Ref<Image> image;

private:
    MaterialPtr _boxMaterial;
};

}  // namespace velmor
