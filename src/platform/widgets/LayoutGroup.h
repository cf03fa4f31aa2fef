#pragma once

#include "platform/scene/Node.h"

namespace velmor {

/// Places its node's active children late in every frame. It goes by their sizes and ignores their scales.
class LayoutGroup : public Component {
public:
    TEMPLATE_FIELDS(Component, padding, alignment, fitWidth, fitHeight)

    /// Does at once what the end of the frame would do to the running groups on and below the node.
    static void ArrangeBelow(const Node& node);
    virtual void Arrange() = 0;

    Edges padding;
    /// Where the block of children sits, as fractions from the lower left.
    Vec2 alignment{0.5f, 0.5f};
    /// Whether the node takes the size of that block and the padding.
    bool fitWidth = false;
    bool fitHeight = false;

protected:
    void OnEnable() override;

    std::vector<Node*> ArrangedChildren() const;
    /// Fits the node if asked to, and gives the place of a block of that size in it.
    Rect PlaceBlock(Vec2 size);
    static void PlaceChild(Node& child, Vec2 lowerLeft);
};

/// Keeps its node out of the parent's layout.
class IgnoreLayout : public Component {};

/// A row or a column.
class LineLayout : public LayoutGroup {
public:
    TEMPLATE_FIELDS(LayoutGroup, spacing)

    void Arrange() override;

    float spacing = 0;

protected:
    explicit LineLayout(bool isRow) : _isRow(isRow) {}

private:
    bool _isRow;
};

/// From left to right.
class HorizontalLayout : public LineLayout {
public:
    HorizontalLayout() : LineLayout(true) {}
};

/// From top to bottom.
class VerticalLayout : public LineLayout {
public:
    VerticalLayout() : LineLayout(false) {}
};

/// Rows of equal cells, from the top left. It gives each child the cell's size.
class GridLayout : public LayoutGroup {
public:
    TEMPLATE_FIELDS(LayoutGroup, cellSize, spacing, columns)

    void Arrange() override;

    Vec2 cellSize{100, 100};
    Vec2 spacing;
    /// 0 for as many as fit.
    int columns = 0;
};

}  // namespace velmor
