/*
 * Copies the render texture's pixels each frame and cuts out the screen area that the node covers.
 * `OnStart` makes the texture and `OnUpdate` does nothing without it, so a render texture assigned
 * later isn't picked up.
 */
#include "ui/images/D3UIImage.h"

#include "framework/ui/UIManager.h"

namespace velmor {

void D3UIImage::OnCreate() {
    image = OwnNode().Get<Image>();
    ui3dCamera = UIManager::UI3DCamera();
}

void D3UIImage::OnStart() {
    if (!renderTexture || renderTexture->width <= 0 || renderTexture->height <= 0) return;
    texture = std::make_shared<Texture>(Bitmap(renderTexture->width, renderTexture->height));
}

void D3UIImage::OnUpdate() {
    if (!texture || !renderTexture || !ui3dCamera) return;
    const Rect& rect = OwnNode().LocalRect();
    const Vec2 a = ui3dCamera->WorldToScreenPoint(OwnNode().ToWorld(rect.Min()));
    const Vec2 b = ui3dCamera->WorldToScreenPoint(OwnNode().ToWorld(rect.Max()));
    // Sorted by axis, since projection may swap the corners: (300, 50) and (100, 200) give a cut
    // from (100, 50) to (300, 200).
    const Rect cut =
        Rect::FromCorners({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
    // A node partly outside the texture keeps its last picture, and the costly read is skipped.
    if (cut.x < 0 || cut.y < 0 || cut.XMax() > texture->Width() || cut.YMax() > texture->Height()) return;
    Bitmap pixels = renderTexture->ReadPixels();
    // A render texture resized since the first frame no longer fits the texture: there is nothing to read into.
    if (pixels.width != texture->Width() || pixels.height != texture->Height()) return;
    texture->Refill(std::move(pixels));
    Show(cut);
}

void D3UIImage::Show(const Rect& cut) {
    if (!_sprite) {
        _sprite = Sprite::From(texture, cut);
    } else if (cut != _cut) {
        // The sprite is changed in place, so the image has to be told to rebuild.
        _sprite->SetPixelRect(cut);
        image->MarkDirty();
    }
    _cut = cut;
    image->SetSprite(_sprite);
}

void D3UIImage::OnDestroy() {
    texture.reset();
    _sprite.reset();
    if (image) image->SetSprite(nullptr);
}

}  // namespace velmor
