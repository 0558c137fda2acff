/*
 * Converts between a property map and the tile array, row by row with the column running fastest,
 * for the full board however many columns a level uses.
 */
#include "src/levelrules/TileLayout.h"

#include "src/levelrules/LevelKeys.h"

namespace levelrules {

TileLayout TileLayout::fromValueMap(const engine::ValueMap& map) {
    TileLayout layout;
    for (int row = 0; row < kBoardRows; ++row) {
        for (int column = 0; column < kBoardColumns; ++column) {
            layout.setType({column, row}, engine::intForKey(map, LevelKeys::fixedTile(column, row)));
        }
    }
    return layout;
}

// Empty cells are listed too, with type 0.
std::vector<std::pair<std::string, int>> TileLayout::toEntries() const {
    std::vector<std::pair<std::string, int>> entries;
    for (int row = 0; row < kBoardRows; ++row) {
        for (int column = 0; column < kBoardColumns; ++column) {
            entries.emplace_back(LevelKeys::fixedTile(column, row), type({column, row}));
        }
    }
    return entries;
}

}  // namespace levelrules
