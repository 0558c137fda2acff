#pragma once

#include <array>
#include <cstddef>

#include "src/levelrules/Board.h"
#include "src/levelrules/TileLayout.h"

namespace levelcheck {

// The cells the player can get to from the start, walking through empty
// cells and through breakable tiles once they are blasted away.
class Reachability {
public:
    Reachability(const levelrules::TileLayout& board, int levelColumns, levelrules::Cell start);

    bool reaches(levelrules::Cell cell) const;

private:
    static int index(levelrules::Cell cell) { return cell.row * levelrules::kBoardColumns + cell.column; }

    std::array<bool, std::size_t{levelrules::kBoardColumns} * levelrules::kBoardRows> reached_{};
};

}  // namespace levelcheck
