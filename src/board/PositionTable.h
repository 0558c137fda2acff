#pragma once

#include <array>

#include "engine/core/Geometry.h"

// The board every level is laid on: 50 columns by 11 rows of 40-unit tiles,
// of which a level uses the first levelColumns.
constexpr int kBoardColumnCount = 50;
constexpr int kBoardRowCount = 11;

// A point for every cell of the board, indexed [column][row].
using PositionTable = std::array<std::array<engine::Vec2, kBoardRowCount>, kBoardColumnCount>;

inline bool isCellOnBoard(int column, int row) {
    return column >= 0 && column < kBoardColumnCount && row >= 0 && row < kBoardRowCount;
}
