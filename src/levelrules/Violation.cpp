/*
 * Turns broken rules into message text and decides which of them refuse a level.
 */
#include "src/levelrules/Violation.h"

namespace levelrules {

// Returns string literals, so the caller never frees the result.
const char* ruleName(Rule rule) {
    switch (rule) {
    case Rule::UnreadableFile: return "unreadable file";
    case Rule::MissingLevel: return "missing level";
    case Rule::UnknownKey: return "unknown key";
    case Rule::NotWholeNumber: return "not a whole number";
    case Rule::ColumnCount: return "column count";
    case Rule::TileType: return "tile type";
    case Rule::FloorType: return "floor type";
    case Rule::RandomTileType: return "random tile type";
    case Rule::Border: return "border";
    case Rule::DoorColumn: return "door column";
    case Rule::StartInsideBorder: return "start inside the border";
    case Rule::StartOnEmptyCell: return "start on an empty cell";
    case Rule::EnemyKind: return "enemy kind";
    case Rule::EnemyHealth: return "enemy health";
    case Rule::EnemyQuantity: return "enemy quantity";
    case Rule::EnemyCell: return "enemy cell";
    case Rule::EnemyNearStart: return "enemy near the start";
    case Rule::NoCellForRandomEnemy: return "room for random enemies";
    case Rule::NoTileForKey: return "breakable tile for the key";
    case Rule::Unreachable: return "reachable";
    }
    // Reached only by a value outside the enumeration. Without a default case, compilers can warn
    // when a new rule has no name.
    return "unknown rule";
}

std::string Violation::line(const std::string& fileName) const {
    return fileName + ": " + key + ": " + ruleName(rule) + ": " + text;
}

// Names the one exception, so a rule added later stops the build unless it is excluded here too.
bool stopsTheBuild(Rule rule) { return rule != Rule::Unreachable; }

}  // namespace levelrules
