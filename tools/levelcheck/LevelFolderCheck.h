#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "src/levelrules/TileLayout.h"
#include "src/levelrules/Violation.h"

namespace levelcheck {

// One broken rule found in a folder, with the file that holds the key.
struct Finding {
    std::string file;  // relative to the folder checked
    int level = 0;     // the level whose values make a layout cell wrong, or 0
    levelrules::Violation violation;

    // "FILE: KEY: RULE: what is wrong", one line, as the game words its refusal.
    std::string line() const;
};

struct FolderReport {
    std::vector<Finding> findings;
    int levelsChecked = 0;
    int layoutsChecked = 0;
};

// Checks every level file and every layout file under a content root laid
// out as the game reads it: GameProperty/Property/Property_Level_<n>.plist and
// GameProperty/FixedTitle/Fixed_Title_<n>.plist.
class LevelFolderCheck {
public:
    // False, with `error` saying why, when `root` is not a folder holding
    // level files; broken files are findings, not errors.
    static bool run(const std::string& root, bool requireAllLevels, FolderReport& report, std::string& error);

private:
    explicit LevelFolderCheck(const std::string& root) : root_(root) {}

    void checkLayoutFile(int number);
    void checkLevelFile(int level);
    const levelrules::TileLayout* layoutNumbered(int number);
    // Reads a property file and checks its keys and values as written; a
    // file that cannot be read is a finding.
    bool readFile(const std::string& relativePath, const std::set<std::string>& knownKeys,
                  levelrules::Violation::File file, engine::ValueMap& map);
    void addFinding(const std::string& file, int level, const levelrules::Violation& violation);
    static std::vector<int> numberedFiles(const std::string& folder, const std::string& prefix);

    std::string root_;
    std::map<int, levelrules::TileLayout> layouts_;
    FolderReport report_;
};

}  // namespace levelcheck
