#pragma once

#include <string>

namespace levelrules {

// Every rule a level file or a layout file can break.
enum class Rule {
    UnreadableFile,
    MissingLevel,
    UnknownKey,
    NotWholeNumber,
    ColumnCount,
    TileType,
    FloorType,
    RandomTileType,
    Border,
    DoorColumn,
    StartInsideBorder,
    StartOnEmptyCell,
    EnemyKind,
    EnemyHealth,
    EnemyQuantity,
    EnemyCell,
    EnemyNearStart,
    NoCellForRandomEnemy,
    NoTileForKey,
    Unreachable,
};

// The rule's name in words ("door column"), for messages.
const char* ruleName(Rule rule);

// Whether the level builder cannot build a level that breaks the rule. The
// others (a start on a tile, a fixed enemy by the start, enemies without
// health, random tiles that do not break, and what levelcheck asks on top)
// make a poor level, not one that fails: the game builds it and levelcheck
// reports it.
bool stopsTheBuild(Rule rule);

// One broken rule: the file that holds the offending key, the key, and what
// is wrong in words a designer can act on.
struct Violation {
    enum class File { Level, Layout };

    File file = File::Level;
    std::string key;
    Rule rule = Rule::UnreadableFile;
    std::string text;
};

}  // namespace levelrules
