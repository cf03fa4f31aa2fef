/*
 * Keeps a row-major table of cells, measured from `_startPos`, the centre of the top-left cell,
 * with y growing upwards. `SetGridData` stores the measures and drops the old cells, so
 * `CreateGridNodes` has to follow before there is anything to find or rebuild. Creation and the
 * rebuilds both go through `Place`, which derives a cell's position from its column and row.
 * Lookups by position reduce a point to an offset from the grid's top-left corner and share
 * `CellAtOffset`.
 */
#pragma once

// How a `SuperGird` makes, places and finds its cells. Include SuperGird.h, not this.

namespace velmor {

// The counts must be stored before `FitInto`, which divides by them; the zero sizes and start
// position passed here are only placeholders that it overwrites.
template <class T>
void SuperGird<T>::InitDataByRect(const Ref<Node>& rect, int horiCount, int vertCount) {
    SetGridData(horiCount, vertCount, 0, 0, {});
    FitInto(rect->Size());
}

// Derives the counts from the area, rounding up so that the cells cover it: a span of 250 with
// cells of 100 gives 3. A cell size of zero or less gives no cells instead of a division by zero.
template <class T>
void SuperGird<T>::SetGridData(Rect activeSize, float width, float height, Vec2 startPos, int startDataIndex,
                               NodeCreater nodeCreater) {
    const auto count = [](float span, float cell) { return cell > 0 ? static_cast<int>(std::ceil(span / cell)) : 0; };
    _activeSize = activeSize;
    _startDataIndex = startDataIndex;
    SetGridData(count(activeSize.width, width), count(activeSize.height, height), width, height, startPos,
                std::move(nodeCreater));
}

template <class T>
void SuperGird<T>::SetGridData(int horiCount, int vertCount, float width, float height, Vec2 startPos,
                               NodeCreater nodeCreater) {
    _horiNodeCount = horiCount;
    _vertNodeCount = vertCount;
    _gridNodeWidth = width;
    _gridNodeHeight = height;
    _startPos = startPos;
    _nodeCreater = std::move(nodeCreater);
    _gridNodes.clear();
}

template <class T>
void SuperGird<T>::CreateGridNodes() {
    _gridNodes.clear();
    for (int vert = 0; vert < _vertNodeCount; ++vert) {
        Row row;
        for (int hori = 0; hori < _horiNodeCount; ++hori) {
            // Without a creator the cell is default-constructed.
            T& cell = Require(row.emplace_back(_nodeCreater ? _nodeCreater() : std::make_shared<T>()));
            Place(cell, hori, vert);
            cell.dataIndex = DataIndexAt(hori, vert);
            // Told once place and data index are set, but before the row joins `_gridNodes`, so a
            // handler can't find this cell through the grid yet.
            Tell(&ISupuerGridDataCtrl::DoCreateNode, cell);
        }
        _gridNodes.push_back(std::move(row));
    }
}

// `Has`, `Get` and `Set` take the row first, `GetNode` the column; swapping them goes unnoticed on
// a square grid.
template <class T>
auto SuperGird<T>::GetHoriNodes(int vertex) const -> Row {
    Row cells;
    for (int hori = 0; Has(vertex, hori); ++hori) cells.push_back(GetNode(hori, vertex));
    return cells;
}

template <class T>
auto SuperGird<T>::GetVertNodes(int hori) const -> Row {
    Row cells;
    for (int vert = 0; Has(vert, hori); ++vert) cells.push_back(GetNode(hori, vert));
    return cells;
}

// A linear search that skips empty slots and returns null when no cell currently holds the index.
template <class T>
auto SuperGird<T>::GetNodeByDataIndex(int dataIndex) const -> Cell {
    for (const Row& row : _gridNodes) {
        for (const Cell& cell : row) {
            if (cell && cell->dataIndex == dataIndex) return cell;
        }
    }
    return nullptr;
}

// Measures from `_startPos`, not from the cells' own positions. With cells of 100 by 50 and a
// start of (-100, 25), the corner is (-150, 50); the point (20, -10) lies (170, 60) from it, in
// column 1, row 1.
template <class T>
auto SuperGird<T>::GetNodeByLocalPos(Vec2 gridLocalPos) const -> Cell {
    const float left = _startPos.x - _gridNodeWidth / 2;
    const float top = _startPos.y + _gridNodeHeight / 2;
    return CellAtOffset({gridLocalPos.x - left, top - gridLocalPos.y});
}

template <class T>
auto SuperGird<T>::GetNodeByPos(Vec2 position) const -> Cell {
    const bool visible = position.x >= _activeSize.x && position.x <= _activeSize.XMax() &&
                         position.y >= _activeSize.y && position.y <= _activeSize.YMax();
    if (!visible || !head()) return nullptr;
    // Read from the first cell, because `MoveGird` shifts the cells without touching `_startPos`.
    // Offsets below the top edge are negative in y, hence the absolute values.
    const Vec2 offset = position + Vec2{_gridNodeWidth, -_gridNodeHeight} / 2 - head()->pos;
    return CellAtOffset({std::abs(offset.x), std::abs(offset.y)});
}

// The cells are taken by value, so both stay alive and unchanged while their slots are
// overwritten.
template <class T>
void SuperGird<T>::SwapNodePos(Cell a, Cell b) {
    std::swap(Require(a).horiPosIndex, Require(b).horiPosIndex);
    std::swap(a->vertPosIndex, b->vertPosIndex);
    for (const Cell& cell : {a, b}) {
        Set(cell->vertPosIndex, cell->horiPosIndex, cell);
        Place(*cell, cell->horiPosIndex, cell->vertPosIndex);
        cell->dataIndex = DataIndexAt(cell->horiPosIndex, cell->vertPosIndex);
    }
    // A second loop, so that handlers see both cells already exchanged.
    for (const Cell& cell : {a, b}) Tell(&ISupuerGridDataCtrl::DoChangeDataIndex, *cell);
}

// Recomputes positions and sizes from the current measures and leaves the data indices as they
// are.
template <class T>
void SuperGird<T>::RebuildGrid() {
    for (int vert = 0; Has(vert, 0); ++vert) {
        for (int hori = 0; Has(vert, hori); ++hori) {
            const Cell cell = Get(vert, hori);
            Place(Require(cell), hori, vert);
            Tell(&ISupuerGridDataCtrl::DoRebuildGird, *cell);
        }
    }
}

// Without cells the call changes nothing, not even `_startPos`.
template <class T>
void SuperGird<T>::RebuildGrid(Vec2 startPos) {
    if (_gridNodes.empty()) return;
    _startPos = startPos;
    RebuildGrid();
}

template <class T>
void SuperGird<T>::RebuildGrid(const Ref<Node>& rect) {
    FitInto(rect->Size());
    RebuildGrid();
}

template <class T>
void SuperGird<T>::RebuildGrid(Vec2 startPos, int startDataIndex, float nodeWidth, float nodeHeight) {
    if (_gridNodes.empty()) return;
    _gridNodeWidth = nodeWidth;
    _gridNodeHeight = nodeHeight;
    _startDataIndex = startDataIndex;
    // Indices are renewed before the rebuild, so `DoRebuildGird` sees the new index together with
    // the new place.
    for (int vert = 0; Has(vert, 0); ++vert) {
        for (int hori = 0; Has(vert, hori); ++hori) Require(_gridNodes[vert][hori]).dataIndex = DataIndexAt(hori, vert);
    }
    RebuildGrid(startPos);
}

template <class T>
void SuperGird<T>::DrawGrid(const Ref<Node>& parent, const MaterialPtr& m_LineMaterial) {
    if (_gridNodes.empty() || !_dataCtrl) return;
    std::vector<GridNodePtr> outlined;
    for (const Row& row : _gridNodes) {
        for (const Cell& cell : row) {
            if (_dataCtrl->NeedDrawGrid(Require(cell))) outlined.push_back(cell);
        }
    }
    DrawCellOutlines(*parent, outlined, m_LineMaterial);
}

template <class T>
auto SuperGird<T>::CellAtOffset(Vec2 fromTopLeft) const -> Cell {
    const float hori = fromTopLeft.x / _gridNodeWidth;
    const float vert = fromTopLeft.y / _gridNodeHeight;
    // Compared as floats, since cells without a size give no number that an int could hold.
    const bool inside = hori >= 0 && hori < float(_horiNodeCount) && vert >= 0 && vert < float(_vertNodeCount);
    return inside ? GetNode(static_cast<int>(hori), static_cast<int>(vert)) : nullptr;
}

// Centres the grid on the origin. A size of 300 by 200 with 3 columns and 2 rows gives cells of
// 100 by 100 and a start of (-100, 50). Counts below one are taken as one to keep the division
// valid.
template <class T>
void SuperGird<T>::FitInto(Vec2 size) {
    _gridNodeWidth = size.x / float(std::max(_horiNodeCount, 1));
    _gridNodeHeight = size.y / float(std::max(_vertNodeCount, 1));
    _startPos = Vec2{_gridNodeWidth - size.x, size.y - _gridNodeHeight} / 2;
}

template <class T>
void SuperGird<T>::Place(T& cell, int hori, int vert) const {
    cell.horiPosIndex = hori;
    cell.vertPosIndex = vert;
    cell.width = _gridNodeWidth;
    cell.height = _gridNodeHeight;
    // Rows run downwards, so y falls as `vert` grows.
    cell.pos = _startPos + Vec2{float(hori) * _gridNodeWidth, -float(vert) * _gridNodeHeight};
}

}  // namespace velmor
