#pragma once

#include <vector>

#include "tools/levelcheck/LevelValues.h"
#include "tools/levelcheck/TileLayout.h"
#include "tools/levelcheck/Violation.h"

namespace levelcheck {

// What the level builder relies on in one level's values together with its
// layout, and what makes the level winnable: the start, every tile that may
// hide the key, every cell an enemy may stand on and every cell the door may
// be drawn on are connected for the player. Where the builder draws at
// random (door row, random enemy cells, random tiles), the rules hold for
// every draw.
//
// The layout's own rule (tile types in range) is LayoutRules'.
class LevelRules {
public:
    static std::vector<Violation> check(const LevelValues& values, const TileLayout& layout);

    // How many breakable tiles the used board is sure to hold once the random
    // tiles are scattered, whatever the draws; 0 when the column count is
    // out of range. The key takes one, the items and gold go under the rest.
    static int guaranteedBreakableTiles(const LevelValues& values, const TileLayout& layout);

private:
    LevelRules(const LevelValues& values, const TileLayout& layout);

    void checkValues();
    bool checkColumns();
    void checkBorder();
    void checkDoorColumn();
    bool checkStart();
    void placeFixedEnemies(bool startIsValid);
    bool checkEnemyCell(int slot, const EnemySlot& enemies, bool startIsValid);
    void checkRoomForRandomEnemy(int slot);
    void checkStartCell();
    void checkTileForKey();
    void checkReachable();

    int breakableTilesOnBoard() const;
    int randomTilesSurelyPlaced() const;
    bool isInUsedColumns(Cell cell) const { return cell.column >= 0 && cell.column < values_.levelColumns; }
    bool mayHoldRandomEnemy(Cell cell) const;

    void add(Violation::File file, const std::string& key, Rule rule, const std::string& text);
    void addLevel(int randomItem, Rule rule, const std::string& text);

    const LevelValues& values_;
    const TileLayout& layout_;
    // The layout once fixed-position enemies have emptied their cells.
    TileLayout board_;
    bool anyRandomEnemy_ = false;
    std::vector<Violation> violations_;
};

}  // namespace levelcheck
