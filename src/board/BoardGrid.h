#pragma once

#include "engine/core/Geometry.h"
#include "src/levelrules/Board.h"

// A cell of the board, counted from the bottom-left one: the level files'
// cell, so that the board and its rules speak of the same thing.
using Cell = levelrules::Cell;

// Where the board's cells lie on the board layer. Cell (0, 0) covers the
// square from (0, 0) to one tile up and right; every walker stands on the
// centre of a cell, every tile on the middle of its cell's bottom edge.
namespace BoardGrid {

constexpr float kTile = static_cast<float>(levelrules::kTileSize);

// The column (or row) a coordinate lies in. A coordinate left of or below
// the board truncates towards the board, so the strip just outside it reads
// as its first column or row.
inline int indexOf(float coordinate) { return static_cast<int>(coordinate / kTile); }
inline Cell cellOf(const engine::Vec2& point) { return {indexOf(point.x), indexOf(point.y)}; }

// The middle of a column (or row).
inline float centreOf(int index) { return kTile * static_cast<float>(index) + kTile / 2; }
inline engine::Vec2 centreOf(Cell cell) { return engine::Vec2(centreOf(cell.column), centreOf(cell.row)); }
// Where a tile of the cell stands.
inline engine::Vec2 tileFootOf(Cell cell) {
    return engine::Vec2(centreOf(cell.column), kTile * static_cast<float>(cell.row));
}

inline bool isOnBoard(Cell cell) {
    return cell.column >= 0 && cell.column < levelrules::kBoardColumns && cell.row >= 0 &&
           cell.row < levelrules::kBoardRows;
}

}  // namespace BoardGrid
