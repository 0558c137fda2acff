/*
 * Walks the full board, whatever width a level uses, and reports each cell whose type TileTypes
 * does not know, row by row, under that cell's key in the layout file.
 */
#include "src/levelrules/LayoutRules.h"

#include "src/levelrules/LevelKeys.h"
#include "src/levelrules/TileTypes.h"

namespace levelrules {

std::vector<Violation> LayoutRules::check(const TileLayout& layout) {
    std::vector<Violation> out;
    for (int row = 0; row < kBoardRows; ++row) {
        for (int column = 0; column < kBoardColumns; ++column) {
            const int type = layout.type({column, row});
            if (TileTypes::isKnown(type)) continue;
            out.push_back({Violation::File::Layout, LevelKeys::fixedTile(column, row), Rule::TileType,
                           "tile type " + std::to_string(type) + " lies outside 0 … 26"});
        }
    }
    return out;
}

}  // namespace levelrules
