/*
 * Reads the campaign table and turns it into one plan per level. Each line is first parsed into a
 * Run whose numbers are still ranges, then planAt works out the values of each level in that run.
 * The first problem ends the parse: the helpers describe it, parse puts the line number in front
 * and readFile the path. The caller's list is replaced only when the whole table is good.
 */
#include "tools/levelgen/CampaignTable.h"

#include <cctype>
#include <cmath>
#include <sstream>

#include "engine/assets/FileUtils.h"
#include "src/levelrules/Board.h"
#include "src/levelrules/EnemyKinds.h"

namespace levelgen {

namespace {

using levelrules::EnemyKinds;
using levelrules::LevelKeys;

constexpr int kFieldCount = 5;
// The power-up kinds come first and gold takes the last slot, so one index serves both the names
// below and the ranges of a Run.
constexpr int kItemKinds = LevelKeys::kPowerUpKinds + 1;
// A name's place here is its item number, so reordering the list would change what a table line
// means.
constexpr const char* kItemNames[kItemKinds] = {"armor", "bomb", "control", "kick", "life",
                                                "power", "speed", "time",    "gold"};
constexpr const char* kOrdinaryPrefix = "e";
constexpr const char* kBossPrefix = "boss";

// A number that may run from one value on the first level of a run to
// another on its last.
struct Range {
    int from = 0;
    int to = 0;

