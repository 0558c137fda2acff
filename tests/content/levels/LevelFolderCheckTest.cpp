#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/wait.h>

#include "tools/levelcheck/LevelFolderCheck.h"

namespace {

using levelcheck::Finding;
using levelcheck::FolderReport;
using levelcheck::LevelFolderCheck;
using levelrules::Rule;

const std::string kFixtures = std::string(BLASTMAZE_TEST_DATA_DIR) + "/levels";

FolderReport checkFolder(const std::string& name, bool requireAll = false) {
    FolderReport report;
    std::string error;
    EXPECT_TRUE(LevelFolderCheck::run(kFixtures + "/" + name, requireAll, report, error)) << error;
    return report;
}

// Each level of the broken folder breaks exactly one rule; the findings for
// its file (or for the layout it brings in) must all name that rule.
struct BrokenLevel {
    const char* file;
    const char* key;
    Rule rule;
};

const BrokenLevel kBrokenLevels[] = {
    {"GameProperty/Property/Property_Level_1.plist", "random_item_1", Rule::ColumnCount},
    {"GameProperty/Property/Property_Level_2.plist", "random_item_5", Rule::FloorType},
    {"GameProperty/Property/Property_Level_3.plist", "random_item_2", Rule::RandomTileType},
    {"GameProperty/FixedTitle/Fixed_Title_1.plist", "fixed_title_255", Rule::Border},
    {"GameProperty/Property/Property_Level_5.plist", "random_item_7", Rule::DoorColumn},
    {"GameProperty/Property/Property_Level_6.plist", "random_item_4", Rule::StartInsideBorder},
    {"GameProperty/Property/Property_Level_7.plist", "random_item_4", Rule::StartOnEmptyCell},
    {"GameProperty/Property/Property_Level_8.plist", "enemy_type_1", Rule::EnemyKind},
    {"GameProperty/Property/Property_Level_9.plist", "enemy_health_1", Rule::EnemyHealth},
    {"GameProperty/Property/Property_Level_10.plist", "enemy_pos_1", Rule::EnemyCell},
    {"GameProperty/Property/Property_Level_11.plist", "enemy_pos_1", Rule::EnemyNearStart},
    {"GameProperty/Property/Property_Level_12.plist", "enemy_pos_1", Rule::NoCellForRandomEnemy},
    {"GameProperty/Property/Property_Level_13.plist", "random_item_3", Rule::NoTileForKey},
    {"GameProperty/FixedTitle/Fixed_Title_4.plist", "fixed_title_455", Rule::Unreachable},
    {"GameProperty/Property/Property_Level_15.plist", "enemy_qantity_2", Rule::UnknownKey},
    {"GameProperty/Property/Property_Level_16.plist", "random_item_3", Rule::NotWholeNumber},
    {"GameProperty/FixedTitle/Fixed_Title_5.plist", "fixed_title_270", Rule::TileType},
    {"GameProperty/Property/Property_Level_18.plist", "(file)", Rule::UnreadableFile},
    {"GameProperty/Property/Property_Level_19.plist", "random_item_7", Rule::UnreadableFile},
};

int levelOf(const Finding& finding) {
    if (finding.level > 0) return finding.level;
    const std::string prefix = "GameProperty/Property/Property_Level_";
    if (finding.file.compare(0, prefix.size(), prefix) != 0) return 0;
    return std::atoi(finding.file.c_str() + prefix.size());
}

TEST(LevelFolderCheck, EveryBrokenFixtureIsRejectedForItsOwnRuleOnly) {
    const FolderReport report = checkFolder("broken");
    EXPECT_EQ(report.levelsChecked, 18);  // level 18 cannot be read
    for (const BrokenLevel& broken : kBrokenLevels) {
        bool named = false;
        for (const Finding& finding : report.findings) {
            if (finding.file == broken.file && finding.violation.key == broken.key &&
                finding.violation.rule == broken.rule) {
                named = true;
            }
        }
        EXPECT_TRUE(named) << broken.file << ": " << broken.key;
    }
    for (const Finding& finding : report.findings) {
        const int level = levelOf(finding);
        ASSERT_GE(level, 0);
        // The layout with a tile type out of range belongs to level 17.
        const BrokenLevel& expected = kBrokenLevels[(level == 0 ? 17 : level) - 1];
        EXPECT_EQ(finding.violation.rule, expected.rule) << finding.line();
    }
}

TEST(LevelFolderCheck, LinesNameFileKeyAndRule) {
    const FolderReport report = checkFolder("broken");
    bool seen = false;
    for (const Finding& finding : report.findings) {
        if (finding.violation.rule != Rule::Border || finding.violation.key != "fixed_title_255") continue;
        seen = true;
        EXPECT_EQ(finding.line(),
                  "GameProperty/FixedTitle/Fixed_Title_1.plist: fixed_title_255: cell (5, 5) is on the border of a "
                  "6-column level and must stop everything (types 1 … 15 or 22 … 26); it is 0 (in level 4)");
    }
    EXPECT_TRUE(seen);
}

TEST(LevelFolderCheck, ValidFolderPassesAndAskingForAllLevelsReportsTheMissingOnes) {
    EXPECT_TRUE(checkFolder("valid").findings.empty());
    const FolderReport report = checkFolder("valid", true);
    ASSERT_EQ(report.findings.size(), 249u);
    EXPECT_EQ(report.findings.front().file, "GameProperty/Property/Property_Level_2.plist");
    EXPECT_EQ(report.findings.front().violation.rule, Rule::MissingLevel);
}

TEST(LevelFolderCheck, RefusesAFolderWithoutLevelFiles) {
    FolderReport report;
    std::string error;
    EXPECT_FALSE(LevelFolderCheck::run(kFixtures + "/no-such-folder", false, report, error));
    EXPECT_NE(error.find("is not a folder"), std::string::npos) << error;
    EXPECT_FALSE(LevelFolderCheck::run(kFixtures, false, report, error));
    EXPECT_NE(error.find("no level files"), std::string::npos) << error;
}

int runLevelcheck(const std::string& arguments) {
    const std::string command = std::string(BLASTMAZE_LEVELCHECK) + " " + arguments + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(LevelcheckCommand, ExitCodesTellCleanBrokenAndBadArguments) {
    EXPECT_EQ(runLevelcheck(kFixtures + "/valid"), 0);
    EXPECT_EQ(runLevelcheck(kFixtures + "/broken"), 1);
    EXPECT_EQ(runLevelcheck(kFixtures + "/no-such-folder"), 2);
    EXPECT_EQ(runLevelcheck(""), 2);
    EXPECT_EQ(runLevelcheck("--bogus " + kFixtures + "/valid"), 2);
}

}  // namespace
