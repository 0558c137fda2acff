#pragma once

#include <array>

#include "tools/levelcheck/Board.h"
#include "tools/levelcheck/TileLayout.h"

namespace levelcheck {

// The cells the player can get to from the start, walking through empty
// cells and through breakable tiles once they are blasted away.
class Reachability {
public:
    Reachability(const TileLayout& board, int levelColumns, Cell start);

    bool reaches(Cell cell) const;

private:
    static int index(Cell cell) { return cell.row * kBoardColumns + cell.column; }

    std::array<bool, kBoardColumns * kBoardRows> reached_{};
};

}  // namespace levelcheck
