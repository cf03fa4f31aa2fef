#include "platform/render/DrawList.h"

#include "platform/scene/Scene.h"
#include "platform/widgets/Camera.h"
#include "platform/widgets/Graphic.h"
#include "shared/core/Guard.h"

namespace velmor {
namespace {

const Texture& PlainWhite() {
    static const Texture white(Bitmap(2, 2, Color32{}));
    return white;
}

Color32 Faded(Color32 color, float alpha) {
    if (color.a == 255 && alpha >= 1) return color;
    const float factor = std::min(alpha, 1.0f) * color.a / 255;
    const auto scale = [&](int channel) { return static_cast<std::uint8_t>(channel * factor + 0.5f); };
    return {scale(color.r), scale(color.g), scale(color.b), scale(255)};
}

}  // namespace

void DrawList::Build() {
    Build(Scene::Current().Top(), Camera::MainWorldToScreen(), Scene::Current().screenSize);
}

void DrawList::Build(const Node& root, const Affine& worldToScreen, Vec2 screenSize) {
    size = screenSize;
    mesh.Clear();
    batches.clear();
    atlas.BeginFrame();
    CollectInDrawOrder(root, _graphics);
    const Affine worldToPixels = Affine{{1, 0}, {0, -1}, {0, size.y}} * worldToScreen;
    for (const OrderedGraphic& item : _graphics) Guarded([&] { Add(item, worldToPixels); });
}

void DrawList::Add(const OrderedGraphic& item, const Affine& worldToPixels) {
    if (!(item.state.alpha > 0 && item.graphic->GetColor().a > 0)) return;
    const Graphic::Drawing& drawing = item.graphic->GetDrawing();
    if (drawing.mesh.indices.empty()) return;

    const Affine toPixels = worldToPixels * item.graphic->MeshToWorld();
    const Rect screen{0, 0, size.x, size.y};
    const Rect clip = item.state.clip ? worldToPixels.Bounds(*item.state.clip).Intersection(screen) : screen;
    const Rect bounds = toPixels.Bounds(drawing.bounds);
    if (!bounds.Overlaps(clip)) return;

    const Atlas::Slot& slot = atlas.Place(drawing.texture ? *drawing.texture : PlainWhite());
    if (batches.empty() || batches.back().page != slot.page || batches.back().clip != clip) {
        // What lies wholly inside both clips looks the same under either, and need not break the batch.
        const auto holds = [&](const Rect& area) { return area.Contains(bounds.Min()) && area.Contains(bounds.Max()); };
        const bool joins =
            !batches.empty() && batches.back().page == slot.page && holds(clip) && holds(batches.back().clip);
        if (!joins) batches.push_back({slot.page, clip, SizeOf(mesh.indices), 0});
    }

    const int firstVertex = SizeOf(mesh.vertices);
    for (const Vertex& vertex : drawing.mesh.vertices) {
        mesh.vertices.push_back({toPixels.Point(vertex.position), Faded(vertex.color, item.state.alpha),
                                 slot.uvOrigin + vertex.uv * slot.uvScale});
    }
    for (const int index : drawing.mesh.indices) mesh.indices.push_back(firstVertex + index);
    batches.back().indexCount += SizeOf(drawing.mesh.indices);
}

}  // namespace velmor
