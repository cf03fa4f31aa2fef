#include "ui/images/D3UIImage.h"

#include "framework/ui/UIManager.h"

namespace velmor {

void D3UIImage::OnCreate() {
    image = OwnNode().Get<Image>();
    ui3dCamera = UIManager::UI3DCamera();
}

void D3UIImage::OnUpdate() {
    if (!renderTexture || !ui3dCamera) return;
    const Rect& rect = OwnNode().LocalRect();
    const Vec2 a = ui3dCamera->WorldToScreenPoint(OwnNode().ToWorld(rect.Min()));
    const Vec2 b = ui3dCamera->WorldToScreenPoint(OwnNode().ToWorld(rect.Max()));
    const Rect cut =
        Rect::FromCorners({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
    if (cut.x < 0 || cut.y < 0 || cut.XMax() > renderTexture->width || cut.YMax() > renderTexture->height) return;
    // A texture's pixels never change, so each frame gets its own; the sprite is its only owner.
    image->SetSprite(Sprite::From(std::make_shared<Texture>(renderTexture->ReadPixels()), cut));
}

void D3UIImage::OnDestroy() {
    if (image) image->SetSprite(nullptr);
}

}  // namespace velmor
