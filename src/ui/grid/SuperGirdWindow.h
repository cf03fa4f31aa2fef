/*
 * Lets a small table of cells stand for a larger table of data. A drag is first limited, then
 * applied to the cells, and a row or column that is needed on the opened side is taken from the
 * opposite one and given the neighbouring data indices. Scaling does the same through `_startPos`
 * and then places the cells anew. The first and last cells tell which part of the data is shown,
 * so their order in `_gridNodes` must match their order on screen.
 */
#pragma once

// How a `SuperGird` is dragged and scaled over its data. Include SuperGird.h, not this.

namespace velmor {

// Returns the distance really moved, which may be shorter than the one asked for; without cells
// the request comes back unchanged.
template <class T>
Vec2 SuperGird<T>::MoveGird(Vec2 distance) {
    if (!head()) return distance;
    const Vec2 allowed = GetCanMoveDistance(distance);
    for (const Row& row : _gridNodes) {
        for (const Cell& cell : row) {
            Require(cell).pos += allowed;
            Tell(&ISupuerGridDataCtrl::DoMoveNode, *cell);
        }
    }
    // One row and one column at most are recycled here, which is enough because
    // `GetCanMoveDistance` allows no more than one cell per axis.
    CheckAndChangePos(allowed);
    return allowed;
}

// Scales around the cell at the origin, and does nothing if there is none. The rate applies to the
// start sizes, not the current ones, so repeated calls don't accumulate.
template <class T>
void SuperGird<T>::DoScale(float scaleRate, float nodeStartWidth, float nodeStartHeight) {
    const Cell anchor = GetNodeByPos({});
    if (!anchor) return;
    const Vec2 fromHead = anchor->pos - head()->pos;
    // Counted with the old cell size, so this has to precede the new one. The rounding removes
    // float error from what is a whole number of cells.
    const float columns = std::nearbyint(std::abs(fromHead.x / _gridNodeWidth));
    const float rows = std::nearbyint(std::abs(fromHead.y / _gridNodeHeight));
    _gridNodeWidth = scaleRate * nodeStartWidth;
    _gridNodeHeight = scaleRate * nodeStartHeight;
    // Keeps the anchor where it is: at x = 10, two columns from the head, a new width of 150 puts
    // the start at -290.
    _startPos = anchor->pos + Vec2{-columns * _gridNodeWidth, rows * _gridNodeHeight};
    SetRealStartPos();
    RebuildGrid(_startPos);
}

// Closes gaps between the grid and the active area by at most one column or row per side. With an
// area starting at 0 and cells of 100, the limit is 50: a start of 70 becomes -30 if data lies to
// the left, otherwise 50. `_startPos` changes here, but the cells reach their final places only in
// the rebuild that follows.
template <class T>
void SuperGird<T>::SetRealStartPos() {
    if (!head()) return;
    const MoreData more = DataBeyond();
    const float w = _gridNodeWidth;
    const float h = _gridNodeHeight;

    if (const float limit = _activeSize.x + w / 2; _startPos.x > limit) {
        if (more.left) DoChangeHori(_horiNodeCount - 1, 0);
        _startPos.x = more.left ? _startPos.x - w : limit;
    }
    if (const float limit = _activeSize.XMax() + w / 2 - w * float(_horiNodeCount); _startPos.x < limit) {
        if (more.right) DoChangeHori(0, _horiNodeCount - 1);
        _startPos.x = more.right ? _startPos.x + w : limit;
    }
    if (const float limit = _activeSize.YMax() - h / 2; _startPos.y < limit) {
        if (more.above) DoChangeVert(_vertNodeCount - 1, 0);
        _startPos.y = more.above ? _startPos.y + h : limit;
    }
    if (const float limit = _activeSize.y - h / 2 + h * float(_vertNodeCount); _startPos.y > limit) {
        if (more.below) DoChangeVert(0, _vertNodeCount - 1);
        _startPos.y = more.below ? _startPos.y - h : limit;
    }
}

// Uses the cells' live positions and needs a grid that isn't empty. The corners are mixed because
// the first cell is at the top left and the last at the bottom right.
template <class T>
Rect SuperGird<T>::Covered() const {
    const Vec2 first = Require(head()).pos;
    const Vec2 last = Require(tail()).pos;
    const Vec2 half = Vec2{_gridNodeWidth, _gridNodeHeight} / 2;
    return Rect::FromCorners(Vec2{first.x, last.y} - half, Vec2{last.x, first.y} + half);
}

// Data indices run row by row. With 10 data columns and 8 rows, a first index of 23 is column 3,
// row 2, so there is more to the left and above; a last index of 79 is the final one, with nothing
// beyond.
template <class T>
auto SuperGird<T>::DataBeyond() const -> MoreData {
    if (_dataHoriNodeCount <= 0) return {};
    const int first = Require(head()).dataIndex;
    const int last = Require(tail()).dataIndex;
    return {.left = first % _dataHoriNodeCount > 0,
            .right = last % _dataHoriNodeCount<_dataHoriNodeCount - 1, .above = first / _dataHoriNodeCount> 0,
            .below = last / _dataHoriNodeCount < _dataVertNodeCount - 1};
}

template <class T>
Vec2 SuperGird<T>::GetCanMoveDistance(Vec2 distance) const {
    if (_dataHoriNodeCount <= 0) return {};  // a plain layout has nothing to scroll over
    const Rect covered = Covered();
    const MoreData more = DataBeyond();
    // Limits the size and keeps the sign: -250 with a cell width of 100 becomes -100.
    Vec2 d{std::copysign(std::min(std::abs(distance.x), _gridNodeWidth), distance.x),
           std::copysign(std::min(std::abs(distance.y), _gridNodeHeight), distance.y)};
    // Where the data ends, the grid's edge may not pass the area's: with edges at -30 and 0, a
    // drag of 50 is cut to 30.
    if (!more.left) d.x = std::min(d.x, _activeSize.x - covered.x);
    if (!more.right && d.x < 0) d.x = std::max(d.x, _activeSize.XMax() - covered.XMax());
    if (!more.above && d.y < 0) d.y = std::max(d.y, _activeSize.YMax() - covered.YMax());
    if (!more.below && d.y > 0) d.y = std::min(d.y, _activeSize.y - covered.y);
    return d;
}

template <class T>
void SuperGird<T>::CheckAndChangePos(Vec2 distance) {
    const Rect covered = Covered();
    // One reading serves both axes, since moving a column changes neither the data rows shown nor
    // the height covered.
    const MoreData more = DataBeyond();
    if (more.left && distance.x > 0 && covered.x > _activeSize.x) DoChangeHori(_horiNodeCount - 1, 0);
    if (more.right && distance.x < 0 && covered.XMax() < _activeSize.XMax()) DoChangeHori(0, _horiNodeCount - 1);
    if (more.above && distance.y < 0 && covered.YMax() < _activeSize.YMax()) DoChangeVert(_vertNodeCount - 1, 0);
    if (more.below && distance.y > 0 && covered.y > _activeSize.y) DoChangeVert(0, _vertNodeCount - 1);
}

// Moves an outer column to the other side. `src` and `des` must be the first and last columns,
// because the rotation handles only the ends. In a row showing 5 to 8, moving the last cell to the
// front gives it 4.
template <class T>
void SuperGird<T>::DoChangeHori(int src, int des) {
    const int step = src > des ? -1 : 1;
    // Read before the loop, as the first rotation already changes which cell is the head or tail.
    const float x = Require(src > des ? head() : tail()).pos.x + _gridNodeWidth * float(step);
    for (Row& row : _gridNodes) {
        const Cell moved = At(row, src);
        Require(moved).dataIndex = Require(At(row, des)).dataIndex + step;
        moved->pos.x = x;
        std::rotate(row.begin(), src > des ? row.end() - 1 : row.begin() + 1, row.end());
        Tell(&ISupuerGridDataCtrl::DoChangeDataIndex, *moved);
    }
}

// The vertical counterpart: an index changes by a whole data row, so with 10 data columns a cell
// placed above 23 gets 13.
template <class T>
void SuperGird<T>::DoChangeVert(int src, int des) {
    const int step = src > des ? -1 : 1;
    const float y = Require(src > des ? head() : tail()).pos.y - _gridNodeHeight * float(step);
    // Copied before the rotation, after which `des` holds the moved row instead of its neighbour.
    const Row neighbours = At(_gridNodes, des);
    std::rotate(_gridNodes.begin(), src > des ? _gridNodes.end() - 1 : _gridNodes.begin() + 1, _gridNodes.end());
    for (int hori = 0; hori < SizeOf(neighbours); ++hori) {
        const Cell moved = Get(des, hori);
        Require(moved).dataIndex = Require(neighbours[hori]).dataIndex + step * _dataHoriNodeCount;
        moved->pos.y = y;
        Tell(&ISupuerGridDataCtrl::DoChangeDataIndex, *moved);
    }
}

}  // namespace velmor
