/*
 * Writes level files from drawings, builds levels from them and checks the board, enemies, items
 * and background that result. Other tests break one value at a time and expect no level, plus an
 * error that names the file, key and rule. For many of those, the levelcheck tool is run on the
 * same folder and must report the same words, so changing the wording of a rule means changing
 * both. In a drawing the last line is row 0, and cells are given as column, then row.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/SpriteFrameCache.h"
#include "engine/store/KeyValueStore.h"
#include "src/board/Environment.h"
#include "src/enemies/BaseEnemy.h"
#include "src/levelrules/LevelKeys.h"
#include "src/player/PlayerPowerUp.h"
#include "src/services/SavedKeys.h"
#include "tests/game/LevelTestBed.h"
#include "tools/levelcheck/LevelFolderCheck.h"
#include "tools/levelgen/PlistWriter.h"

namespace gametest {
namespace {

using engine::Vec2;

constexpr int kEnemy1 = 0;
constexpr int kEnemy2 = 1;
constexpr int kBoss1 = 20;

// Seven columns: 45 free cells inside the walls, the start in a corner.
const std::vector<std::string> kSmallRoom = {
    "#######", "#.....#", "#.....#", "#.....#", "#.....#", "#.....#",
    "#.....#", "#.....#", "#.....#", "#S....#", "#######",
};

// The grid is indexed by column first. Its height is fixed at 11 rows, while the width comes from
// the level.
std::vector<std::pair<int, int>> cellsOfType(const GameScene& level, bool (*matches)(int type)) {
    std::vector<std::pair<int, int>> cells;
    for (int row = 0; row < 11; ++row) {
        for (int column = 0; column < level.getState().levelColumns; ++column) {
            if (matches(level.getState().tileGrid[column][row]->getEnvironmentType())) cells.emplace_back(column, row);
        }
    }
    return cells;
}

bool isEmpty(int type) { return type == ENV_EMPTY; }
bool isBreakable(int type) { return type >= ENV_BREAKING_FIRST && type <= ENV_BREAKING_LAST; }

// Tiles are 40 wide, so (220, 140) lies in cell (5, 3). The cast cuts towards zero, so a position
// slightly below 0 would also count as cell 0.
std::pair<int, int> cellOf(const Vec2& position) {
    return {static_cast<int>(position.x / 40), static_cast<int>(position.y / 40)};
}

using LevelBuild = LevelTestBed;

// The door's cell is read from the level because its row is not fixed. Its column is 7 - 2 = 5, so
// it cannot fall on the three cells at the start, and 45 - 4 = 41 cells must hold breakable tiles.
TEST_F(LevelBuild, MoreRandomTilesThanCellsFillEveryCellNotKeptFree) {
    LevelFixture fixture = levelFromDrawing(kSmallRoom);
    fixture.values.randomTileCount = 1000;
    GameScene* level = buildFixture(fixture);
    ASSERT_NE(level, nullptr);

    // Kept free: the door's cell and the start with its two open neighbours.
    std::set<std::pair<int, int>> keptFree = {
        cellOf(level->getState().exitDoor->getPosition()), {1, 1}, {2, 1}, {1, 2}};
    const auto empty = cellsOfType(*level, isEmpty);
    const std::set<std::pair<int, int>> emptyCells(empty.begin(), empty.end());
    EXPECT_EQ(emptyCells, keptFree);
    EXPECT_EQ(cellsOfType(*level, isBreakable).size(), 45u - keptFree.size());
    EXPECT_EQ(cellOf(level->getState().exitDoor->getPosition()).first, 5)
        << "the door stands in column levelColumns - 2";
}

TEST_F(LevelBuild, AFixedEnemyCellIsEmptiedAndHoldsEveryEnemyOfItsSlot) {
    LevelFixture fixture = levelFromDrawing({
        "###############", "#.............#", "#.............#", "#.............#", "#.............#",
        "#.............#", "#.............#", "#...........+.#", "#.............#", "#S............#",
        "###############",
    });
    // A slot holds kind, health, quantity and cell, with the cell written as column * 100 + row.
    // Here two enemies of health 3 share (12, 3), which is where the drawing has its crate.
    fixture.values.slots[0] = {kEnemy1, 3, 2, 1203};
    // The enemies take the only crate; the key needs a random one.
    fixture.values.randomTileCount = 3;
    GameScene* level = buildFixture(fixture);
    ASSERT_NE(level, nullptr);

    EXPECT_EQ(level->getState().tileGrid[12][3]->getEnvironmentType(), ENV_EMPTY);
    ASSERT_EQ(level->getState().enemies.size(), 2u);
    for (const BaseEnemy* enemy : level->getState().enemies) {
        EXPECT_EQ(cellOf(enemy->getPosition()), std::make_pair(12, 3)) << "placed on the centre, one frame walked";
        EXPECT_EQ(enemy->getHealthRemaining(), 3);
        EXPECT_EQ(enemy->getMaxHealth(), 3);
        EXPECT_EQ(enemy->getEnemyType(), kEnemy1);
        EXPECT_TRUE(enemy->getEnemyRun());
    }
}

// The first slot has no kind despite its quantity of 3, and the second has a kind but a quantity
// of 0. Neither may end the reading of slots, since the third still has to place its enemy at (5,
// 9).
TEST_F(LevelBuild, SlotsWithoutAKindOrWithoutEnemiesAreSkipped) {
    LevelFixture fixture = levelFromDrawing(kSmallRoom);
    // The room has no crates, and a level needs a breakable tile to hide the key, so a few random
    // ones are added.
    fixture.values.randomTileCount = 3;
    fixture.values.slots[0] = {-1, 1, 3, 0};
    fixture.values.slots[1] = {kEnemy1, 1, 0, 0};
    fixture.values.slots[2] = {kEnemy2, 2, 1, 509};
    GameScene* level = buildFixture(fixture);
    ASSERT_NE(level, nullptr);

    ASSERT_EQ(level->getState().enemies.size(), 1u);
    EXPECT_EQ(level->getState().enemies[0]->getEnemyType(), kEnemy2);
    EXPECT_EQ(cellOf(level->getState().enemies[0]->getPosition()), std::make_pair(5, 9));
}

TEST_F(LevelBuild, TheFloorTakesTypeAWhereColumnAndRowShareTheirParity) {
    LevelFixture fixture = levelFromDrawing(kSmallRoom);
    fixture.values.randomTileCount = 3;
    GameScene* level = buildFixture(fixture);
    ASSERT_NE(level, nullptr);

    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::getInstance();
    int floors = 0;
    for (engine::Node* child : level->getState().boardLayer->getChildren()) {
        auto* tile = dynamic_cast<Environment*>(child);
        // The board layer has children other than floor tiles; the null test must come first
        // because the cast fails for nodes of another class.
        if (!tile || tile->getEnvironmentType() < ENV_FLOOR_FIRST || tile->getEnvironmentType() > ENV_FLOOR_LAST) {
            continue;
        }
        ++floors;
        const int column = tile->getIndexInBoard().column;
        const int row = tile->getIndexInBoard().row;
        const char* expected = (column + row) % 2 == 0 ? "floor_1.png" : "floor_2.png";
        EXPECT_EQ(tile->getSpriteFrame(), frames.getSpriteFrameByName(expected)) << column << ", " << row;
        EXPECT_TRUE(tile->isBlendPremultiplied());
        EXPECT_EQ(tile->getGlobalZOrder(), 0);
    }
    // The floor covers the full board, including the cells under the walls.
    EXPECT_EQ(floors, 7 * 11);
}

TEST_F(LevelBuild, EachAreaShowsItsOwnBackground) {
    LevelFixture fixture = levelFromDrawing(kSmallRoom);
    fixture.values.randomTileCount = 3;
    // An area spans 50 levels, so the cases sit on its edges: 50 is the last level of the first
    // area and 51 the first of the second.
    const std::pair<int, const char*> cases[] = {
        {1, "Images/BgArea1.jpg"}, {50, "Images/BgArea1.jpg"}, {51, "Images/BgArea2.jpg"}, {250, "Images/BgArea5.jpg"}};
    for (const auto& [levelNumber, picture] : cases) {
        writeLevel(levelNumber, fixture);
        GameScene* level = buildLevel(levelNumber);
        ASSERT_NE(level, nullptr) << session.getBuildError();
        const engine::Sprite* background = nullptr;
        for (engine::Node* child : level->getChildren()) {
            // The background is recognised by its global order of -2, as nothing else about it is
            // known beforehand.
            if (child->getGlobalZOrder() == -2) background = dynamic_cast<engine::Sprite*>(child);
        }
        ASSERT_NE(background, nullptr) << levelNumber;
        EXPECT_EQ(background->getSpriteFrame()->getTextureFile(), picture) << levelNumber;
        EXPECT_EQ(background->getBoundingBox(), engine::Rect(0, 0, 800, 480));
        leaveLevel();
    }
}

// A boss at (5, 5): a wall on its right, a corridor leading left, two free
// cells up before open floor, and a wall two cells down.
const std::vector<std::string> kBossRoom = {
    "###########", "#.........#", "#.........#", "#.........#", "#####.....#", "#.....#...#",
    "#####.....#", "#....#....#", "#.........#", "#........S#", "###########",
};

// The 1000 random tiles fill whatever is not kept free, so an empty cell here is one the boss
// reserved. To the left, (4, 5) and (3, 5) stay free and (2, 5) is filled; to the right the wall
// at (6, 5) ends the run at once. The door is in column 9 and cannot disturb these cells.
TEST_F(LevelBuild, ABossKeepsUpToTwoFreeCellsEachWayUpToTheFirstTile) {
    LevelFixture fixture = levelFromDrawing(kBossRoom);
    fixture.values.randomTileCount = 1000;
    fixture.values.slots[0] = {kBoss1, 3, 1, 505};
    GameScene* level = buildFixture(fixture);
    ASSERT_NE(level, nullptr);

    const TileGrid& grid = level->getState().tileGrid;
    const std::pair<int, int> keptFree[] = {{5, 5}, {4, 5}, {3, 5}, {5, 6}, {5, 7}, {5, 4}};
    for (const auto& [column, row] : keptFree) {
        EXPECT_EQ(grid[column][row]->getEnvironmentType(), ENV_EMPTY) << column << ", " << row;
    }
    const std::pair<int, int> filled[] = {{2, 5}, {1, 5}, {5, 8}};
    for (const auto& [column, row] : filled) {
        EXPECT_TRUE(isBreakable(grid[column][row]->getEnvironmentType())) << column << ", " << row;
    }
    EXPECT_EQ(grid[6][5]->getEnvironmentType(), fixture.layout.type({6, 5}));
    EXPECT_EQ(grid[5][3]->getEnvironmentType(), fixture.layout.type({5, 3}));
}

// The key takes the first crate, then one armour, two bombs and three kicks bring the count to
// seven. Three of the four power items use up the rest, so the fourth, both speed items and all
// the gold are dropped without failing the build.
TEST_F(LevelBuild, WithTooFewBreakableTilesTheLastItemsAndTheGoldAreLeftOut) {
    LevelFixture fixture = levelFromDrawing({
        "###########", "#.........#", "#.+.+.+.+.#", "#.........#", "#.+.+.+...#", "#.........#",
        "#.........#", "#.+.+.+...#", "#.........#", "#S........#", "###########",
    });
    // Twelve typed items in type order, then gold, for ten crates.
    fixture.values.powerUpCounts = {1, 2, 0, 3, 0, 4, 2, 0};
    fixture.values.goldCount = 5;
    GameScene* level = buildFixture(fixture);
    ASSERT_NE(level, nullptr);

    std::vector<int> types;
    for (const PlayerPowerUp* item : level->getState().powerUps) types.push_back(item->getPowerUpType());
    const std::vector<int> expected = {PU_KEY, PU_ARMOR, PU_BOMB, PU_BOMB, PU_KICK, PU_KICK, PU_KICK,
                                       PU_POWER, PU_POWER, PU_POWER};
    EXPECT_EQ(types, expected);
    std::set<std::pair<int, int>> cells;
    for (const PlayerPowerUp* item : level->getState().powerUps) {
        const auto cell = cellOf(item->getPosition());
        cells.insert(cell);
        EXPECT_TRUE(isBreakable(level->getState().tileGrid[cell.first][cell.second]->getEnvironmentType()));
        // An item in row 8 gets order 5 and one in row 3 gets 15, so lower rows are drawn in
        // front.
        EXPECT_EQ(item->getGlobalZOrder(), 22 - 2 * cell.second - 1) << "behind the tile of its row";
        EXPECT_FALSE(item->isVisible());
    }
    EXPECT_EQ(cells.size(), 10u) << "one item per tile";
}

// Files that break a rule the builder relies on, and how the error begins:
// the file, the key and the rule.
struct BrokenLevel {
    const char* what;
    void (*breakIt)(LevelFixture&);
    const char* error;
};

// Column 5 is the door's column in the seven-column room, and filling it leaves the door nowhere
// to go.
void blockDoorColumn(LevelFixture& f) {
    for (int row = 0; row < 11; ++row) f.layout.setType({5, row}, 11);
}
void tileTypeOutOfRange(LevelFixture& f) { f.layout.setType({3, 3}, 30); }
void tooManyColumns(LevelFixture& f) { f.values.levelColumns = 60; }
// Slots count from 0 but the keys in the files count from 1, so slot 3 is reported as
// enemy_type_4.
void unknownEnemyKind(LevelFixture& f) { f.values.slots[3] = {25, 1, 1, 0}; }
void aMillionEnemies(LevelFixture& f) { f.values.slots[0] = {kEnemy1, 1, 1000000, 0}; }
// 100 is column 1, row 0, which is part of the border.
void startOnTheBorder(LevelFixture& f) { f.values.startCode = 100; }
// Without random tiles this room has nothing breakable left.
void noTileForTheKey(LevelFixture& f) { f.values.randomTileCount = 0; }
// 5009 is column 50, row 9, far outside seven columns.
void enemyOffTheBoard(LevelFixture& f) { f.values.slots[0] = {kEnemy1, 1, 1, 5009}; }

const BrokenLevel kBrokenLevels[] = {
    {"no free cell for the door", blockDoorColumn,
     "GameProperty/Property/Property_Level_4.plist: random_item_7: door column"},
    {"a tile type out of range", tileTypeOutOfRange,
     "GameProperty/FixedTitle/Fixed_Title_4.plist: fixed_title_153: tile type"},
    {"too many columns", tooManyColumns, "GameProperty/Property/Property_Level_4.plist: random_item_1: column count"},
    {"an unknown enemy kind", unknownEnemyKind,
     "GameProperty/Property/Property_Level_4.plist: enemy_type_4: enemy kind"},
    {"a million enemies", aMillionEnemies,
     "GameProperty/Property/Property_Level_4.plist: enemy_quantity_1: enemy quantity"},
    {"a start on the border", startOnTheBorder,
     "GameProperty/Property/Property_Level_4.plist: random_item_4: start inside the border"},
    {"no tile for the key", noTileForTheKey,
     "GameProperty/Property/Property_Level_4.plist: random_item_3: breakable tile for the key"},
    {"a fixed enemy off the board", enemyOffTheBoard,
     "GameProperty/Property/Property_Level_4.plist: enemy_pos_1: enemy cell"},
};

// The purchases are stored first so that the end of the test can show them untouched after all the
// refusals.
TEST_F(LevelBuild, BrokenFilesStopTheBuildNamingTheFileAndTheRuleAndCostNothing) {
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    store.setIntegerForKey(SavedKeys::BOMB_QUANTITY, 3);
    store.setIntegerForKey(SavedKeys::GOLD_QUANTITY, 12);
    store.flush();
    for (const BrokenLevel& broken : kBrokenLevels) {
        LevelFixture fixture = levelFromDrawing(kSmallRoom);
        fixture.values.randomTileCount = 3;
        // Runs after the tile count is set, so that a breaking function can override it, as
        // noTileForTheKey() does. With the count at 3, the other cases fail on their own rule and
        // not on the missing key tile.
        broken.breakIt(fixture);
        writeLevel(4, fixture);
        EXPECT_EQ(buildLevel(4), nullptr) << broken.what;
        // rfind() with position 0 tests whether the text begins with the words; it gives 0 if so
        // and npos otherwise.
        EXPECT_EQ(session.getBuildError().rfind(std::string("level 4: ") + broken.error, 0), 0u)
            << broken.what << ": " << session.getBuildError();
        EXPECT_FALSE(session.isPlaying());
        step();
    }
    EXPECT_EQ(store.getIntegerForKey(SavedKeys::BOMB_QUANTITY), 3) << "a refused level spends no purchase";
    EXPECT_EQ(store.getIntegerForKey(SavedKeys::GOLD_QUANTITY), 12);
}

// Values levelcheck rejects although the board could be laid out: the game
// refuses them too, naming the same file, key and rule.
void solidRandomTiles(LevelFixture& f) { f.values.randomTileType = 11; }
void randomTilesOfNoType(LevelFixture& f) { f.values.randomTileType = 999; }
void randomTilesOfANegativeType(LevelFixture& f) { f.values.randomTileType = -5; }
void startOnACrate(LevelFixture& f) { f.values.startCode = 705; }
// Cell (2, 1) is next to the start at (1, 1); both this and the start itself break the same rule.
void enemyBesideTheStart(LevelFixture& f) { f.values.slots[0] = {kEnemy1, 1, 1, 201}; }
void enemyOnTheStart(LevelFixture& f) { f.values.slots[0] = {kEnemy1, 1, 1, 101}; }
void enemyWithoutHealth(LevelFixture& f) { f.values.slots[0] = {kEnemy1, 0, 1, 505}; }
// The smallest int is written as a subtraction because 2147483648 does not fit in an int.
void enemyOfLeastHealth(LevelFixture& f) { f.values.slots[0] = {kEnemy1, -2147483647 - 1, 1, 505}; }

const BrokenLevel kRejectedLevels[] = {
    {"random tiles that do not break", solidRandomTiles,
     "GameProperty/Property/Property_Level_3.plist: random_item_2: random tile type"},
    {"random tiles of type 999", randomTilesOfNoType,
     "GameProperty/Property/Property_Level_3.plist: random_item_2: random tile type"},
    {"random tiles of type -5", randomTilesOfANegativeType,
     "GameProperty/Property/Property_Level_3.plist: random_item_2: random tile type"},
    {"a start on a crate", startOnACrate,
     "GameProperty/Property/Property_Level_3.plist: random_item_4: start on an empty cell"},
    {"a fixed enemy beside the start", enemyBesideTheStart,
     "GameProperty/Property/Property_Level_3.plist: enemy_pos_1: enemy near the start"},
    {"a fixed enemy on the start", enemyOnTheStart,
     "GameProperty/Property/Property_Level_3.plist: enemy_pos_1: enemy near the start"},
    {"an enemy without health", enemyWithoutHealth,
     "GameProperty/Property/Property_Level_3.plist: enemy_health_1: enemy health"},
    {"an enemy of the least int health", enemyOfLeastHealth,
     "GameProperty/Property/Property_Level_3.plist: enemy_health_1: enemy health"},
};

// levelcheck, run on the folder the game refused a level from, words one of
// its findings as the game's refusal after "level N: ".
void expectLevelcheckAgrees(const std::string& root, const std::string& refusal) {
    levelcheck::FolderReport report;
    std::string error;
    // A failed assertion returns from this helper alone, so the calling test carries on with its
    // next case.
    ASSERT_TRUE(levelcheck::LevelFolderCheck::run(root, false, report, error)) << error;
    // Cuts "level 3: " off the refusal, so the text must contain ": ". What remains begins with
    // the file path, as a finding's line does.
    const std::string words = refusal.substr(refusal.find(": ") + 2);
    std::vector<std::string> lines;
    for (const levelcheck::Finding& finding : report.findings) lines.push_back(finding.line());
    // A finding may say more after the shared words, so the start of its line is compared.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [&words](const std::string& line) { return line.rfind(words, 0) == 0; }))
        << words << "\nlevelcheck: " << ::testing::PrintToString(lines);
}

TEST_F(LevelBuild, WhatLevelcheckRejectsTheGameRefusesWithTheSameRule) {
    for (const BrokenLevel& rejected : kRejectedLevels) {
        LevelFixture fixture = levelFromDrawing(kTwoCrateRoom);
        rejected.breakIt(fixture);
        // Each case overwrites the same level, so the folder that levelcheck reads holds just the
        // current fault.
        writeLevel(3, fixture);
        EXPECT_EQ(buildLevel(3), nullptr) << rejected.what;
        EXPECT_EQ(session.getBuildError().rfind(std::string("level 3: ") + rejected.error, 0), 0u)
            << rejected.what << ": " << session.getBuildError();
        expectLevelcheckAgrees(root, session.getBuildError());
        step();
    }
}

// A value written by hand in place of the one the fixture writes, and how
// the error begins.
struct HandWrittenValue {
    const char* key;
    const char* element;
    const char* error;
};

// Trailing letters, a leading space and a fraction are faults of one value and are reported with
// its key. A malformed integer element makes the whole file unreadable, so no key is named. The
// misspelt key is deliberate.
const HandWrittenValue kHandWrittenValues[] = {
    {"random_item_3", "<string>12abc</string>",
     "GameProperty/Property/Property_Level_5.plist: random_item_3: not a whole number"},
    {"random_item_3", "<string> 11</string>",
     "GameProperty/Property/Property_Level_5.plist: random_item_3: not a whole number"},
    {"random_item_3", "<real>2.5</real>",
     "GameProperty/Property/Property_Level_5.plist: random_item_3: not a whole number"},
    {"random_item_3", "<integer>1e9</integer>", "GameProperty/Property/Property_Level_5.plist: unreadable file"},
    {"enemy_qantity_2", "<string>1</string>",
     "GameProperty/Property/Property_Level_5.plist: enemy_qantity_2: unknown key"},
};

TEST_F(LevelBuild, AValueThatIsNotAWholeNumberOrAnUnknownKeyIsRefused) {
    for (const HandWrittenValue& value : kHandWrittenValues) {
        LevelFixture fixture = levelFromDrawing(kTwoCrateRoom);
        writeLevel(5, fixture);
        // The property file is rewritten below, so it must name the layout that writeLevel()
        // stored for level 5.
        fixture.values.layoutNumber = 5;
        std::string text =
            levelgen::PlistWriter::document(fixture.values.toEntries(), levelgen::PlistWriter::ValueStyle::Text);
        const std::string entry = std::string("<key>") + value.key + "</key>";
        const std::size_t key = text.find(entry);
        if (key == std::string::npos) {
            // A key the fixture does not write goes in before the first existing one, together
            // with its value.
            text.insert(text.find("<key>"), entry + value.element);
        } else {
            const std::size_t from = text.find('<', key + entry.size());
            // Finds the closing tag and steps past its '>', so the element is replaced along with
            // both tags. In "<string>11</string>" the range runs from the first '<' to just after
            // the last '>'.
            const std::size_t to = text.find('>', text.find("</", from)) + 1;
            text.replace(from, to - from, value.element);
        }
        writeFile(levelrules::LevelKeys::levelPath(5), text);
        EXPECT_EQ(buildLevel(5), nullptr) << value.element;
        EXPECT_EQ(session.getBuildError().rfind(std::string("level 5: ") + value.error, 0), 0u)
            << value.element << ": " << session.getBuildError();
        // An unreadable file is worded by each reader on its own.
        if (std::string(value.error).find("unreadable") == std::string::npos) {
            expectLevelcheckAgrees(root, session.getBuildError());
        }
        step();
    }
}

// Goes through three failures: no property file, one cut off in the middle, and a sound one whose
// layout file is not a property list. The error must name the file at fault, so the last case
// points to the layout.
TEST_F(LevelBuild, MissingAndUnreadableFilesAreNamed) {
    EXPECT_EQ(buildLevel(9), nullptr);
    EXPECT_NE(session.getBuildError().find("GameProperty/Property/Property_Level_9.plist: unreadable file"),
              std::string::npos)
        << session.getBuildError();
    step();

    writeFile("GameProperty/Property/Property_Level_9.plist", "<plist><dict><key>random_item_1</key>");
    EXPECT_EQ(buildLevel(9), nullptr);
    EXPECT_NE(session.getBuildError().find("Property_Level_9.plist: unreadable file"), std::string::npos)
        << session.getBuildError();
    step();

    LevelFixture fixture = levelFromDrawing(kSmallRoom);
    // Replaces the truncated property file with a whole one, so that the layout written next is
    // the one thing wrong.
    writeLevel(9, fixture);
    writeFile("GameProperty/FixedTitle/Fixed_Title_9.plist", "not a property list");
    EXPECT_EQ(buildLevel(9), nullptr);
    EXPECT_NE(session.getBuildError().find("GameProperty/FixedTitle/Fixed_Title_9.plist: unreadable file"),
              std::string::npos)
        << session.getBuildError();
}

}  // namespace
}  // namespace gametest
