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
#include "src/player/PlayerPowerUp.h"
#include "src/services/SavedKeys.h"
#include "tests/game/LevelTestBed.h"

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

std::vector<std::pair<int, int>> cellsOfType(const GameScene& level, bool (*matches)(int type)) {
    std::vector<std::pair<int, int>> cells;
    for (int row = 0; row < 11; ++row) {
        for (int column = 0; column < level.getLevelColumns(); ++column) {
            if (matches(level.getTileGrid()[column][row]->getEnvironmentType())) cells.emplace_back(column, row);
        }
    }
    return cells;
}

bool isEmpty(int type) { return type == ENV_EMPTY; }
bool isBreakable(int type) { return type >= ENV_BREAKING_FIRST && type <= ENV_BREAKING_LAST; }

std::pair<int, int> cellOf(const Vec2& position) {
    return {static_cast<int>(position.x / 40), static_cast<int>(position.y / 40)};
}

using LevelBuild = LevelTestBed;

TEST_F(LevelBuild, MoreRandomTilesThanCellsFillEveryCellNotKeptFree) {
    LevelFixture fixture = levelFromDrawing(kSmallRoom);
    fixture.values.randomTileCount = 1000;
    GameScene* level = buildFixture(fixture);
    ASSERT_NE(level, nullptr);

    // Kept free: the door's cell and the start with its two open neighbours.
    std::set<std::pair<int, int>> keptFree = {cellOf(level->getExitDoor()->getPosition()), {1, 1}, {2, 1}, {1, 2}};
    const auto empty = cellsOfType(*level, isEmpty);
    const std::set<std::pair<int, int>> emptyCells(empty.begin(), empty.end());
    EXPECT_EQ(emptyCells, keptFree);
    EXPECT_EQ(cellsOfType(*level, isBreakable).size(), 45u - keptFree.size());
    EXPECT_EQ(cellOf(level->getExitDoor()->getPosition()).first, 5) << "the door stands in column levelColumns - 2";
}

TEST_F(LevelBuild, AFixedEnemyCellIsEmptiedAndHoldsEveryEnemyOfItsSlot) {
    LevelFixture fixture = levelFromDrawing({
        "###############", "#.............#", "#.............#", "#.............#", "#.............#",
        "#.............#", "#.............#", "#...........+.#", "#.............#", "#S............#",
        "###############",
    });
    fixture.values.slots[0] = {kEnemy1, 3, 2, 1203};
    // The enemies take the only crate; the key needs a random one.
    fixture.values.randomTileCount = 3;
    GameScene* level = buildFixture(fixture);
    ASSERT_NE(level, nullptr);

    EXPECT_EQ(level->getTileGrid()[12][3]->getEnvironmentType(), ENV_EMPTY);
    ASSERT_EQ(level->getEnemies().size(), 2u);
    for (const BaseEnemy* enemy : level->getEnemies()) {
        EXPECT_EQ(cellOf(enemy->getPosition()), std::make_pair(12, 3)) << "placed on the centre, one frame walked";
        EXPECT_EQ(enemy->getHealthRemaining(), 3);
        EXPECT_EQ(enemy->getMaxHealth(), 3);
        EXPECT_EQ(enemy->getEnemyType(), kEnemy1);
        EXPECT_TRUE(enemy->getEnemyRun());
    }
}

TEST_F(LevelBuild, SlotsWithoutAKindOrWithoutEnemiesAreSkipped) {
    LevelFixture fixture = levelFromDrawing(kSmallRoom);
    fixture.values.randomTileCount = 3;
    fixture.values.slots[0] = {-1, 1, 3, 0};
    fixture.values.slots[1] = {kEnemy1, 1, 0, 0};
    fixture.values.slots[2] = {kEnemy2, 2, 1, 509};
    GameScene* level = buildFixture(fixture);
    ASSERT_NE(level, nullptr);

    ASSERT_EQ(level->getEnemies().size(), 1u);
    EXPECT_EQ(level->getEnemies()[0]->getEnemyType(), kEnemy2);
    EXPECT_EQ(cellOf(level->getEnemies()[0]->getPosition()), std::make_pair(5, 9));
}

