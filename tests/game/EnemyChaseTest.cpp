/*
 * Checks how hunting enemies find a route to the player and walk it. The first tests call
 * getShortestPath directly between chosen tiles and compare the route, which begins with the start
 * tile and ends with the target, or is empty when there is none. The later ones run whole frames
 * and watch the search, the steps and the fall back to roaming work together. A search keeps its
 * open and closed lists in the enemy itself, so they must be empty again before the next one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "src/enemies/BaseEnemy.h"
#include "tests/game/EnemyTestBed.h"

namespace gametest {
namespace {

using engine::Vec2;
using Path = BaseEnemy::TilePath;

constexpr int kEnemy9 = 8;    // hunts within 200
constexpr int kEnemy15 = 14;  // hunts through breakable tiles
constexpr int kEnemy20 = 19;  // hunts through breakable tiles and eats bombs

// A corridor of 23 tiles in row 5, and one of 8 with a crate in it in row 3.
const std::vector<std::string> kLongCorridors = {
    "##########################", "#S.......................#", "##########################",
    "##########################", "##########################", "#.......................##",
    "##########################", "#...+....#################", "##########################",
    "##########################", "##########################",
};

class EnemyChase : public EnemyTestBed {
protected:
    // Leftover entries would mix tiles of an old search into the next, so this is checked after
    // searches that succeed as well as after ones that fail.
    void expectSearchLeftNothing(BaseEnemy* enemy) {
        EXPECT_TRUE(enemy->getOpenStep().empty());
        EXPECT_TRUE(enemy->getClosedStep().empty());
    }
};

TEST_F(EnemyChase, RoutesOnOpenFloorGoRightFirstOnEqualScores) {
    buildMaze(kRoom);
    BaseEnemy* enemy = placeEnemy(kEnemy9, 2, 2, Direction::Right);
    ASSERT_NE(enemy, nullptr);
    struct Case {
        Cell target;
        Path route;
    };
    // To (4, 4) going up first would be just as short, yet the route goes right twice and then up;
    // to (1, 1) it goes left before down. The last two targets lie outside the maze, so they must
    // be rejected before the board is indexed with them.
    const Case cases[] = {
        {tile(4, 2), {tile(2, 2), tile(3, 2), tile(4, 2)}},
        {tile(4, 4), {tile(2, 2), tile(3, 2), tile(4, 2), tile(4, 3), tile(4, 4)}},
        {tile(2, 4), {tile(2, 2), tile(2, 3), tile(2, 4)}},
        {tile(1, 1), {tile(2, 2), tile(1, 2), tile(1, 1)}},
        {tile(2, 2), {}},  // the enemy's own tile
        {tile(0, 2), {}},  // a wall
        {tile(50, 2), {}},
        {tile(2, -1), {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(enemy->getShortestPath(tile(2, 2), c.target, board), c.route)
            << c.target.column << "," << c.target.row;
        expectSearchLeftNothing(enemy);
    }
}

TEST_F(EnemyChase, TheSearchGivesUpAfterTwentyOneExpandedTiles) {
    buildMaze(kLongCorridors);
    BaseEnemy* enemy = placeEnemy(kEnemy9, 1, 5, Direction::Right);
    ASSERT_NE(enemy, nullptr);
    // In a corridor one tile wide the search has a single way to go, so the number of tiles
    // expanded equals the length of the route. The start counts as the first, which makes column
    // 21 the 21st and column 22 one too many.
    const Path route = enemy->getShortestPath(tile(1, 5), tile(21, 5), board);
    ASSERT_EQ(route.size(), 21u) << "twenty moves: the target is the 21st tile expanded";
    EXPECT_EQ(route.front(), tile(1, 5));
    EXPECT_EQ(route.back(), tile(21, 5));
    // Giving up returns an empty route, not the part found so far, and it must still clear the
    // lists.
    EXPECT_EQ(enemy->getShortestPath(tile(1, 5), tile(22, 5), board), Path()) << "it would be the 22nd";
    expectSearchLeftNothing(enemy);
}

TEST_F(EnemyChase, KindsThatPassBreakableTilesPlanThroughThem) {
    buildMaze(kLongCorridors);
    BaseEnemy* hunter = placeEnemy(kEnemy9, 1, 3, Direction::Right);
    BaseEnemy* through = placeEnemy(kEnemy15, 1, 3, Direction::Right);
    ASSERT_NE(hunter, nullptr);
    ASSERT_NE(through, nullptr);
    // The crate at (4, 3) fills the corridor and leaves no way round, so this kind gets no route
    // at all. The other kind gets columns 1 to 6, with the crate at index 3.
    EXPECT_EQ(hunter->getShortestPath(tile(1, 3), tile(6, 3), board), Path());
    const Path route = through->getShortestPath(tile(1, 3), tile(6, 3), board);
    ASSERT_EQ(route.size(), 6u);
    EXPECT_EQ(route[3], tile(4, 3)) << "the crate";
}

TEST_F(EnemyChase, BombsCloseRoutesToKindsThatCannotEatThem) {
    buildMaze(kRoom);
    BaseEnemy* hunter = placeEnemy(kEnemy9, 2, 5, Direction::Right);
    BaseEnemy* eater = placeEnemy(kEnemy20, 2, 5, Direction::Right);
    ASSERT_NE(hunter, nullptr);
    ASSERT_NE(eater, nullptr);
    markBomb(5, 5);
    // A bomb on the target closes it as well, so the hunter gives up the player there, while the
    // eater goes straight through columns 2 to 5, four tiles.
    EXPECT_EQ(hunter->getShortestPath(tile(2, 5), tile(5, 5), board), Path()) << "the player stands on a bomb";
    EXPECT_EQ(eater->getShortestPath(tile(2, 5), tile(5, 5), board).size(), 4u);
    const Path around = hunter->getShortestPath(tile(2, 5), tile(6, 5), board);
    // Straight along the row it would be 5 tiles; leaving the row and coming back adds 2.
    ASSERT_EQ(around.size(), 7u) << "two more moves round the bomb";
    for (const Cell step : around) EXPECT_NE(step, tile(5, 5));
    expectSearchLeftNothing(hunter);
}

TEST_F(EnemyChase, TheHunterWalksTheRouteAndStopsExactlyOnEachTileCentre) {
    buildMaze(kRoom);
    BaseEnemy* enemy = placeEnemy(kEnemy9, 2, 5, Direction::Left);
    ASSERT_NE(enemy, nullptr);
    putPlayerAt(4, 5);
    bool stoppedOnNextCentre = false;
    float x = enemy->getPositionX();
    // At 80 units a second the player's tile, 60 units away, is entered after about 45 frames, so
    // 60 are enough. The chase ends at that border and not at the centre, because the search from
    // a tile to itself gives no route.
    for (int frame = 0; frame < 60; ++frame) {
        runFrames(enemy, 1);
        ASSERT_EQ(enemy->getPositionY(), centre(2, 5).y);
        if (!enemy->getChasePlayerActive()) break;
        EXPECT_EQ(enemy->getEnemyDirection(), Direction::Right);
        EXPECT_GT(enemy->getPositionX(), x);
        // Compared exactly on purpose: adding up steps of 80 / 60 units in floating point need not
        // land on the centre unless the last step is cut to fit.
        stoppedOnNextCentre = stoppedOnNextCentre || enemy->getPositionX() == centre(3, 5).x;
        x = enemy->getPositionX();
    }
    EXPECT_TRUE(stoppedOnNextCentre) << "no step passes the centre of the route's next tile";
    EXPECT_EQ(static_cast<int>(enemy->getPositionX() / 40), 4) << "in the player's tile there is no route";
}

TEST_F(EnemyChase, AHunterBetweenTwoTilesFinishesTheSmallerOffsetBeforeTurning) {
    buildMaze(kRoom);
    BaseEnemy* enemy = placeEnemy(kEnemy9, 3, 3, Direction::Left);
    ASSERT_NE(enemy, nullptr);
    // 10 units right of the centre, while the route leads up. The enemy must come back to the
    // centre before it turns, or it would walk up between two columns.
    enemy->setPositionX(centre(3, 3).x + 10);
    putPlayerAt(3, 5);
    runFrames(enemy, 1);
    EXPECT_EQ(enemy->getChasePath(), Path({tile(3, 3), tile(3, 4), tile(3, 5)}));
    EXPECT_EQ(enemy->getEnemyDirection(), Direction::Left);
    EXPECT_FALSE(enemy->isFlippedX());
    EXPECT_FLOAT_EQ(enemy->getPositionX(), centre(3, 3).x + 10 - 80 * kFrameTime);
    // 10 units at 80 / 60 a frame take 7.5 frames, so the eighth step is cut short to end on the
    // centre, and the turn comes in the ninth.
    runFrames(enemy, 7);
    EXPECT_EQ(enemy->getPosition(), centre(3, 3)) << "the last horizontal step ends on the centre";
    runFrames(enemy, 1);
    EXPECT_EQ(enemy->getEnemyDirection(), Direction::Up);
    EXPECT_EQ(enemy->getPositionX(), centre(3, 3).x);
    EXPECT_FLOAT_EQ(enemy->getPositionY(), centre(3, 3).y + 80 * kFrameTime);
}

TEST_F(EnemyChase, WithoutARouteInRangeTheHunterRoamsInStepWithTheTileCentres) {
    buildMaze(kRoom);
    BaseEnemy* enemy = placeEnemy(kEnemy9, 2, 5, Direction::Right);
    ASSERT_NE(enemy, nullptr);
    putPlayerAt(4, 5);
    runFrames(enemy, 10);
    ASSERT_TRUE(enemy->getChasePlayerActive());
    const float past = enemy->getPositionX() - centre(2, 5).x;

    markBomb(4, 5);
    runFrames(enemy, 1);
    EXPECT_FALSE(enemy->getChasePlayerActive()) << "the player stands on a bomb";
    EXPECT_TRUE(enemy->getChasePath().empty());
    // The counter takes over the distance already walked from the centre plus this frame's step:
    // about 13.33 + 1.33 = 14.67. Starting again at 0 would put the roaming enemy out of step with
    // the tile centres.
    EXPECT_NEAR(enemy->getDistanceCounter(), past + 80 * kFrameTime, 1e-3);
    // Lifted so that the distance alone can end the chase in the second half. From (2, 5) to (7,
    // 9) it is 200 units across and 160 up, about 256 in a straight line.
    markBomb(4, 5, false);

    putPlayerAt(7, 9);
    enemy->setPosition(centre(2, 5));
    runFrames(enemy, 1);
    EXPECT_FALSE(enemy->getChasePlayerActive()) << "more than 200 units away";
    EXPECT_TRUE(enemy->getChasePath().empty());
}

TEST_F(EnemyChase, AHunterThatEatsBombsSwallowsThoseOnItsRoute) {
    buildMaze(kRoom);
    ASSERT_NE(layBombAt(4, 5), nullptr);
    BaseEnemy* enemy = placeEnemy(kEnemy20, 2, 5, Direction::Right);
    ASSERT_NE(enemy, nullptr);
    putPlayerAt(6, 5);
    runFrames(enemy, 1);
    EXPECT_EQ(enemy->getChasePath().size(), 5u) << "straight over the bomb";
    EXPECT_FALSE(level->getBlasts().getActiveBombs().empty()) << "two tiles ahead it is not close yet";
    // The chase is still active afterwards, so the bomb was swallowed on the way and did not make
    // the hunter drop its route.
    runFrames(enemy, 40);
    EXPECT_TRUE(enemy->getChasePlayerActive());
    EXPECT_TRUE(level->getBlasts().getActiveBombs().empty());
}

}  // namespace
}  // namespace gametest
