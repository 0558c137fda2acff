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

// One broken rule: the file that holds the offending key, the key, and what
// is wrong in words a designer can act on.
// The rule's name in words ("door column"), for messages.
const char* ruleName(Rule rule);

struct Violation {
    enum class File { Level, Layout };

    File file = File::Level;
    std::string key;
    Rule rule = Rule::UnreadableFile;
    std::string text;
};

}  // namespace levelrules
