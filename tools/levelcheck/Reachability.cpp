/*
 * Flood-fills the board from the start cell through cells open to the player and records each one
 * in a flat grid of flags. The constructor does the whole walk, so reaches() is a plain lookup and
 * sees no later change to the board.
 */
#include "tools/levelcheck/Reachability.h"

#include <vector>

#include "src/levelrules/TileTypes.h"

namespace levelcheck {

using levelrules::Cell;
using levelrules::TileLayout;
using levelrules::TileTypes;
using levelrules::isInsideBorder;
using levelrules::kBoardColumns;
using levelrules::kTopRow;

Reachability::Reachability(const TileLayout& board, int levelColumns, Cell start) {
    if (!isInsideBorder(start, levelColumns) || !TileTypes::isOpenToPlayer(board.type(start))) return;
    std::vector<Cell> frontier = {start};
    // A cell is marked when it is pushed, not when it is popped, so none enters the frontier twice
    // and the loop must end.
    reached_[index(start)] = true;
    const Cell steps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    while (!frontier.empty()) {
        const Cell from = frontier.back();
        frontier.pop_back();
        for (const Cell& step : steps) {
            const Cell next = {from.column + step.column, from.row + step.row};
            if (next.column < 0 || next.column >= levelColumns || next.row < 0 || next.row > kTopRow) continue;
            if (reached_[index(next)] || !TileTypes::isOpenToPlayer(board.type(next))) continue;
            reached_[index(next)] = true;
            frontier.push_back(next);
        }
    }
}

bool Reachability::reaches(Cell cell) const {
    // Tested before indexing, since column -1 of row 1 would otherwise read the last column of row
    // 0.
    if (cell.column < 0 || cell.column >= kBoardColumns || cell.row < 0 || cell.row > kTopRow) return false;
    return reached_[index(cell)];
}

}  // namespace levelcheck
