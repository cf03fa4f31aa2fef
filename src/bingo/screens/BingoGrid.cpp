/*
 * Keeps the flat list of cells in step with the grid by refilling it whenever cells change place.
 */
#include "bingo/screens/BingoGrid.h"

namespace velmor {

BingoGrid::BingoGrid(const Ref<Node>& rect, int horiCount, int vertCount) : SuperGird(rect, horiCount, vertCount) {
    CreateNodesList();
}

void BingoGrid::CreateNodesList() {
    if (!AllNodes.empty()) return;
    for (const Row& row : _gridNodes) AllNodes.insert(AllNodes.end(), row.begin(), row.end());
}

void BingoGrid::SwapNodePos(Cell a, Cell b) {
    SuperGird::SwapNodePos(std::move(a), std::move(b));
    // `CreateNodesList` leaves a filled list alone, so it has to be emptied first.
    AllNodes.clear();
    CreateNodesList();
}

void BingoGrid::ReBuildGrid(const std::vector<BingoGridNodes>& nodes) {
    for (int row = 0; row < vertCount(); ++row) {
        // The source is indexed by column first: `nodes[1][0]` lands in row 0, column 1.
        for (int column = 0; column < horiCount(); ++column) Set(row, column, At(At(nodes, column), row));
    }
    AllNodes.clear();
    CreateNodesList();
}

}  // namespace velmor
