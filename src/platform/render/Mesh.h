/*
 * Gathers coloured, textured triangles as a vertex list and an index list, where three indices in
 * a row make one triangle. Quads share their corner vertices between two triangles.
 */
#pragma once

#include <vector>

#include "platform/scene/Color.h"
#include "platform/scene/Geometry.h"

namespace velmor {

struct Vertex {
    Vec2 position;
    Color32 color;
    /// Fractions of the texture, from its lower left.
    Vec2 uv;
};

/// Triangles of either winding.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<int> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }

    /// Gives the new vertex's index.
    int AddVertex(Vec2 position, Color32 color, Vec2 uv) {
        vertices.push_back({position, color, uv});
        return static_cast<int>(vertices.size()) - 1;
    }

    void AddTriangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }

    void AddQuad(const Rect& area, Color32 color, const Rect& uv) {
        const int first = static_cast<int>(vertices.size());
        // The corners go round the edge, so the triangles meet along one diagonal. With four
        // vertices already present, the indices added are 4, 5, 6 and 6, 7, 4.
        for (const Vec2 corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
            AddVertex(area.At(corner), color, uv.At(corner));
        }
        AddTriangle(first, first + 1, first + 2);
        AddTriangle(first + 2, first + 3, first);
    }
};

}  // namespace velmor
