/*
 * Converts between positions and cells, a cell held as a Vec2 of column and row.
 */
#include "src/level/LevelState.h"

#include "src/board/BoardGrid.h"

using namespace engine;

Vec2 LevelState::cellOf(const Vec2& position) {
    const Cell cell = BoardGrid::cellOf(position);
    return Vec2(static_cast<float>(cell.column), static_cast<float>(cell.row));
}

// Fractions are cut: (3.7, 2.0) means cell (3, 2).
Vec2 LevelState::centreOf(const Vec2& cell) const {
    return BoardGrid::centreOf({static_cast<int>(cell.x), static_cast<int>(cell.y)});
}
