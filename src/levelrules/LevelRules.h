#pragma once

#include <vector>

#include "src/levelrules/LevelValues.h"
#include "src/levelrules/TileLayout.h"
#include "src/levelrules/Violation.h"

namespace levelrules {

// What the level builder relies on in one level's values together with its
// layout. Where the builder draws at random (door row, random enemy cells,
// random tiles), the rules hold for every draw, so a level that keeps them
// always builds and never sends a draw looping or a lookup off the board.
// The builder refuses a level that breaks any of them.
//
// The layout's own rule (tile types in range) is LayoutRules'; whether the
// level can be won is levelcheck's question, asked on top of these rules.
class LevelRules {
public:
    static std::vector<Violation> check(const LevelValues& values, const TileLayout& layout);

    // How many breakable tiles the used board is sure to hold once the random
    // tiles are scattered, whatever the draws; 0 when the column count is
    // out of range. The key takes one, the items and gold go under the rest.
    static int guaranteedBreakableTiles(const LevelValues& values, const TileLayout& layout);

    // The layout once the fixed-position enemies have emptied their cells,
    // which is the board the random enemies and random tiles are drawn on.
    static TileLayout boardWithFixedEnemies(const LevelValues& values, const TileLayout& layout);
    static bool hasRandomEnemies(const LevelValues& values);
    // An empty cell of the used columns far enough from the start.
    static bool mayHoldRandomEnemy(const LevelValues& values, const TileLayout& board, Cell cell);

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

    int breakableTilesOnBoard() const;
    int randomTilesSurelyPlaced() const;

    void add(Violation::File file, const std::string& key, Rule rule, const std::string& text);
    void addLevel(int randomItem, Rule rule, const std::string& text);

    const LevelValues& values_;
    const TileLayout& layout_;
    // The layout once fixed-position enemies have emptied their cells.
    TileLayout board_;
    bool anyRandomEnemy_ = false;
    std::vector<Violation> violations_;
};

}  // namespace levelrules
