#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/levelrules/LevelRules.h"
#include "tools/levelcheck/WinnableLevelRules.h"
#include "tools/levelgen/LayoutDrawing.h"

namespace {

using levelcheck::WinnableLevelRules;
using levelrules::LevelRules;
using levelrules::LevelValues;
using levelrules::Rule;
using levelrules::TileLayout;
using levelrules::Violation;

constexpr int kEnemy1 = 0;
constexpr int kBoss1 = 20;

// A layout from a drawing (top row first) and the level values that use it:
// its width, its start, breakable random tiles, nothing else yet.
struct Board {
    TileLayout layout;
    LevelValues values;
};

Board boardFrom(const std::vector<std::string>& rows) {
    std::string text;
    for (const std::string& row : rows) text += row + "\n";
    levelgen::LayoutDrawing drawing;
    std::string error;
    EXPECT_TRUE(levelgen::LayoutDrawing::parse("test", text, drawing, error)) << error;
    Board board;
    board.layout = drawing.tilesInStyle(1);
    board.values.levelColumns = drawing.width();
    board.values.randomTileType = 16;
    board.values.startCode = levelrules::encodeCell(drawing.start());
    board.values.floorTypeA = 1;
    board.values.floorTypeB = 2;
    board.values.layoutNumber = 1;
    return board;
}

std::vector<Rule> rulesBroken(const Board& board) {
    std::vector<Rule> rules;
    for (const Violation& violation : WinnableLevelRules::check(board.values, board.layout)) {
        rules.push_back(violation.rule);
    }
    return rules;
}

// Far from the start only behind a crate, which a fixed enemy empties.
const std::vector<std::string> kCrateFarAway = {
    "#####", "#####", "#####", "#####", "#####", "#+###", "#.###", "#..+#", "#...#", "#S..#", "#####",
};

TEST(LevelRules, RandomEnemiesSeeTheCellsThatEarlierFixedEnemiesEmptied) {
    Board board = boardFrom(kCrateFarAway);
    const levelrules::EnemySlot fixed = {kEnemy1, 1, 1, 105};
    const levelrules::EnemySlot random = {kEnemy1, 1, 2, 0};

    board.values.slots[0] = fixed;
    board.values.slots[1] = random;
    EXPECT_TRUE(rulesBroken(board).empty());

    board.values.slots[0] = random;
    board.values.slots[1] = fixed;
    EXPECT_EQ(rulesBroken(board), std::vector<Rule>{Rule::NoCellForRandomEnemy});
}

// Ten free cells and no crate in the layout: the key needs random tiles.
const std::vector<std::string> kTwoFreeRows = {
    "#######", "#######", "#######", "#######", "#######", "#######",
    "#######", "#######", "#.....#", "#S....#", "#######",
};

TEST(LevelRules, TheKeyNeedsABreakableTileWhateverTheDraws) {
    Board board = boardFrom(kTwoFreeRows);
    board.values.randomTileCount = 5;

    // Door, start and neighbours, one enemy: at most 7 of the 10 cells are
    // kept free, so 3 random tiles always land.
    board.values.slots[0] = {kEnemy1, 1, 1, 0};
    EXPECT_TRUE(rulesBroken(board).empty());
    EXPECT_EQ(LevelRules::guaranteedBreakableTiles(board.values, board.layout), 3);

    // A boss keeps up to nine cells free around it: no tile is sure to land.
    board.values.slots[0] = {kBoss1, 4, 1, 0};
    EXPECT_EQ(rulesBroken(board), std::vector<Rule>{Rule::NoTileForKey});
    EXPECT_EQ(LevelRules::guaranteedBreakableTiles(board.values, board.layout), 0);
}

// A walled-in empty cell at (4, 6), far from the start.
const std::vector<std::string> kPocket = {
    "#########", "#.......#", "#.......#", "#...#...#", "#..#.#..#", "#...#...#",
    "#.......#", "#.....+.#", "#.......#", "#S......#", "#########",
};

TEST(LevelRules, AnUnreachableCellMattersOnlyWhenSomethingMayLandThere) {
    Board board = boardFrom(kPocket);
    board.values.slots[0] = {kEnemy1, 1, 1, 709};
    EXPECT_TRUE(rulesBroken(board).empty());

    board.values.randomTileCount = 3;
    std::vector<Violation> violations = WinnableLevelRules::check(board.values, board.layout);
    ASSERT_EQ(violations.size(), 1u);
    EXPECT_EQ(violations[0].rule, Rule::Unreachable);
    EXPECT_EQ(violations[0].key, "fixed_title_304");
    EXPECT_NE(violations[0].text.find("random tile"), std::string::npos) << violations[0].text;

    board.values.randomTileCount = 0;
    board.values.slots[1] = {kEnemy1, 1, 2, 0};
    violations = WinnableLevelRules::check(board.values, board.layout);
    ASSERT_EQ(violations.size(), 1u);
    EXPECT_NE(violations[0].text.find("random enemy"), std::string::npos) << violations[0].text;
}

TEST(LevelRules, FencesStopThePlayerAndCratesDoNot) {
    // A wall across the board at column 2, between the start and the door.
    for (const char wall : {'+', '~'}) {
        std::vector<std::string> rows = {"#######"};
        for (int row = 0; row < 9; ++row) rows.push_back(std::string("#.") + wall + "...#");
        rows.push_back("#######");
        rows[9][1] = 'S';
        Board board = boardFrom(rows);
        board.values.randomTileCount = 3;
        board.values.slots[0] = {kEnemy1, 1, 1, 0};
        const std::vector<Rule> broken = rulesBroken(board);
        if (wall == '+') {
            EXPECT_TRUE(broken.empty());
            continue;
        }
        EXPECT_FALSE(broken.empty());
        for (Rule rule : broken) EXPECT_EQ(rule, Rule::Unreachable);
    }
}

}  // namespace
