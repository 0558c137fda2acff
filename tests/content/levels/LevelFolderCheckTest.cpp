/*
 * Runs the level folder check over fixture folders and compares what it finds with what each
 * folder is known to hold. The first tests call LevelFolderCheck::run in this process and look at
 * the findings in its report; the later ones start the built tools through a shell and look at
 * exit codes and standard error. A table of broken levels ties the two views of a finding
 * together: the file and key it names, and the rule it reports. The unreadable-level test works on
 * a temporary copy, so the fixtures stay as they are.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "tests/engine/store/TempFolder.h"
#include "tools/levelcheck/LevelFolderCheck.h"

namespace {

using levelcheck::Finding;
using levelcheck::FolderReport;
using levelcheck::LevelFolderCheck;
using levelrules::Rule;

const std::string kFixtures = std::string(BLASTMAZE_TEST_DATA_DIR) + "/levels";

// A run that fails is recorded with EXPECT, as ASSERT cannot be used in a function that returns a
// value. The caller then goes on with whatever report is there.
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

// The order matters: the entry at index n - 1 is the one for level n, and the test below looks
// rules up that way. Where the fault lies in a layout, the layout's file stands in the place of
// the level that uses it, so Fixed_Title_1 is fourth because level 4 brings it in.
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

// Gives the level a finding belongs to, from its level field or else from its file name. atoi
// stops at the dot, so "Property_Level_12.plist" gives 12. A layout finding without a level gives
// 0.
int levelOf(const Finding& finding) {
    if (finding.level > 0) return finding.level;
    const std::string prefix = "GameProperty/Property/Property_Level_";
    if (finding.file.compare(0, prefix.size(), prefix) != 0) return 0;
    return std::atoi(finding.file.c_str() + prefix.size());
}

TEST(LevelFolderCheck, EveryBrokenFixtureIsRejectedForItsOwnRuleOnly) {
    const FolderReport report = checkFolder("broken");
    EXPECT_EQ(report.levelsChecked, 18);  // level 18 cannot be read
    // First direction: every table entry must turn up among the findings with its own file, key
    // and rule.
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
    // Second direction: a finding that carries some other rule than the one its level was made for
    // fails here, even though the loop above was satisfied.
    for (const Finding& finding : report.findings) {
        const int level = levelOf(finding);
        // The level becomes an array index below, so a negative one has to end the test here.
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
        // Key 255 is column 5, row 5, as a layout has 50 cells to a row: 5 * 50 + 5. In a 6-column
        // level column 5 is the last one, hence the border rule.
        EXPECT_EQ(
            finding.line(),
            "GameProperty/FixedTitle/Fixed_Title_1.plist: fixed_title_255: border: cell (5, 5) is on the border of a "
            "6-column level and must stop everything (types 1 … 15 or 22 … 26); it is 0 (in level 4)");
    }
    // Without this the test would pass when no finding matched the filter and the comparison never
    // ran.
    EXPECT_TRUE(seen);
}

TEST(LevelFolderCheck, ValidFolderPassesAndAskingForAllLevelsReportsTheMissingOnes) {
    EXPECT_TRUE(checkFolder("valid").findings.empty());
    const FolderReport report = checkFolder("valid", true);
    // The valid folder holds level 1 alone, so 249 of the 250 levels are missing and the first one
    // reported is level 2.
    ASSERT_EQ(report.findings.size(), 249u);
    EXPECT_EQ(report.findings.front().file, "GameProperty/Property/Property_Level_2.plist");
    EXPECT_EQ(report.findings.front().violation.rule, Rule::MissingLevel);
}

// Both cases make run return false with a message instead of a report with findings: a path that
// does not exist, and an existing folder that has no level files directly in its own tree layout.
TEST(LevelFolderCheck, RefusesAFolderWithoutLevelFiles) {
    FolderReport report;
    std::string error;
    EXPECT_FALSE(LevelFolderCheck::run(kFixtures + "/no-such-folder", false, report, error));
    EXPECT_NE(error.find("is not a folder"), std::string::npos) << error;
    EXPECT_FALSE(LevelFolderCheck::run(kFixtures, false, report, error));
    EXPECT_NE(error.find("no level files"), std::string::npos) << error;
}

// The -1 stands for a tool that did not exit by itself; a real exit code lies in 0 to 255 and
// cannot be mistaken for it.
struct CommandResult {
    int exitCode = -1;
    std::string errors;
};

// Runs a tool with its standard error kept; `timeout` stops one that hangs,
// which fails the test through its exit code, not through a clock.
CommandResult runTool(const std::string& tool, const std::string& arguments) {
    const TempFolder folder;
    const std::string errors = folder.file("errors.txt");
    // The shell splits the unquoted arguments at spaces, which lets one string carry an option and
    // a folder. When the time is up, timeout exits with 124, a code that none of the tests
    // expects.
    const std::string command = "timeout 60 " + tool + " " + arguments + " >/dev/null 2>" + errors;
    const int status = std::system(command.c_str());
    std::ifstream in(errors);
    CommandResult result;
    // std::system returns a wait status, not an exit code, and WEXITSTATUS means something only
    // after WIFEXITED has said yes.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.errors.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return result;
}

int runLevelcheck(const std::string& arguments) { return runTool(BLASTMAZE_LEVELCHECK, arguments).exitCode; }

// 0 means no findings, 1 means findings, and 2 means the check could not be started as asked.
TEST(LevelcheckCommand, ExitCodesTellCleanBrokenAndBadArguments) {
    EXPECT_EQ(runLevelcheck(kFixtures + "/valid"), 0);
    EXPECT_EQ(runLevelcheck(kFixtures + "/broken"), 1);
    EXPECT_EQ(runLevelcheck(kFixtures + "/no-such-folder"), 2);
    EXPECT_EQ(runLevelcheck(""), 2);
    // The folder is the valid one, so the 2 can come only from the unknown option.
    EXPECT_EQ(runLevelcheck("--bogus " + kFixtures + "/valid"), 2);
}

TEST(LevelcheckCommand, AnUnknownOptionIsNamedBeforeAMissingOne) {
    for (const std::string& tool : {std::string(BLASTMAZE_LEVELCHECK), std::string(BLASTMAZE_LEVELGEN)}) {
        const CommandResult run = runTool(tool, "--bogus");
        EXPECT_EQ(run.exitCode, 2) << tool;
        EXPECT_NE(run.errors.find("not expected: --bogus"), std::string::npos) << tool << ": " << run.errors;
    }
}

// Level 1 of a copy of the valid folder made unreadable in each way a player
// or a careless tool could; level 2, a good one, keeps the folder a folder of
// levels.
TEST(LevelcheckCommand, ALevelThatCannotBeReadIsABrokenLevelAndNothingHangs) {
    // Each case has a label for failure messages, a step that replaces the good file, and the
    // words the finding must contain.
    const struct {
        const char* what;
        std::function<void(const std::string& file)> spoil;
        const char* says;
    } cases[] = {
        {"missing", [](const std::string& file) { std::filesystem::remove(file); }, "the file is missing"},
        {"a folder", [](const std::string& file) {
             std::filesystem::remove(file);
             std::filesystem::create_directory(file);
         }, "it is a folder"},
        {"a FIFO", [](const std::string& file) {
             std::filesystem::remove(file);
             // Opening a FIFO for reading blocks until a writer appears, and none ever does here,
             // so a check that simply opened the file would hang.
             mkfifo(file.c_str(), 0644);
         }, "not a plain file"},
        {"an endless device", [](const std::string& file) {
             std::filesystem::remove(file);
             // Reading /dev/zero never reaches an end, so a check that read the whole file would
             // never finish.
             std::filesystem::create_symlink("/dev/zero", file);
         }, "not a plain file"},
    };
    for (const auto& [what, spoil, says] : cases) {
        const TempFolder folder;
        std::filesystem::copy(kFixtures + "/valid", folder.path(), std::filesystem::copy_options::recursive);
        const std::string levels = folder.path() + "/GameProperty/Property/";
        // This copy has to come before spoil, while level 1 is still a readable file.
        std::filesystem::copy_file(levels + "Property_Level_1.plist", levels + "Property_Level_2.plist");
        spoil(levels + "Property_Level_1.plist");
        const CommandResult run = runTool(BLASTMAZE_LEVELCHECK, folder.path());
        EXPECT_EQ(run.exitCode, 1) << what << ": " << run.errors;
        FolderReport report;
        std::string error;
        ASSERT_TRUE(LevelFolderCheck::run(folder.path(), false, report, error)) << what << ": " << error;
        // Exactly one finding also shows that level 2 passed, and it makes the indexing below
        // valid.
        ASSERT_EQ(report.findings.size(), 1u) << what;
        EXPECT_EQ(report.findings[0].file, "GameProperty/Property/Property_Level_1.plist") << what;
        EXPECT_NE(report.findings[0].line().find(says), std::string::npos) << what << ": " << report.findings[0].line();
    }
}

}  // namespace