TEST_F(LevelBuild, TheFloorTakesTypeAWhereColumnAndRowShareTheirParity) {
    LevelFixture fixture = levelFromDrawing(kSmallRoom);
    fixture.values.randomTileCount = 3;
    GameScene* level = buildFixture(fixture);
    ASSERT_NE(level, nullptr);

    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::getInstance();
    int floors = 0;
    for (engine::Node* child : level->getBoardLayer()->getChildren()) {
        auto* tile = dynamic_cast<Environment*>(child);
        if (!tile || tile->getEnvironmentType() < ENV_FLOOR_FIRST || tile->getEnvironmentType() > ENV_FLOOR_LAST) {
            continue;
        }
        ++floors;
        const int column = static_cast<int>(tile->getIndexInBoard().x);
        const int row = static_cast<int>(tile->getIndexInBoard().y);
        const char* expected = (column + row) % 2 == 0 ? "floor_1.png" : "floor_2.png";
        EXPECT_EQ(tile->getSpriteFrame(), frames.getSpriteFrameByName(expected)) << column << ", " << row;
        EXPECT_TRUE(tile->isBlendPremultiplied());
        EXPECT_EQ(tile->getGlobalZOrder(), 0);
    }
    EXPECT_EQ(floors, 7 * 11);
}

TEST_F(LevelBuild, EachAreaShowsItsOwnBackground) {
    LevelFixture fixture = levelFromDrawing(kSmallRoom);
    fixture.values.randomTileCount = 3;
    const std::pair<int, const char*> cases[] = {
        {1, "Images/BgArea1.jpg"}, {50, "Images/BgArea1.jpg"}, {51, "Images/BgArea2.jpg"}, {250, "Images/BgArea5.jpg"}};
    for (const auto& [levelNumber, picture] : cases) {
        writeLevel(levelNumber, fixture);
        GameScene* level = buildLevel(levelNumber);
        ASSERT_NE(level, nullptr) << GameScene::getBuildError();
        const engine::Sprite* background = nullptr;
        for (engine::Node* child : level->getChildren()) {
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

TEST_F(LevelBuild, ABossKeepsUpToTwoFreeCellsEachWayUpToTheFirstTile) {
    LevelFixture fixture = levelFromDrawing(kBossRoom);
    fixture.values.randomTileCount = 1000;
    fixture.values.slots[0] = {kBoss1, 3, 1, 505};
    GameScene* level = buildFixture(fixture);
    ASSERT_NE(level, nullptr);

    const TileGrid& grid = level->getTileGrid();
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
    for (const PlayerPowerUp* item : level->getPowerUps()) types.push_back(item->getPowerUpType());
    const std::vector<int> expected = {PU_KEY, PU_ARMOR, PU_BOMB, PU_BOMB, PU_KICK, PU_KICK, PU_KICK,
                                       PU_POWER, PU_POWER, PU_POWER};
    EXPECT_EQ(types, expected);
    std::set<std::pair<int, int>> cells;
    for (const PlayerPowerUp* item : level->getPowerUps()) {
        const auto cell = cellOf(item->getPosition());
        cells.insert(cell);
        EXPECT_TRUE(isBreakable(level->getTileGrid()[cell.first][cell.second]->getEnvironmentType()));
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

void blockDoorColumn(LevelFixture& f) {
    for (int row = 0; row < 11; ++row) f.layout.setType({5, row}, 11);
}
void tileTypeOutOfRange(LevelFixture& f) { f.layout.setType({3, 3}, 30); }
void tooManyColumns(LevelFixture& f) { f.values.levelColumns = 60; }
void unknownEnemyKind(LevelFixture& f) { f.values.slots[3] = {25, 1, 1, 0}; }
void aMillionEnemies(LevelFixture& f) { f.values.slots[0] = {kEnemy1, 1, 1000000, 0}; }
void startOnTheBorder(LevelFixture& f) { f.values.startCode = 100; }
void noTileForTheKey(LevelFixture& f) { f.values.randomTileCount = 0; }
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

TEST_F(LevelBuild, BrokenFilesStopTheBuildNamingTheFileAndTheRuleAndCostNothing) {
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    store.setIntegerForKey(SavedKeys::BOMB_QUANTITY, 3);
    store.setIntegerForKey(SavedKeys::GOLD_QUANTITY, 12);
    store.flush();
    for (const BrokenLevel& broken : kBrokenLevels) {
        LevelFixture fixture = levelFromDrawing(kSmallRoom);
        fixture.values.randomTileCount = 3;
        broken.breakIt(fixture);
        writeLevel(4, fixture);
        EXPECT_EQ(buildLevel(4), nullptr) << broken.what;
        EXPECT_EQ(GameScene::getBuildError().rfind(std::string("level 4: ") + broken.error, 0), 0u)
            << broken.what << ": " << GameScene::getBuildError();
        EXPECT_FALSE(GameScene::isGamePlaying());
        step();
    }
    EXPECT_EQ(store.getIntegerForKey(SavedKeys::BOMB_QUANTITY), 3) << "a refused level spends no purchase";
    EXPECT_EQ(store.getIntegerForKey(SavedKeys::GOLD_QUANTITY), 12);
}

// Files that make a poor level but break nothing the builder relies on:
// the game builds them as they are.
struct PoorLevel {
    const char* what;
    void (*change)(LevelFixture&);
};

void solidRandomTiles(LevelFixture& f) {
    f.values.randomTileType = 11;
    f.values.randomTileCount = 4;
}
void startOnACrate(LevelFixture& f) { f.values.startCode = 705; }
void enemyBesideTheStart(LevelFixture& f) { f.values.slots[0] = {kEnemy1, 1, 1, 201}; }
void enemyWithoutHealth(LevelFixture& f) { f.values.slots[0] = {kEnemy1, 0, 1, 505}; }

const PoorLevel kPoorLevels[] = {
    {"random tiles that do not break", solidRandomTiles},
    {"a start on a crate", startOnACrate},
    {"a fixed enemy beside the start", enemyBesideTheStart},
    {"an enemy without health", enemyWithoutHealth},
};

TEST_F(LevelBuild, PoorButBuildableFilesAreBuiltAsTheyAre) {
    for (const PoorLevel& poor : kPoorLevels) {
        LevelFixture fixture = levelFromDrawing(kTwoCrateRoom);
        poor.change(fixture);
        writeLevel(3, fixture);
        GameScene* level = buildLevel(3);
        ASSERT_NE(level, nullptr) << poor.what << ": " << GameScene::getBuildError();
        EXPECT_EQ(level->getPlayerStartPos(), fixture.values.start().column == 7 ? Vec2(300, 220) : Vec2(60, 60))
            << poor.what;
        leaveLevel();
    }

    LevelFixture fixture = levelFromDrawing(kTwoCrateRoom);
    solidRandomTiles(fixture);
    GameScene* level = buildFixture(fixture);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(cellsOfType(*level, [](int type) { return type == 11; }).size(), 9u * 2 + 9 * 2 + 4)
        << "the border walls and four random walls";
    EXPECT_EQ(level->getPowerUps().size(), 1u) << "the key under a crate of the layout";
}

TEST_F(LevelBuild, MissingAndUnreadableFilesAreNamed) {
    EXPECT_EQ(buildLevel(9), nullptr);
    EXPECT_NE(GameScene::getBuildError().find("GameProperty/Property/Property_Level_9.plist: unreadable file"),
              std::string::npos)
        << GameScene::getBuildError();
    step();

    writeFile("GameProperty/Property/Property_Level_9.plist", "<plist><dict><key>random_item_1</key>");
    EXPECT_EQ(buildLevel(9), nullptr);
    EXPECT_NE(GameScene::getBuildError().find("Property_Level_9.plist: unreadable file"), std::string::npos)
        << GameScene::getBuildError();
    step();

    LevelFixture fixture = levelFromDrawing(kSmallRoom);
    writeLevel(9, fixture);
    writeFile("GameProperty/FixedTitle/Fixed_Title_9.plist", "not a property list");
    EXPECT_EQ(buildLevel(9), nullptr);
    EXPECT_NE(GameScene::getBuildError().find("GameProperty/FixedTitle/Fixed_Title_9.plist: unreadable file"),
              std::string::npos)
        << GameScene::getBuildError();
}

}  // namespace
}  // namespace gametest
