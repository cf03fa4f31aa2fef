/*
 * Builds a graphic's mesh on demand and keeps it until a change or a new rectangle makes it stale.
 * `GetDrawing` has the subclass fill the mesh, checks the indices, applies the shade, then stores
 * texture and bounds beside it. The prefetch methods look only at what was built last.
 */
#include "platform/widgets/Graphic.h"

#include "platform/scene/Scene.h"

namespace velmor {
namespace {

Rect BoundsOf(const Mesh& mesh) {
    if (mesh.vertices.empty()) return {};
    Vec2 min = mesh.vertices.front().position;
    Vec2 max = min;
    for (const Vertex& vertex : mesh.vertices) {
        min = {std::min(min.x, vertex.position.x), std::min(min.y, vertex.position.y)};
        max = {std::max(max.x, vertex.position.x), std::max(max.y, vertex.position.y)};
    }
    return Rect::FromCorners(min, max);
}

void Shade(Mesh& mesh, Color shade) {
    for (Vertex& vertex : mesh.vertices) {
        const Color32 c = vertex.color;
        // Bytes go to 0..1 for the tint and back: 204 under a shade of 0.5 becomes 0.8 * 0.5 =
        // 0.4, or 102.
        vertex.color = (Color{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f} * shade).ToBytes();
    }
}

}  // namespace

bool Graphic::WasDrawnJustBefore() const {
    // The start value of -2 keeps a graphic that was never drawn out of this even in frame 0,
    // where the limit is -1.
    return _drawnInFrame >= Time().frame - 1;
}

void Graphic::PrefetchFields() const {
    for (const void* field : {static_cast<const void*>(this), static_cast<const void*>(&_color),
                              static_cast<const void*>(&_drawing), static_cast<const void*>(&_drawnInFrame)})
        __builtin_prefetch(field);
}

void Graphic::PrefetchDrawing() const {
    OwnNode().PrefetchPlace();
    const Mesh& mesh = _drawing.mesh;
    if (!mesh.vertices.empty()) {
        __builtin_prefetch(mesh.vertices.data());
        __builtin_prefetch(reinterpret_cast<const char*>(mesh.vertices.data() + mesh.vertices.size()) - 1);
    }
    if (!mesh.indices.empty()) __builtin_prefetch(mesh.indices.data());
    if (const Texture* texture = LastTexture()) __builtin_prefetch(&texture->atlasHint);
}

const Graphic::Drawing& Graphic::GetDrawing() {
    const Rect& rect = OwnNode().LocalRect();
    if (!_dirty && rect == _builtFor) return _drawing;
    _dirty = false;
    _builtFor = rect;

    _drawing.mesh.Clear();
    BuildMesh(_drawing.mesh);
    for (const int index : _drawing.mesh.indices) {
        if (index >= 0 && index < SizeOf(_drawing.mesh.vertices)) continue;
        // `_dirty` is already false, so later calls return this cached mesh; without its indices
        // it has no triangle that points outside the vertices.
        _drawing.mesh.indices.clear();
        ThrowBadIndex(index, SizeOf(_drawing.mesh.vertices));
    }
    if (_shade != colors::White) Shade(_drawing.mesh, _shade);
    _drawing.texture = MeshTexture();
    _drawing.bounds = BoundsOf(_drawing.mesh);
    return _drawing;
}

}  // namespace velmor
