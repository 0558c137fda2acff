/*
 * Follows the level generator from text to files: table lines become level plans, drawings become
 * tile layouts, the two are built into a campaign, and the campaign is written out as property
 * lists. The parsers are tested on good and bad text first. The later tests go through
 * smallCatalog and smallCampaign, which offer one drawing and build a whole campaign from a short
 * table. The last test reads the written files back with the engine's own reader and compares them
 * with the campaign in memory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/assets/PropertyList.h"
#include "tools/levelgen/Campaign.h"
#include "tools/levelgen/CampaignTable.h"
#include "tools/levelgen/LayoutDrawing.h"
#include "tools/levelgen/LevelFilesWriter.h"
#include "tools/levelgen/PlistWriter.h"

namespace {

using levelgen::CampaignTable;
using levelgen::LayoutDrawing;
using levelgen::LevelPlan;

// Lines covering levels 2 … 250 after a first line of the test's own.
std::string restOfCampaign() { return "2-250 | pillars-7 | 3 | - | e1\n"; }

// The lines passed in must describe level 1 and nothing more, and end with a line break, because
// the appended line starts at level 2 and levels have to follow on without a gap.
std::vector<LevelPlan> parseCampaign(const std::string& firstLines) {
    std::vector<LevelPlan> plans;
    std::string error;
    EXPECT_TRUE(CampaignTable::parse(firstLines + restOfCampaign(), plans, error)) << error;
    return plans;
}

TEST(CampaignTable, RangesRunEvenlyAcrossARunAndDefaultsFillTheRest) {
    const std::vector<LevelPlan> plans =
        parseCampaign("# a comment\n1 | arena-9 | 4 | bomb 2, gold 1..1 | boss1 h6 @5:5, e2 x2\n");
    ASSERT_EQ(plans.size(), 250u);
    EXPECT_EQ(plans[0].layout, "arena-9");
    EXPECT_EQ(plans[0].powerUps[1], 2);
    EXPECT_EQ(plans[0].gold, 1);
    ASSERT_EQ(plans[0].enemies.size(), 2u);
    // Enemy kinds count from 0, so e2 is kind 1, and the bosses come after the twenty ordinary
    // ones, so boss1 is kind 20.
    EXPECT_EQ(plans[0].enemies[0].kind, 20);
    EXPECT_EQ(plans[0].enemies[0].health, 6);
    EXPECT_EQ(plans[0].enemies[0].quantity, 1);
    // A cell is coded as column * 100 + row, so @5:5 gives 505. An enemy without a cell gets 0,
    // which leaves its place to chance.
    EXPECT_EQ(plans[0].enemies[0].position, 505);
    EXPECT_EQ(plans[0].enemies[1].kind, 1);
    EXPECT_EQ(plans[0].enemies[1].position, 0);

    std::vector<LevelPlan> run;
    std::string error;
    ASSERT_TRUE(CampaignTable::parse("1-5 | a | 10..14 | time 0..2 | e20 x1..3 h3..1\n6-250 | a | 0 | - | -\n", run,
                                     error))
        << error;
    const int crates[] = {10, 11, 12, 13, 14};
    // A range is spread over the levels of its line, and a half goes towards the end value. For
    // 0..2 over five levels the exact values are 0, 0.5, 1, 1.5 and 2, which become 0, 1, 1, 2, 2.
    const int times[] = {0, 1, 1, 2, 2};
    const int quantities[] = {1, 2, 2, 3, 3};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(run[i].crates, crates[i]);
        EXPECT_EQ(run[i].powerUps[7], times[i]);
        EXPECT_EQ(run[i].enemies[0].quantity, quantities[i]);
        // Health falls from 3 to 1 while quantity climbs from 1 to 3, giving 3, 2, 2, 1, 1. Here
        // 2.5 becomes 2, so a falling range also rounds towards its end.
        EXPECT_EQ(run[i].enemies[0].health, 3 - quantities[i] + 1);
    }
    // Index 5 is level 6, the first of the second line, whose "-" means no enemies.
    EXPECT_TRUE(run[5].enemies.empty());
}

TEST(CampaignTable, BadLinesAreRejectedWithTheirLineNumber) {
    struct Case {
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"1 | a | 3 | - \n", "line 1: expected 5 fields"},
        {"2 | a | 3 | - | -\n", "line 1: levels must follow on"},
        {"\n1 | a | three | - | -\n", "line 2: \"three\" is not a number"},
        {"1 | a | 3 | bombs 1 | -\n", "line 1: item \"bombs 1\" must be KIND COUNT"},
        {"1 | a | 3 | bomb 1, bomb 2 | -\n", "line 1: item bomb is listed twice"},
        {"1 | a | 3 | - | e21\n", "line 1: enemy \"e21\" must start with a kind"},
        {"1 | a | 3 | - | e1 x0\n", "needs a quantity and a health of 1 or more"},
        {"1 | a | 3 | - | e1 @50:5\n", "cell \"@50:5\" must be @COLUMN:ROW"},
        {"1 | a | 3 | - | e1 y2\n", "\"y2\" is not xQUANTITY"},
        {"1 | a | 3 | - | e1, e1, e1, e1, e1, e1, e1, e1, e1, e1, e1\n", "at most 10 enemy slots"},
        {"1-249 | a | 3 | - | -\n", "it must describe 1 … 250"},
    };
    for (const Case& c : cases) {
        std::vector<LevelPlan> plans;
        std::string error;
        EXPECT_FALSE(CampaignTable::parse(c.text, plans, error)) << c.text;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.text << " gave: " << error;
    }
}

// The first line is a comment although it starts with '#' like a wall row; counted as a row, it
// would make twelve rows instead of eleven.
const char* const kSmallPillars =
    "# Pillars, 7 columns.\n"
    "#######\n#.....#\n#.o.o.#\n#.....#\n#.o.o.#\n#..~..#\n#.o.o.#\n#.....#\n#.o+o.#\n#S....#\n#######\n";

TEST(LayoutDrawing, CellsTakeTheAreaStyleAndTheTopLineIsTheTopRow) {
    LayoutDrawing drawing;
    std::string error;
    ASSERT_TRUE(LayoutDrawing::parse("pillars-7", kSmallPillars, drawing, error)) << error;
    EXPECT_EQ(drawing.family(), "pillars");
    EXPECT_EQ(drawing.width(), 7);
    EXPECT_EQ(drawing.start(), (levelrules::Cell{1, 1}));
    // Rows count from the bottom, so {2, 8} lies in the third row from the top and {3, 2} in the
    // third from the bottom.
    const levelrules::TileLayout tiles = drawing.tilesInStyle(3);
    EXPECT_EQ(tiles.type({0, 0}), 13);   // wall of area 3
    EXPECT_EQ(tiles.type({2, 8}), 24);   // block
    EXPECT_EQ(tiles.type({3, 2}), 18);   // crate
    EXPECT_EQ(tiles.type({3, 5}), 21);   // fence
    EXPECT_EQ(tiles.type({1, 1}), 0);    // start
    EXPECT_EQ(tiles.type({20, 5}), 0);   // beyond the width
}

TEST(LayoutDrawing, BadDrawingsAreRejected) {
    struct Case {
        std::string text;
        std::string expected;
    };
    const std::string row = "#.....#\n";
    std::string nineRows;
    // Nine inner rows and two walls make the eleven rows a drawing needs. The case with two starts
    // cuts one inner row off with substr to stay at eleven, while the one with too many rows keeps
    // all nine beside its start row and reaches twelve.
    for (int i = 0; i < 9; ++i) nineRows += row;
    const Case cases[] = {
        {"#######\n" + nineRows + "#######\n", "no start cell"},
        {"#######\n#S...S#\n" + nineRows.substr(row.size()) + "#######\n", "more than one start"},
        {"#######\n#S....#\n" + nineRows + "#######\n", "more than 11 rows"},
        {"#######\n#S...#\n", "line 2: every row must be 7 cells wide"},
        {"#######\n#S..x.#\n", "unknown cell 'x'"},
        {"##\n", "3 to 50 cells wide"},
        {"#######\n#S....#\n#######\n", "this one has 3"},
    };
    for (const Case& c : cases) {
        LayoutDrawing drawing;
        std::string error;
        EXPECT_FALSE(LayoutDrawing::parse("bad", c.text, drawing, error)) << c.text;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.text << " gave: " << error;
    }
}

// The one drawing is filed as pillars-7, the name a table line must use to be built.
levelgen::LayoutCatalog smallCatalog() {
    LayoutDrawing drawing;
    std::string error;
    EXPECT_TRUE(LayoutDrawing::parse("pillars-7", kSmallPillars, drawing, error)) << error;
    levelgen::LayoutCatalog catalog;
    catalog.add(drawing);
    return catalog;
}

// The table must cover levels 1 to 250 and break no rule, or build refuses it. A failure is
// recorded, but the test still gets a campaign back.
levelgen::Campaign smallCampaign(const std::string& table) {
    std::vector<LevelPlan> plans;
    std::string error;
    EXPECT_TRUE(CampaignTable::parse(table, plans, error)) << error;
    levelgen::Campaign campaign;
    EXPECT_TRUE(levelgen::Campaign::build(plans, smallCatalog(), campaign, error)) << error;
    return campaign;
}

TEST(Campaign, EachAreaGetsItsOwnLayoutFileAndLook) {
    const levelgen::Campaign campaign = smallCampaign("1-250 | pillars-7 | 4 | bomb 1 | e1 x2\n");
    // One drawing yields five layouts, because the wall and crate types differ from area to area.
    // An area is 50 levels long, so index 50, which is level 51, is the first to use layout 2.
    ASSERT_EQ(campaign.layouts().size(), 5u);
    const levelrules::LevelValues& first = campaign.levels()[0];
    const levelrules::LevelValues& last = campaign.levels()[249];
    EXPECT_EQ(first.layoutNumber, 1);
    EXPECT_EQ(last.layoutNumber, 5);
    EXPECT_EQ(campaign.levels()[50].layoutNumber, 2);
    EXPECT_EQ(first.randomTileType, 16);
    EXPECT_EQ(last.randomTileType, 20);
    EXPECT_EQ(first.floorTypeA, 1);
    EXPECT_EQ(last.floorTypeB, 10);
    EXPECT_EQ(first.startCode, 101);
    EXPECT_EQ(first.levelColumns, 7);
    // The table lists a single enemy, and kind -1 marks a slot that is not used.
    EXPECT_EQ(first.slots[1].kind, -1);
}

TEST(Campaign, RefusesLevelsThatBreakARuleAndNamesThem) {
    std::string error;
    std::vector<LevelPlan> plans;
    ASSERT_TRUE(CampaignTable::parse("1 | pillars-7 | 4 | - | e1 @2:1\n2 | nowhere | 1 | - | -\n"
                                     "3-250 | pillars-7 | 4 | - | -\n",
                                     plans, error))
        << error;
    levelgen::Campaign campaign;
    // Building does not stop at the first bad level: the messages for level 1 and for level 2 must
    // both be in the same error text. The enemy at (2, 1) stands right beside the start at (1, 1).
    EXPECT_FALSE(levelgen::Campaign::build(plans, smallCatalog(), campaign, error));
    EXPECT_NE(error.find("line 1: level 1 (pillars-7): enemy_pos_1: fixed enemy cell (2, 1) is closer"),
              std::string::npos)
        << error;
    EXPECT_NE(error.find("line 2: level 2: no layout drawing named \"nowhere\""), std::string::npos) << error;
}

TEST(LevelFilesWriter, WritesFilesTheEngineReadsBackAndClearsStaleOnes) {
    const levelgen::Campaign campaign = smallCampaign("1-250 | pillars-7 | 4 | kick 1, gold 3 | e5 x2 h2\n");
    // The process id keeps test processes that run at the same time out of each other's folder.
    const std::filesystem::path root = std::filesystem::temp_directory_path() / ("levelgen-writer-test-" + std::to_string(getpid()));
    // An ASSERT that fails further down skips the clean-up at the end, so a folder left behind
    // under the same id is removed first.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "GameProperty/Property");
    // Number 251 is one past the last level, so writing the campaign would not overwrite this
    // file; it goes only if the writer clears it. The temporary stream closes at the end of the
    // statement, before the writer runs.
    std::ofstream(root / "GameProperty/Property/Property_Level_251.plist") << "stale";
    std::ofstream(root / "GameProperty/Property/notes.txt") << "keep";

    std::string error;
    ASSERT_TRUE(levelgen::LevelFilesWriter::write(campaign, root.string(), error)) << error;
    EXPECT_FALSE(std::filesystem::exists(root / "GameProperty/Property/Property_Level_251.plist"));
    EXPECT_TRUE(std::filesystem::exists(root / "GameProperty/Property/notes.txt"));
    EXPECT_TRUE(std::filesystem::exists(root / "GameProperty/FixedTitle/Fixed_Title_5.plist"));

    engine::ValueMap level;
    ASSERT_TRUE(engine::PropertyList::readFile((root / "GameProperty/Property/Property_Level_200.plist").string(),
                                               level, error))
        << error;
    EXPECT_EQ(level.size(), 56u);
    // Level values are stored as strings, while the tiles of a layout, checked below, are stored
    // as integers.
    EXPECT_EQ(level.at("enemy_health_1"), engine::Value("2"));
    // Level 200 is at index 199. Comparing entries instead of file text checks what the engine
    // sees and not how the file is laid out.
    EXPECT_EQ(levelrules::LevelValues::fromValueMap(level).toEntries(), campaign.levels()[199].toEntries());

    engine::ValueMap layout;
    ASSERT_TRUE(engine::PropertyList::readFile((root / "GameProperty/FixedTitle/Fixed_Title_4.plist").string(),
                                               layout, error))
        << error;
    // A layout file holds the full grid of 50 columns by 11 rows, 550 cells, however narrow the
    // drawing is. Level 200 lies in the fourth area, hence layout 4 at index 3.
    EXPECT_EQ(layout.size(), 550u);
    EXPECT_EQ(layout.at("fixed_title_0"), engine::Value(14));
    EXPECT_EQ(levelrules::TileLayout::fromValueMap(layout).toEntries(), campaign.layouts()[3].tiles.toEntries());
    std::filesystem::remove_all(root);
}

}  // namespace
