/*
 * Runs the builder's own rules first, then adds a finding for each place that matters to winning
 * but that the player cannot walk to. The walk is done once, on the board as fixed enemies leave
 * it. Every candidate cell, and then every fixed enemy slot, is compared with that one result.
 * Both sets of findings come back in one list, the builder's first.
 */
#include "tools/levelcheck/WinnableLevelRules.h"

#include "src/levelrules/LevelKeys.h"
#include "src/levelrules/LevelRules.h"
#include "src/levelrules/TileTypes.h"
#include "tools/levelcheck/Reachability.h"

namespace levelcheck {

using levelrules::Cell;
using levelrules::EnemySlot;
using levelrules::LevelKeys;
using levelrules::LevelRules;
using levelrules::TileTypes;
using levelrules::Violation;
using levelrules::cellText;

std::vector<Violation> WinnableLevelRules::check(const levelrules::LevelValues& values,
                                                 const levelrules::TileLayout& layout) {
    std::vector<Violation> violations = LevelRules::check(values, layout);
    // Without a board size or a start there is nothing to walk from.
    if (!levelrules::isColumnCountInRange(values.levelColumns)) return violations;
    if (!levelrules::isInsideBorder(values.start(), values.levelColumns)) return violations;
    WinnableLevelRules rules(values, layout);
    rules.checkReachable();
    violations.insert(violations.end(), rules.violations_.begin(), rules.violations_.end());
    return violations;
}

WinnableLevelRules::WinnableLevelRules(const levelrules::LevelValues& values, const levelrules::TileLayout& layout)
    : values_(values), layout_(layout), board_(LevelRules::boardWithFixedEnemies(values, layout)) {}

void WinnableLevelRules::checkReachable() {
    // From a start the player cannot stand on, the walk would reach nothing and every candidate
    // cell below would be listed.
    if (board_.type(values_.start()) != TileTypes::kEmpty) return;
    const Reachability reach(board_, values_.levelColumns, values_.start());
    const bool anyRandomEnemy = LevelRules::hasRandomEnemies(values_);
    // The last column but one: with 15 columns, numbered from 0, this is column 13.
    const int doorColumn = values_.levelColumns - 2;
    for (int row = 0; row <= levelrules::kTopRow; ++row) {
        for (int column = 0; column < values_.levelColumns; ++column) {
            const Cell cell = {column, row};
            if (reach.reaches(cell)) continue;
            std::string what;
            // The first case that fits gives the reason, so a cell yields at most one finding
            // here. An unreached empty cell in the door column is named for the door even when
            // random tiles could also land there.
            if (TileTypes::isBreakable(board_.type(cell))) {
                what = "holds a breakable tile, which may hide the key,";
            } else if (column == doorColumn && layout_.type(cell) == TileTypes::kEmpty) {
                // This case reads the layout as drawn, so a cell emptied only by a fixed enemy
                // does not count as a place for the door.
                what = "may receive the exit door";
            } else if (board_.type(cell) == TileTypes::kEmpty && values_.randomTileCount > 0) {
                what = "may receive a random tile, which may hide the key,";
            } else if (anyRandomEnemy && LevelRules::mayHoldRandomEnemy(values_, board_, cell)) {
                what = "may receive a random enemy";
            } else {
                // Walls and cells that nothing can be drawn on may stay cut off.
                continue;
            }
            add(Violation::File::Layout, LevelKeys::fixedTile(column, row),
                "cell " + cellText(cell) + " " + what + " but cannot be reached from the start");
        }
    }
    // Fixed enemies are reported under the level file's key, because their position is set there
    // and not in the layout.
    for (int index = 0; index < LevelKeys::kEnemySlotCount; ++index) {
        const EnemySlot& slot = values_.slots[index];
        if (!slot.placesEnemies() || slot.hasRandomCells()) continue;
        // The walk never marks a cell off the board, so such a position would be called
        // unreachable here when it is really out of range.
        if (!levelrules::isInsideBorder(slot.cell(), values_.levelColumns)) continue;
        if (reach.reaches(slot.cell())) continue;
        add(Violation::File::Level, LevelKeys::enemyPos(index + 1),
            "the enemies of this slot at " + cellText(slot.cell()) + " cannot be reached from the start");
    }
}

void WinnableLevelRules::add(Violation::File file, const std::string& key, const std::string& text) {
    violations_.push_back({file, key, levelrules::Rule::Unreachable, text});
}

}  // namespace levelcheck
