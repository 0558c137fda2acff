/*
 * Checks one level's values against its tile layout and collects what is wrong in one list, in the
 * order the checks run. A bad column count ends the run early, because the later steps use that
 * count as a loop bound or cell limit. Fixed enemies then empty their cells in a private copy of
 * the board. The start and key checks read that copy, so they must follow the placement, while the
 * border and door checks read the untouched layout. The other public functions that take a layout
 * replay the same placement or test a board handed to them.
 */
#include "src/levelrules/LevelRules.h"

#include <algorithm>

#include "src/levelrules/EnemyKinds.h"
#include "src/levelrules/TileTypes.h"

namespace levelrules {

namespace {

// Cells the builder keeps free of random tiles: the door's; the start and its
// four neighbours; each enemy's; around a boss also up to two cells each way.
constexpr int kDoorCells = 1;
constexpr int kStartCells = 5;
constexpr int kEnemyCells = 1;
// The boss's own cell and two in each of four directions: 1 + 4 × 2 = 9.
constexpr int kBossCells = 9;
// No level needs more than a handful per slot; the cap keeps a typing slip
// from building a board with millions of enemies.
constexpr int kMaxEnemiesPerSlot = 50;

// Column 0 and column levelColumns - 1 are border, so a 20-column level gives "columns 1 … 18".
std::string insideBorderText(int levelColumns) {
    return "columns 1 … " + std::to_string(levelColumns - 2) + ", rows 1 … " + std::to_string(kTopRow - 1);
}

}  // namespace

std::vector<Violation> LevelRules::check(const LevelValues& values, const TileLayout& layout) {
    LevelRules rules(values, layout);
    rules.checkValues();
    // TileLayout::type does not check its cell. With 60 columns, column 50 of row 0 would read
    // column 0 of row 1, and the last row would read past the array.
    if (!rules.checkColumns()) return rules.violations_;
    rules.checkBorder();
    rules.checkDoorColumn();
    const bool startIsValid = rules.checkStart();
    // The distance to an invalid start means nothing, so the flag switches off the tests that
    // measure from it. The cells are emptied either way.
    rules.placeFixedEnemies(startIsValid);
    rules.checkTileForKey();
    // Needs a valid start because the lookup is unchecked, and needs the fixed enemies placed
    // because they may have emptied this cell.
    if (startIsValid) rules.checkStartCell();
    return rules.violations_;
}

int LevelRules::guaranteedBreakableTiles(const LevelValues& values, const TileLayout& layout) {
    LevelRules rules(values, layout);
    if (!rules.checkColumns()) return 0;
    // False skips the tests against the start. The emptied cells are all that matters here, and
    // the violations are dropped with the object.
    rules.placeFixedEnemies(false);
    return rules.breakableTilesOnBoard() + rules.randomTilesSurelyPlaced();
}

TileLayout LevelRules::boardWithFixedEnemies(const LevelValues& values, const TileLayout& layout) {
    LevelRules rules(values, layout);
    rules.placeFixedEnemies(false);
    return rules.board_;
}

bool LevelRules::hasRandomEnemies(const LevelValues& values) {
    for (const EnemySlot& slot : values.slots) {
        // A position below 1, which is also what an absent key reads as, means random cells.
        if (slot.placesEnemies() && EnemyKinds::isKind(slot.kind) && slot.hasRandomCells()) return true;
    }
    return false;
}

bool LevelRules::mayHoldRandomEnemy(const LevelValues& values, const TileLayout& board, Cell cell) {
    // The column is tested before the lookup, since type() does not check it. The row is not
    // tested, so callers must pass one on the board.
    const bool inUsedColumns = cell.column >= 0 && cell.column < values.levelColumns;
    return inUsedColumns && board.type(cell) == TileTypes::kEmpty && isFarFromStart(cell, values.start());
}

// The values and layout are held by reference and must outlive the object. The board is a copy, so
// emptying cells leaves the caller's layout alone.
LevelRules::LevelRules(const LevelValues& values, const TileLayout& layout)
    : values_(values), layout_(layout), board_(layout) {}

void LevelRules::checkValues() {
    // Each value travels with its item number, so a violation names the key that holds it.
    const std::pair<int, int> floors[] = {{LevelKeys::kFloorTypeA, values_.floorTypeA},
                                          {LevelKeys::kFloorTypeB, values_.floorTypeB}};
    for (const auto& [item, type] : floors) {
        if (TileTypes::isFloor(type)) continue;
        addLevel(item, Rule::FloorType, "floor type must lie in 1 … 10; it is " + std::to_string(type));
    }
    if (!TileTypes::isBreakable(values_.randomTileType)) {
        addLevel(LevelKeys::kRandomTileType, Rule::RandomTileType,
                 "random tiles must be breakable (types 16 … 20); type " + std::to_string(values_.randomTileType) +
                     " is not");
    }
    for (int index = 0; index < LevelKeys::kEnemySlotCount; ++index) {
        const EnemySlot& slot = values_.slots[index];
        // Leftover kind or health values in a slot without enemies are harmless and not reported.
        if (!slot.hasEnemies()) continue;
        // Quantity 3 with kind -1 passes: such a slot places nothing, so the health and quantity
        // tests below skip it too.
        if (slot.kind != EnemyKinds::kEmptySlot && !EnemyKinds::isKind(slot.kind)) {
            add(Violation::File::Level, LevelKeys::enemyType(index + 1), Rule::EnemyKind,
                "a slot with enemies must have kind -1 or 0 … 24; it is " + std::to_string(slot.kind));
        }
        if (slot.placesEnemies() && slot.health < 1) {
            add(Violation::File::Level, LevelKeys::enemyHealth(index + 1), Rule::EnemyHealth,
                "enemies need a health of 1 or more; it is " + std::to_string(slot.health));
        }
        // 50 enemies pass, 51 are reported. The check still goes on, so later sums must cope with
        // larger quantities.
        if (slot.placesEnemies() && slot.quantity > kMaxEnemiesPerSlot) {
            add(Violation::File::Level, LevelKeys::enemyQuantity(index + 1), Rule::EnemyQuantity,
                "a slot places at most " + std::to_string(kMaxEnemiesPerSlot) + " enemies; it asks for " +
                    std::to_string(slot.quantity));
        }
    }
}

bool LevelRules::checkColumns() {
    if (isColumnCountInRange(values_.levelColumns)) return true;
    addLevel(LevelKeys::kColumns, Rule::ColumnCount,
             "levelColumns must lie in 3 … 50; it is " + std::to_string(values_.levelColumns));
    return false;
}

// The right wall is the level's last used column, not the board's: with 20 columns it is column
// 19, and the cells beyond are ignored. Each bad cell gets its own violation under its own tile
// key.
void LevelRules::checkBorder() {
    const int last = values_.levelColumns - 1;
    for (int row = 0; row <= kTopRow; ++row) {
        for (int column = 0; column <= last; ++column) {
            const bool onBorder = row == 0 || row == kTopRow || column == 0 || column == last;
            const int type = layout_.type({column, row});
            if (!onBorder || TileTypes::stopsEverything(type)) continue;
            add(Violation::File::Layout, LevelKeys::fixedTile(column, row), Rule::Border,
                "cell " + cellText({column, row}) + " is on the border of a " + std::to_string(values_.levelColumns) +
                    "-column level and must stop everything (types 1 … 15 or 22 … 26); it is " +
                    std::to_string(type));
        }
    }
}

// One empty cell is enough. The test reads the layout before enemies are placed, so a tile that a
// fixed enemy would clear does not count as room for the door.
void LevelRules::checkDoorColumn() {
    const int column = values_.levelColumns - 2;
    for (int row = 0; row <= kTopRow; ++row) {
        if (layout_.type({column, row}) == TileTypes::kEmpty) return;
    }
    addLevel(LevelKeys::kLayoutNumber, Rule::DoorColumn,
             "layout " + std::to_string(values_.layoutNumber) + " has no empty cell in column " +
                 std::to_string(column) + " (levelColumns - 2) for the exit door");
}

bool LevelRules::checkStart() {
    const Cell start = values_.start();
    if (isInsideBorder(start, values_.levelColumns)) return true;
    addLevel(LevelKeys::kStart, Rule::StartInsideBorder,
             "player start " + std::to_string(values_.startCode) + " must be a cell inside the border (" +
                 insideBorderText(values_.levelColumns) + ")");
    return false;
}

// Walks the slots in order, so each one meets the board as the earlier slots left it. Unknown
// kinds are skipped here because checkValues reports them.
void LevelRules::placeFixedEnemies(bool startIsValid) {
    for (int index = 0; index < LevelKeys::kEnemySlotCount; ++index) {
        const EnemySlot& slot = values_.slots[index];
        if (!slot.placesEnemies() || !EnemyKinds::isKind(slot.kind)) continue;
        if (slot.hasRandomCells()) {
            // Testing the first random slot is enough: later slots can only empty more cells, so
            // room once found stays.
            if (startIsValid && !anyRandomEnemy_) checkRoomForRandomEnemy(index + 1);
            anyRandomEnemy_ = true;
            continue;
        }
        if (checkEnemyCell(index + 1, slot, startIsValid)) board_.setType(slot.cell(), TileTypes::kEmpty);
    }
}

// The result says whether the cell may be emptied. Outside the border it may not, as that could
// open the wall or write off the board. Too near the start is reported but still returns true, so
// the later checks see the cell as free.
bool LevelRules::checkEnemyCell(int slot, const EnemySlot& enemies, bool startIsValid) {
    const Cell cell = enemies.cell();
    if (!isInsideBorder(cell, values_.levelColumns)) {
        add(Violation::File::Level, LevelKeys::enemyPos(slot), Rule::EnemyCell,
            "fixed enemy cell " + std::to_string(enemies.position) + " must be a cell inside the border (" +
                insideBorderText(values_.levelColumns) + ")");
        return false;
    }
    if (startIsValid && !isFarFromStart(cell, values_.start())) {
        add(Violation::File::Level, LevelKeys::enemyPos(slot), Rule::EnemyNearStart,
            "fixed enemy cell " + cellText(cell) + " is closer than 160 units to the player start " +
                cellText(values_.start()));
    }
    return true;
}

void LevelRules::checkRoomForRandomEnemy(int slot) {
    for (int row = 0; row <= kTopRow; ++row) {
        for (int column = 0; column < values_.levelColumns; ++column) {
            if (mayHoldRandomEnemy(values_, board_, {column, row})) return;
        }
    }
    add(Violation::File::Level, LevelKeys::enemyPos(slot), Rule::NoCellForRandomEnemy,
        "no empty cell lies 160 units or more from the player start " + cellText(values_.start()) +
            " for the random enemies of this slot");
}

void LevelRules::checkStartCell() {
    const int type = board_.type(values_.start());
    if (type == TileTypes::kEmpty) return;
    addLevel(LevelKeys::kStart, Rule::StartOnEmptyCell,
             "player start " + cellText(values_.start()) + " is on a tile of type " + std::to_string(type) +
                 "; it must be an empty cell");
}

// Counts after placement, so a breakable tile under a fixed enemy no longer helps.
void LevelRules::checkTileForKey() {
    if (breakableTilesOnBoard() + randomTilesSurelyPlaced() > 0) return;
    const std::string why = values_.randomTileCount > 0 ? "the random tiles may find no free cell"
                                                        : "no random tiles are scattered";
    addLevel(LevelKeys::kRandomTileCount, Rule::NoTileForKey,
             "no breakable tile is sure to be left for the key: the layout has none in the used columns and " + why);
}

int LevelRules::breakableTilesOnBoard() const {
    int count = 0;
    for (int row = 0; row <= kTopRow; ++row) {
        for (int column = 0; column < values_.levelColumns; ++column) {
            if (TileTypes::isBreakable(board_.type({column, row}))) ++count;
        }
    }
    return count;
}

// A lower bound: the reserved cells are summed as if none overlapped, and an overlap would only
// leave more room for tiles.
int LevelRules::randomTilesSurelyPlaced() const {
    if (!TileTypes::isBreakable(values_.randomTileType) || values_.randomTileCount <= 0) return 0;
    long long freeCells = 0;
    for (int row = 0; row <= kTopRow; ++row) {
        for (int column = 0; column < values_.levelColumns; ++column) {
            if (board_.type({column, row}) == TileTypes::kEmpty) ++freeCells;
        }
    }
    // With 30 free cells, one boss and three ordinary enemies, 1 + 5 + 9 + 3 = 18 cells are
    // reserved. Of 20 random tiles, 12 are then sure to be placed.
    long long keptFree = kDoorCells + kStartCells;
    for (const EnemySlot& slot : values_.slots) {
        if (!slot.placesEnemies() || !EnemyKinds::isKind(slot.kind)) continue;
        // Widened before multiplying: a quantity of 1,000,000,000 for a boss gives 9,000,000,000,
        // too large for a 32-bit int.
        keptFree += static_cast<long long>(slot.quantity) * (EnemyKinds::isBoss(slot.kind) ? kBossCells : kEnemyCells);
    }
    // Zero when the reserve exceeds the free cells. The result never exceeds randomTileCount, so
    // the cast back to int loses nothing.
    return static_cast<int>(std::max(0LL, std::min<long long>(values_.randomTileCount, freeCells - keptFree)));
}

void LevelRules::add(Violation::File file, const std::string& key, Rule rule, const std::string& text) {
    violations_.push_back({file, key, rule, text});
}

// For values keyed by item number; enemy slots and fixed tiles build their own keys and call add
// directly.
void LevelRules::addLevel(int randomItem, Rule rule, const std::string& text) {
    add(Violation::File::Level, LevelKeys::randomItem(randomItem), rule, text);
}

}  // namespace levelrules