    // Interpolates evenly and rounds to the nearest whole number. For 6..9 over four levels this
    // gives 6, 7, 8, 9; for 2..3 over four levels it gives 2, 2, 3, 3. Falling ranges work the
    // same way. A run of one level returns the first value, which also avoids dividing by zero.
    int at(int index, int count) const {
        if (count <= 1) return from;
        return from + static_cast<int>(std::lround(static_cast<double>(to - from) * index / (count - 1)));
    }
};

struct EnemyRun {
    int kind = 0;
    Range quantity{1, 1};
    Range health{1, 1};
    int position = 0;
};

// One line of the table, before its ranges are resolved level by level.
struct Run {
    int first = 0;
    int last = 0;
    std::string layout;
    Range crates;
    Range items[kItemKinds];
    std::vector<EnemyRun> enemies;
};

std::string trim(const std::string& text) {
    const std::size_t begin = text.find_first_not_of(" \t\r");
    // Without this, blank text would pass npos to substr, which throws.
    if (begin == std::string::npos) return {};
    return text.substr(begin, text.find_last_not_of(" \t\r") - begin + 1);
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    std::string part;
    while (std::getline(stream, part, separator)) parts.push_back(trim(part));
    // getline yields nothing after a final separator, so the empty last part is added by hand. "1
    // | a | 0 | - |" thus has five fields, the last one empty, which parseEnemies takes as no
    // enemies.
    if (!text.empty() && text.back() == separator) parts.push_back({});
    return parts;
}

std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> all;
    std::stringstream stream(text);
    std::string word;
    while (stream >> word) all.push_back(word);
    return all;
}

// Accepts digits only, so a sign or an inner space is refused and results are never negative. The
// limit of six digits keeps stoi from overflowing an int.
bool parseNumber(const std::string& text, int& out) {
    if (text.empty() || text.size() > 6) return false;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    out = std::stoi(text);
    return true;
}

// Without ".." the whole text serves as both ends, so "5" becomes 5..5. On failure one end may
// already have been written, so the range must not be used then.
bool parseRange(const std::string& text, Range& out, std::string& error) {
    const std::size_t dots = text.find("..");
    const std::string from = text.substr(0, dots);
    const std::string to = dots == std::string::npos ? from : text.substr(dots + 2);
    if (parseNumber(from, out.from) && parseNumber(to, out.to)) return true;
    error = "\"" + text + "\" is not a number or a range A..B";
    return false;
}

// A single "N" is a run whose first and last level are the same. "4-1" is refused, so planAt can
// count on at least one level.
bool parseLevels(const std::string& text, Run& run, std::string& error) {
    const std::size_t dash = text.find('-');
    const std::string first = text.substr(0, dash);
    const std::string last = dash == std::string::npos ? first : text.substr(dash + 1);
    if (!parseNumber(first, run.first) || !parseNumber(last, run.last) || run.first > run.last) {
        error = "levels \"" + text + "\" must be N or A-B";
        return false;
    }
    return true;
}

int itemNamed(const std::string& name) {
    for (int item = 0; item < kItemKinds; ++item) {
        if (name == kItemNames[item]) return item;
    }
    return -1;
}

// Items that are not listed keep the range 0..0, which means none.
bool parseItems(const std::string& text, Run& run, std::string& error) {
    if (text == "-") return true;
    bool seen[kItemKinds] = {};
    for (const std::string& entry : split(text, ',')) {
        const std::vector<std::string> parts = words(entry);
        const int item = parts.empty() ? -1 : itemNamed(parts[0]);
        if (parts.size() != 2 || item < 0) {
            error = "item \"" + entry + "\" must be KIND COUNT with KIND one of armor bomb control kick life power "
                    "speed time gold";
            return false;
        }
        // A repeated item would otherwise silently overwrite the earlier count.
        if (seen[item]) {
            error = "item " + parts[0] + " is listed twice";
            return false;
        }
        seen[item] = true;
        if (!parseRange(parts[1], run.items[item], error)) return false;
    }
    return true;
}

// Compares with enemyName, so reading a table and printing a summary share one spelling.
int enemyNamed(const std::string& name) {
    for (int kind = 0; kind < EnemyKinds::kCount; ++kind) {
        if (name == CampaignTable::enemyName(kind)) return kind;
    }
    return -1;
}

bool parseCell(const std::string& text, int& position, std::string& error) {
    const std::size_t colon = text.find(':');
    int column = 0;
    int row = 0;
    // parseNumber has already ruled out negatives, so only the upper bounds need a check before
    // the cell is encoded.
    if (colon == std::string::npos || !parseNumber(text.substr(0, colon), column) ||
        !parseNumber(text.substr(colon + 1), row) || column >= levelrules::kBoardColumns ||
        row >= levelrules::kBoardRows) {
        error = "cell \"@" + text + "\" must be @COLUMN:ROW on the board";
        return false;
    }
    position = levelrules::encodeCell({column, row});
    return true;
}

// The kind comes first; the tagged parts may follow in any order, and a repeated tag overrides the
// earlier one. What is not given keeps the defaults of EnemyRun.
bool parseEnemy(const std::string& entry, EnemyRun& enemy, std::string& error) {
    const std::vector<std::string> parts = words(entry);
    enemy.kind = parts.empty() ? -1 : enemyNamed(parts[0]);
    if (enemy.kind < 0) {
        error = "enemy \"" + entry + "\" must start with a kind e1 … e20 or boss1 … boss5";
        return false;
    }
    for (std::size_t i = 1; i < parts.size(); ++i) {
        // words never returns an empty part, so there is always a first character.
        const char tag = parts[i][0];
        const std::string rest = parts[i].substr(1);
        bool parsed = false;
        if (tag == 'x') parsed = parseRange(rest, enemy.quantity, error);
        if (tag == 'h') parsed = parseRange(rest, enemy.health, error);
        if (tag == '@') parsed = parseCell(rest, enemy.position, error);
        // The other tags have had their error set by their own parser; an unknown one leaves
        // parsed false and gets its message here.
        if (tag != 'x' && tag != 'h' && tag != '@') error = "\"" + parts[i] + "\" is not xQUANTITY, hHEALTH or @COLUMN:ROW";
        if (!parsed) return false;
    }
    // Checking the two ends is enough, because each value in between lies within them.
    if (enemy.quantity.from < 1 || enemy.quantity.to < 1 || enemy.health.from < 1 || enemy.health.to < 1) {
        error = "enemy \"" + entry + "\" needs a quantity and a health of 1 or more";
        return false;
    }
    return true;
}

bool parseEnemies(const std::string& text, Run& run, std::string& error) {
    if (text == "-") return true;
    for (const std::string& entry : split(text, ',')) {
        EnemyRun enemy;
        if (!parseEnemy(entry, enemy, error)) return false;
        run.enemies.push_back(enemy);
    }
    if (static_cast<int>(run.enemies.size()) <= LevelKeys::kEnemySlotCount) return true;
    error = "a level has at most " + std::to_string(LevelKeys::kEnemySlotCount) + " enemy slots";
    return false;
}

bool parseRun(const std::string& line, Run& run, std::string& error) {
    const std::vector<std::string> fields = split(line, '|');
    if (fields.size() != kFieldCount) {
        error = "expected 5 fields LEVELS | LAYOUT | CRATES | ITEMS | ENEMIES, found " + std::to_string(fields.size());
        return false;
    }
    if (!parseLevels(fields[0], run, error)) return false;
    run.layout = fields[1];
    if (run.layout.empty() || words(run.layout).size() != 1) {
        error = "layout \"" + fields[1] + "\" must be one name";
        return false;
    }
    // The && chain stops at the first bad field, so its message is not overwritten by a later one.
    return parseRange(fields[2], run.crates, error) && parseItems(fields[3], run, error) &&
           parseEnemies(fields[4], run, error);
}

// The index counts from 0 within the run. Quantities, healths, crates and items are worked out for
// that level, while the layout, the enemy kinds and their positions are the same for the whole
// run.
LevelPlan planAt(const Run& run, int index, int lineNumber) {
    const int count = run.last - run.first + 1;
    LevelPlan plan;
    plan.level = run.first + index;
    plan.line = lineNumber;
    plan.layout = run.layout;
    plan.crates = run.crates.at(index, count);
    for (int item = 0; item < LevelKeys::kPowerUpKinds; ++item) plan.powerUps[item] = run.items[item].at(index, count);
    plan.gold = run.items[CampaignTable::kGoldItem].at(index, count);
    for (const EnemyRun& enemy : run.enemies) {
        plan.enemies.push_back(
            {enemy.kind, enemy.quantity.at(index, count), enemy.health.at(index, count), enemy.position});
    }
    return plan;
}

}  // namespace

