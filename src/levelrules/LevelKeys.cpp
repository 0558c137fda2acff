/*
 * Spells the keys and paths of the level and layout files, and reads a number back out of a file
 * name. The sets of known keys are built with the same functions that spell single keys, so the
 * two cannot drift apart. Item and slot numbers in those sets start at 1, columns and rows at 0.
 */
#include "src/levelrules/LevelKeys.h"

#include <cctype>

#include "src/levelrules/Board.h"

namespace levelrules {

std::string LevelKeys::randomItem(int number) { return "random_item_" + std::to_string(number); }
std::string LevelKeys::enemyType(int slot) { return "enemy_type_" + std::to_string(slot); }
std::string LevelKeys::enemyHealth(int slot) { return "enemy_health_" + std::to_string(slot); }
std::string LevelKeys::enemyQuantity(int slot) { return "enemy_quantity_" + std::to_string(slot); }
std::string LevelKeys::enemyPos(int slot) { return "enemy_pos_" + std::to_string(slot); }

// Cells are numbered row by row across all 50 columns, however few a level uses: column 3 of row 2
// is 2 × 50 + 3 = 103.
std::string LevelKeys::fixedTile(int column, int row) {
    return "fixed_title_" + std::to_string(row * kBoardColumns + column);
}

std::string LevelKeys::levelFileName(int level) {
    return kLevelFilePrefix + std::to_string(level) + kFileSuffix;
}

std::string LevelKeys::layoutFileName(int layout) {
    return kLayoutFilePrefix + std::to_string(layout) + kFileSuffix;
}

std::string LevelKeys::levelPath(int level) { return std::string(kLevelFolder) + "/" + levelFileName(level); }
std::string LevelKeys::layoutPath(int layout) { return std::string(kLayoutFolder) + "/" + layoutFileName(layout); }

int LevelKeys::numberInFileName(const std::string& name, const std::string& prefix) {
    const std::string suffix = kFileSuffix;
    // A name no longer than prefix and suffix together has no digits; past this test digits[0]
    // exists.
    if (name.size() <= prefix.size() + suffix.size()) return 0;
    if (name.compare(0, prefix.size(), prefix) != 0) return 0;
    if (name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) return 0;
    const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    // The game builds names with "%i": no sign, no leading zero.
    if (digits.size() > 9 || digits[0] == '0') return 0;
    for (char c : digits) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
    }
    // At most nine digits get here, so the value fits a 32-bit int and stoi does not throw.
    return std::stoi(digits);
}

const std::set<std::string>& LevelKeys::levelKeys() {
    // Built on the first call, then shared: 16 item keys and four for each of 10 slots, 56 in all.
    static const std::set<std::string> keys = [] {
        std::set<std::string> all;
        for (int n = 1; n <= kRandomItemCount; ++n) all.insert(randomItem(n));
        for (int slot = 1; slot <= kEnemySlotCount; ++slot) {
            all.insert(enemyType(slot));
            all.insert(enemyHealth(slot));
            all.insert(enemyQuantity(slot));
            all.insert(enemyPos(slot));
        }
        return all;
    }();
    return keys;
}

const std::set<std::string>& LevelKeys::layoutKeys() {
    // One key per cell of the full board, numbered 0 to 549.
    static const std::set<std::string> keys = [] {
        std::set<std::string> all;
        for (int row = 0; row < kBoardRows; ++row) {
            for (int column = 0; column < kBoardColumns; ++column) all.insert(fixedTile(column, row));
        }
        return all;
    }();
    return keys;
}

}  // namespace levelrules
