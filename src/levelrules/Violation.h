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

// Whether the level builder refuses a level that breaks the rule: every rule
// but winnability, which only levelcheck can afford to search for. A player
// must never meet a level that cannot be played as written.
bool stopsTheBuild(Rule rule);

// One broken rule: the file that holds the offending key, the key, and what
// is wrong in words a designer can act on.
struct Violation {
    enum class File { Level, Layout };

    File file = File::Level;
    std::string key;
    Rule rule = Rule::UnreadableFile;
    std::string text;

    // "file: key: rule: text", the one wording the game's refusal and
    // levelcheck's report share; `fileName` is the file `file` stands for.
    std::string line(const std::string& fileName) const;
};

}  // namespace levelrules