bool CampaignTable::parse(const std::string& text, std::vector<LevelPlan>& out, std::string& error) {
    std::vector<LevelPlan> plans;
    std::stringstream stream(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(stream, line)) {
        ++lineNumber;
        // Cuts the line at the first '#' wherever it stands. Blank and comment lines are skipped
        // but still counted, so reported numbers match the designer's editor.
        const std::string content = trim(line.substr(0, line.find('#')));
        if (content.empty()) continue;
        Run run;
        if (!parseRun(content, run, error)) {
            error = "line " + std::to_string(lineNumber) + ": " + error;
            return false;
        }
        // The plans so far give the next level due: after a line for 1-4 it is 5. Requiring
        // exactly that rules out gaps, overlaps and lines out of order, and keeps level N at index
        // N - 1.
        const int expected = static_cast<int>(plans.size()) + 1;
        if (run.first != expected || run.last > LevelKeys::kLevelCount) {
            error = "line " + std::to_string(lineNumber) + ": levels must follow on from the line before, from " +
                    std::to_string(expected) + " up to " + std::to_string(LevelKeys::kLevelCount);
            return false;
        }
        for (int index = 0; index <= run.last - run.first; ++index) plans.push_back(planAt(run, index, lineNumber));
    }
    // Catches a table that stops early, including an empty one.
    if (static_cast<int>(plans.size()) != LevelKeys::kLevelCount) {
        error = "the table describes levels 1 … " + std::to_string(plans.size()) + "; it must describe 1 … " +
                std::to_string(LevelKeys::kLevelCount);
        return false;
    }
    out = std::move(plans);
    return true;
}

bool CampaignTable::readFile(const std::string& path, std::vector<LevelPlan>& out, std::string& error) {
    std::string text;
    // This error is passed on as it came; only parse errors get the path added below.
    if (!engine::FileUtils::readFile(path, text, error)) return false;
    if (parse(text, out, error)) return true;
    error = path + ": " + error;
    return false;
}

// Kinds count from 0 but names from 1: kind 0 is "e1", and kFirstBoss is "boss1".
std::string CampaignTable::enemyName(int kind) {
    if (EnemyKinds::isBoss(kind)) return kBossPrefix + std::to_string(kind - EnemyKinds::kFirstBoss + 1);
    return kOrdinaryPrefix + std::to_string(kind + 1);
}

// The item must lie in 0 to kGoldItem, as the array is indexed without a check.
std::string CampaignTable::itemName(int item) { return kItemNames[item]; }

}  // namespace levelgen
