#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Value.h"
#include "src/levelrules/Board.h"

namespace levelrules {

// The tile type of every cell of the full 50 × 11 board, as a fixed-tile
// layout file gives it; 0 is an empty cell.
class TileLayout {
public:
    int type(Cell cell) const { return types_[index(cell)]; }
    void setType(Cell cell, int type) { types_[index(cell)] = type; }

    static TileLayout fromValueMap(const engine::ValueMap& map);
    // The 550 keys with their types, in the order of their numbers.
    std::vector<std::pair<std::string, int>> toEntries() const;

private:
    static int index(Cell cell) { return cell.row * kBoardColumns + cell.column; }

    std::array<int, std::size_t{kBoardColumns} * kBoardRows> types_{};
};

}  // namespace levelrules
