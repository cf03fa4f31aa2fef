#include "platform/render/DrawList.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/render/DrawPlan.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Camera.h"
#include "platform/widgets/Graphic.h"
#include "shared/core/Guard.h"

namespace velmor {
namespace {

/// Textures that were placed in the order of earlier frames can end up on alternating pages.
constexpr int MostPageChanges = 8;

/// How many batches back a drawing may look for one on its page; it keeps building a long list from growing slow.
constexpr std::size_t MostBatchesPassed = 32;

/// Of the list being built.
bool drawsEveryFrame = false;

/// Whether the two may share a pixel. A pixel on either's edge counts, and so does any doubt.
bool MayTouch(const Rect& a, const Rect& b) {
    const bool apart = a.XMax() + 1 < b.x || b.XMax() + 1 < a.x || a.YMax() + 1 < b.y || b.YMax() + 1 < a.y;
    return !apart;
}

Rect Enclosing(const Rect& a, const Rect& b) {
    return Rect::FromCorners({std::min(a.x, b.x), std::min(a.y, b.y)},
                             {std::max(a.XMax(), b.XMax()), std::max(a.YMax(), b.YMax())});
}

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

float FloatOf(const Material& material, const char* name, float fallback) {
    const auto found = material.floats.find(name);
    return found == material.floats.end() ? fallback : found->second;
}

/// A sheet material shows one cell of its sprite at a time, "_Speed" cells a second, row by row from the top left.
void PickSheetCell(const Material& material, Mesh& mesh) {
    const int columns = static_cast<int>(FloatOf(material, "_HriCount", 0));
    const int rows = static_cast<int>(FloatOf(material, "_VerCount", 0));
    if (columns < 1 || rows < 1 || mesh.vertices.empty()) return;
    const int cells = std::clamp(static_cast<int>(FloatOf(material, "_AllCount", 0)), 1, columns * rows);
    const double shown = std::floor(Time().gameTime * static_cast<double>(FloatOf(material, "_Speed", 1)));
    const int cell = static_cast<int>(std::fmod(std::fmod(shown, cells) + cells, cells));

    Vec2 low = mesh.vertices.front().uv;
    Vec2 high = low;
    for (const Vertex& vertex : mesh.vertices) {
        low = {std::min(low.x, vertex.uv.x), std::min(low.y, vertex.uv.y)};
        high = {std::max(high.x, vertex.uv.x), std::max(high.y, vertex.uv.y)};
    }
    const Vec2 share{1.0f / columns, 1.0f / rows};
    const Vec2 origin = low + Vec2{float(cell % columns), float(rows - 1 - cell / columns)} * (high - low) * share;
    for (Vertex& vertex : mesh.vertices) vertex.uv = origin + (vertex.uv - low) * share;
}

/// An outline material frames the drawing's rectangle inside its edge: "OutlineWidth" units wide, times "_ScaleRate",
/// in the colour "OutlineRed", "OutlineGreen", "OutlineBlue", "OutlineAlpha" (black by default).
Mesh OutlineOf(const Material& material, const Rect& area) {
    Mesh outline;
    const float width = FloatOf(material, "OutlineWidth", 0) * FloatOf(material, "_ScaleRate", 1);
    if (!(width > 0) || area.width <= 0 || area.height <= 0) return outline;
    const Color color{FloatOf(material, "OutlineRed", 0), FloatOf(material, "OutlineGreen", 0),
                      FloatOf(material, "OutlineBlue", 0), FloatOf(material, "OutlineAlpha", 1)};
    const float across = std::min({width, area.width / 2, area.height / 2});
    const Rect uv{0, 0, 1, 1};
    outline.AddQuad({area.x, area.y, area.width, across}, color.ToBytes(), uv);
    outline.AddQuad({area.x, area.YMax() - across, area.width, across}, color.ToBytes(), uv);
    outline.AddQuad({area.x, area.y + across, across, area.height - 2 * across}, color.ToBytes(), uv);
    outline.AddQuad({area.XMax() - across, area.y + across, across, area.height - 2 * across}, color.ToBytes(), uv);
    return outline;
}

}  // namespace

void DrawList::Build(const std::function<void()>& whilePicturesAreMade) {
    Build(Scene::Current().Top(), Camera::MainWorldToScreen(), Scene::Current().screenSize, whilePicturesAreMade);
}

bool DrawList::DrawsEveryFrame() {
    return drawsEveryFrame;
}

void DrawList::Build(const Node& root, const Affine& worldToScreen, Vec2 screenSize,
                     const std::function<void()>& whilePicturesAreMade) {
    const int frame = Time().frame;
    const bool outer = std::exchange(drawsEveryFrame, _lastFrame && frame - *_lastFrame <= 1);
    _lastFrame = frame;
    size = screenSize;
    mesh.Clear();
    batches.clear();
    _batchCovers.clear();
    atlas.BeginFrame();
    if (&root == &Scene::Current().Top()) {
        DrawPlan::Current().CollectInDrawOrder(_graphics);
    } else {
        CollectInDrawOrder(root, _graphics);
    }
    const Affine worldToPixels = Affine{{1, 0}, {0, -1}, {0, size.y}} * worldToScreen;
    // Each graphic's memory lies apart from the others': asking for the next ones' in stages while one is added
    // lets the waits overlap.
    constexpr std::size_t FieldsAhead = 8;
    constexpr std::size_t DrawingAhead = 4;
    constexpr std::size_t SlotAhead = 2;
    const std::size_t first = FirstSeen(worldToPixels);
    const auto ahead = [&](std::size_t i, std::size_t by) {
        return i + by < _graphics.size() ? _graphics[i + by].graphic : nullptr;
    };
    for (std::size_t i = first; i < first + FieldsAhead && i < _graphics.size(); ++i)
        _graphics[i].graphic->PrefetchFields();
    for (std::size_t i = first; i < first + DrawingAhead && i < _graphics.size(); ++i)
        _graphics[i].graphic->PrefetchDrawing();
    for (std::size_t i = first; i < _graphics.size(); ++i) {
        if (const Graphic* graphic = ahead(i, FieldsAhead)) graphic->PrefetchFields();
        if (const Graphic* graphic = ahead(i, DrawingAhead)) graphic->PrefetchDrawing();
        if (const Graphic* graphic = ahead(i, SlotAhead); graphic && graphic->LastTexture())
            atlas.Prefetch(*graphic->LastTexture());
        Guarded([&] { Add(_graphics[i], worldToPixels); });
    }
    if (whilePicturesAreMade) Guarded(whilePicturesAreMade);
    atlas.FinishPlacing();
    JoinBatches();
    if (PageChanges() > MostPageChanges) atlas.Repack();
    drawsEveryFrame = outer;
}

int DrawList::PageChanges() const {
    int changes = 0;
    for (std::size_t i = 1; i < batches.size(); ++i) changes += batches[i].page != batches[i - 1].page;
    return changes;
}

std::size_t DrawList::FirstSeen(const Affine& worldToPixels) {
    const auto hides = [&](std::size_t i) {
        bool hidden = false;
        Guarded([&] { hidden = HidesTheScreen(_graphics[i], worldToPixels); });
        return hidden;
    };
    // Looking for it touches every graphic in front of it, so what was found is kept for a few frames while the
    // list keeps its length. Until the next look, less may be left out than could be.
    constexpr int FramesBetweenLooks = 16;
    if (_graphics.size() == _lastCover.among && ++_lastCover.frames < FramesBetweenLooks) {
        if (!_lastCover.graphic) return 0;
        const auto kept = std::ranges::find(_graphics, _lastCover.graphic, &OrderedGraphic::graphic);
        if (kept != _graphics.end() && hides(kept - _graphics.begin())) return kept - _graphics.begin();
    }
    _lastCover = {nullptr, _graphics.size(), 0};
    for (std::size_t i = _graphics.size(); i-- > 0;) {
        if (!hides(i)) continue;
        _lastCover.graphic = _graphics[i].graphic;
        return i;
    }
    return 0;
}

bool DrawList::HidesTheScreen(const OrderedGraphic& item, const Affine& worldToPixels) const {
    // An opaque upright rectangle as two triangles, over the whole screen and unclipped there, such as a backdrop.
    // Most graphics lie in a clip smaller than the screen, or in a faded group: that is told from the state alone,
    // before the graphic's memory is touched.
    const Rect screen{0, 0, size.x, size.y};
    const auto holdsScreen = [&](const Rect& area) {
        return area.Contains(screen.Min()) && area.Contains(screen.Max());
    };
    if (item.state.alpha < 1) return false;
    if (item.state.clip && !holdsScreen(worldToPixels.Bounds(*item.state.clip))) return false;
    if (item.graphic->material || item.graphic->GetColor().a < 1) return false;
    // What has changed since the last frame waits for a later look: building it here would build it twice.
    const Graphic::Drawing* built = item.graphic->BuiltDrawing();
    if (!built) return false;
    const Graphic::Drawing& drawing = *built;
    const Mesh& quad = drawing.mesh;
    if (quad.vertices.size() != 4 || quad.indices.size() != 6) return false;

    const Affine toPixels = worldToPixels * item.graphic->MeshToWorld();
    std::array<Vec2, 4> corners;
    for (std::size_t v = 0; v < 4; ++v) {
        if (quad.vertices[v].color.a != 255) return false;
        corners[v] = toPixels.Point(quad.vertices[v].position);
    }
    const auto [left, right] = std::ranges::minmax(corners, {}, &Vec2::x);
    const auto [bottom, top] = std::ranges::minmax(corners, {}, &Vec2::y);
    if (!holdsScreen(Rect::FromCorners({left.x, bottom.y}, {right.x, top.y}))) return false;
    for (std::size_t a = 0; a < 4; ++a) {
        const bool atCorner =
            (corners[a].x == left.x || corners[a].x == right.x) && (corners[a].y == bottom.y || corners[a].y == top.y);
        if (!atCorner) return false;
        for (std::size_t b = a + 1; b < 4; ++b) {
            if (corners[a] == corners[b]) return false;
        }
    }
    // Two triangles of distinct corners cover the rectangle when the two corners that they share are opposite.
    const auto& index = quad.indices;
    const auto distinct = [&](int i) {
        return index[i] != index[i + 1] && index[i] != index[i + 2] && index[i + 1] != index[i + 2];
    };
    if (!distinct(0) || !distinct(3)) return false;
    std::vector<Vec2> shared;
    for (int i = 0; i < 3; ++i) {
        if (std::find(index.begin() + 3, index.end(), index[i]) != index.end()) shared.push_back(corners[index[i]]);
    }
    if (shared.size() != 2 || shared[0].x == shared[1].x || shared[0].y == shared[1].y) return false;
    if (!drawing.texture) return true;
    // A texture refilled since it was placed may no longer be opaque.
    const Atlas::Slot* slot = atlas.Find(*drawing.texture);
    return slot && slot->opaque && slot->version == drawing.texture->Version();
}

void DrawList::Add(const OrderedGraphic& item, const Affine& worldToPixels) {
    if (!(item.state.alpha > 0 && item.graphic->GetColor().a > 0)) return;
    const Graphic::Drawing& drawing = item.graphic->GetDrawing();
    item.graphic->NoteDrawn(Time().frame);
    if (drawing.mesh.indices.empty()) return;

    const Affine toPixels = worldToPixels * item.graphic->MeshToWorld();
    const Rect screen{0, 0, size.x, size.y};
    const Rect clip = item.state.clip ? worldToPixels.Bounds(*item.state.clip).Intersection(screen) : screen;
    const Rect bounds = toPixels.Bounds(drawing.bounds);
    if (!bounds.Overlaps(clip)) return;

    const Material* material = item.graphic->material.get();
    // Plain pointers: counting references to shared textures for every drawing is a cost worth sparing.
    const Texture* texture = drawing.texture.get();
    if (material && texture) {
        if (const auto mask = material->textures.find("Mask"); mask != material->textures.end() && mask->second)
            texture = MaskedTexture(drawing.texture, mask->second).get();
    }
    if (material && material->floats.contains("_HriCount")) {
        Mesh shown = drawing.mesh;
        PickSheetCell(*material, shown);
        Append(shown, texture, item.state.alpha, toPixels, clip, bounds);
    } else {
        Append(drawing.mesh, texture, item.state.alpha, toPixels, clip, bounds);
    }
    if (!material) return;
    const Mesh outline = OutlineOf(*material, drawing.bounds);
    if (!outline.indices.empty()) Append(outline, nullptr, item.state.alpha, toPixels, clip, bounds);
}

const TexturePtr& DrawList::MaskedTexture(const TexturePtr& source, const TexturePtr& mask) {
    std::erase_if(_masked,
                  [](const auto& entry) { return entry.second.source.expired() || entry.second.mask.expired(); });
    Masked& masked = _masked[{source.get(), mask.get()}];
    if (masked.shown) return masked.shown;
    masked = {source, mask, nullptr};
    // Made when the atlas first asks; the mask stretches over the whole texture. It holds the two weakly, or the
    // entry would keep them alive for as long as the list lives.
    const int width = source->Width();
    const int height = source->Height();
    masked.shown = std::make_shared<Texture>(width, height, [=, from = masked.source, by = masked.mask] {
        const TexturePtr source = from.lock();
        const TexturePtr mask = by.lock();
        if (!source || !mask) return Bitmap(width, height);
        Bitmap pixels = source->Pixels();
        const Bitmap cover = mask->Pixels();
        if (cover.width == 0 || cover.height == 0) return pixels;
        for (int y = 0; y < pixels.height; ++y) {
            for (int x = 0; x < pixels.width; ++x) {
                const int through = cover.At(x * cover.width / pixels.width, y * cover.height / pixels.height).a;
                Color32& pixel = pixels.At(x, y);
                const auto scale = [&](std::uint8_t channel) {
                    return static_cast<std::uint8_t>((channel * through + 127) / 255);
                };
                pixel = {scale(pixel.r), scale(pixel.g), scale(pixel.b), scale(pixel.a)};
            }
        }
        return pixels;
    });
    return masked.shown;
}

void DrawList::Append(const Mesh& part, const Texture* texture, float alpha, const Affine& toPixels, const Rect& clip,
                      const Rect& bounds) {
    if (part.vertices.empty()) return;
    const Atlas::Slot& slot = atlas.Place(texture ? *texture : PlainWhite());
    const int firstVertex = SizeOf(mesh.vertices);
    Vec2 low = toPixels.Point(part.vertices.front().position);
    Vec2 high = low;
    for (const Vertex& vertex : part.vertices) {
        const Vec2 position = toPixels.Point(vertex.position);
        low = {std::min(low.x, position.x), std::min(low.y, position.y)};
        high = {std::max(high.x, position.x), std::max(high.y, position.y)};
        mesh.vertices.push_back({position, Faded(vertex.color, alpha), slot.uvOrigin + vertex.uv * slot.uvScale});
    }

    const std::size_t batch = BatchFor(slot.page, clip, bounds, Rect::FromCorners(low, high).Intersection(clip));
    std::vector<int>& indices = _batchIndices[batch];
    for (const int index : part.indices) indices.push_back(firstVertex + index);
    batches[batch].indexCount += SizeOf(part.indices);
}

std::size_t DrawList::BatchFor(int page, const Rect& clip, const Rect& bounds, const Rect& covered) {
    // What lies wholly inside both clips looks the same under either, and need not break the batch.
    const auto holds = [&](const Rect& area) { return area.Contains(bounds.Min()) && area.Contains(bounds.Max()); };
    const auto takes = [&](const Batch& batch) {
        return batch.page == page && (batch.clip == clip || (holds(clip) && holds(batch.clip)));
    };
    // Triangles that share no pixel look the same in either order, so a drawing may go back past the batches that
    // it does not touch. This keeps frames whose pictures lie on several pages from alternating between them.
    const std::size_t oldest = batches.size() - std::min(batches.size(), MostBatchesPassed);
    for (std::size_t candidate = batches.size(); candidate-- > oldest;) {
        if (takes(batches[candidate])) {
            _batchCovers[candidate] = Enclosing(_batchCovers[candidate], covered);
            return candidate;
        }
        if (MayTouch(_batchCovers[candidate], covered)) break;
    }
    batches.push_back({page, clip, 0, 0});
    _batchCovers.push_back(covered);
    if (_batchIndices.size() < batches.size()) _batchIndices.emplace_back();
    _batchIndices[batches.size() - 1].clear();
    return batches.size() - 1;
}

void DrawList::JoinBatches() {
    for (std::size_t i = 0; i < batches.size(); ++i) {
        batches[i].firstIndex = SizeOf(mesh.indices);
        mesh.indices.insert(mesh.indices.end(), _batchIndices[i].begin(), _batchIndices[i].end());
    }
}

}  // namespace velmor
