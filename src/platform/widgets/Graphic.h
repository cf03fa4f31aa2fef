#pragma once

#include "platform/assets/Sprite.h"
#include "platform/media/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Node.h"

namespace velmor {

/// Base of all that is drawn in a node's rectangle, and of all that the pointer can hit.
class Graphic : public Component {
public:
    struct Drawing {
        Mesh mesh;
        /// Plain white when null.
        TexturePtr texture;
        Rect bounds;
    };

    TEMPLATE_FIELDS(Component, _color, catchesPointer, material)

    Color GetColor() const { return _color; }
    void SetColor(Color color) { Change(_color, color); }
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }
    /// A second tint, for a control's pressed or disabled look. It leaves the colour alone.
    void SetShade(Color shade) { Change(_shade, shade); }

    /// Has the mesh built again before it is next drawn. A new rectangle does so by itself.
    void MarkDirty() { _dirty = true; }
    const Drawing& GetDrawing();
    /// The drawing as last built, while nothing has changed since; otherwise null. It builds nothing, so that a
    /// text keeps to one picture a frame.
    const Drawing* BuiltDrawing() const { return !_dirty && OwnNode().LocalRect() == _builtFor ? &_drawing : nullptr; }
    virtual Affine MeshToWorld() const { return OwnNode().WorldTransform(); }
    /// Ask the memory for what drawing the graphic reads, some graphics ahead of it, so that the waits overlap: first
    /// for the graphic's own fields; once they have come, for its node and its drawing's mesh and texture, which that
    /// gives. Neither builds anything.
    void PrefetchFields() const;
    void PrefetchDrawing() const;
    /// The texture of the drawing as last built, even if that is out of date.
    const Texture* LastTexture() const { return _drawing.texture.get(); }

    Graphic* AsGraphic() final { return this; }

    /// A list that draws the graphic tells it the frame, which its mesh may ask for: whether it was on show in the
    /// frame before, or in this one already.
    void NoteDrawn(int frame) { _drawnInFrame = frame; }
    bool WasDrawnJustBefore() const;

    /// Whether a point of the node's rectangle, in the node's own space, catches the pointer. The whole rectangle does,
    /// whatever is drawn in it, unless a graphic says otherwise.
    virtual bool CatchesPointerAt(Vec2 /*localPoint*/) const { return true; }

    /// The whole rectangle counts, whatever is drawn in it.
    bool catchesPointer = false;
    /// Optional, and shared with copies of the node.
    MaterialPtr material;

protected:
    /// Fills the empty mesh, in the node's own space.
    virtual void BuildMesh(Mesh& mesh) = 0;
    /// Asked for after `BuildMesh`.
    virtual TexturePtr MeshTexture() const { return nullptr; }

    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        MarkDirty();
    }

private:
    Color _color;
    Color _shade;
    Drawing _drawing;
    Rect _builtFor;
    int _drawnInFrame = -2;
    bool _dirty = true;
};

/// Catches the pointer and draws nothing.
class HitArea : public Graphic {
public:
    HitArea() { catchesPointer = true; }

protected:
    void BuildMesh(Mesh&) override {}
};

}  // namespace velmor
