#pragma once

#include <string>

namespace levelrules {

// The board every level is built on: 50 columns by 11 rows of 40-unit tiles,
// of which a level uses the first `levelColumns`. Rows 0 and 10 and the
// level's first and last column form its border.
constexpr int kBoardColumns = 50;
constexpr int kBoardRows = 11;
constexpr int kTopRow = kBoardRows - 1;
constexpr int kTileSize = 40;
constexpr int kMinLevelColumns = 3;
constexpr int kMaxLevelColumns = kBoardColumns;

inline bool isColumnCountInRange(int levelColumns) {
    return levelColumns >= kMinLevelColumns && levelColumns <= kMaxLevelColumns;
}

// Level files code a cell as column × 100 + row.
constexpr int kCellCodeColumnFactor = 100;

struct Cell {
    int column = 0;
    int row = 0;

    constexpr bool operator==(const Cell& other) const { return column == other.column && row == other.row; }
    constexpr bool operator!=(const Cell& other) const { return !(*this == other); }
};

// "(column, row)", as messages write a cell.
inline std::string cellText(Cell cell) {
    return "(" + std::to_string(cell.column) + ", " + std::to_string(cell.row) + ")";
}

inline Cell decodeCell(int code) { return {code / kCellCodeColumnFactor, code % kCellCodeColumnFactor}; }
inline int encodeCell(Cell cell) { return cell.column * kCellCodeColumnFactor + cell.row; }

// Inside the border of a board of `levelColumns` columns: never on an
// outermost row or column.
inline bool isInsideBorder(Cell cell, int levelColumns) {
    return cell.column >= 1 && cell.column <= levelColumns - 2 && cell.row >= 1 && cell.row <= kTopRow - 1;
}

// Random enemies are only ever placed this far from the player's start, and
// the same distance keeps fixed enemies from standing on top of the player.
constexpr int kEnemyStartDistance = 160;

inline bool isFarFromStart(Cell cell, Cell start) {
    const int dx = (cell.column - start.column) * kTileSize;
    const int dy = (cell.row - start.row) * kTileSize;
    return dx * dx + dy * dy >= kEnemyStartDistance * kEnemyStartDistance;
}

}  // namespace levelrules
