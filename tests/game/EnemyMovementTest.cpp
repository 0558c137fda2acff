/*
 * Drives single enemies through small drawn mazes and checks where they stand, which way they face
 * and how far their distance counter has run. A test builds a maze, places an enemy, then often
 * forces its position, direction or counter to just before the moment of interest and runs a few
 * frames. Tiles are 40 units wide, so an ordinary enemy decides its way each time the counter
 * reaches 40, and the expected numbers follow from speed times frame time. Chase tests move the
 * player instead, since the chase depends on the line between the two.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include "src/board/GameUtility.h"
#include "src/bombs/Bomb.h"
#include "src/enemies/BaseEnemy.h"
#include "src/player/BomberPlayer.h"
#include "tests/game/EnemyTestBed.h"

namespace gametest {
namespace {

using engine::Vec2;

// These are the type numbers handed to the enemy factory, one below the number in the enemy's
// name.
constexpr int kEnemy1 = 0;  // crossing mode, no bomb ability
constexpr int kEnemy2 = 1;  // crossing mode, eats bombs
constexpr int kEnemy3 = 2;  // crossing mode, kicks bombs, crosses tile type 21
constexpr int kEnemy4 = 3;  // straight chase, radius 320, speed 100
constexpr int kEnemy15 = 14;  // crosses breakable tiles

class EnemyMovement : public EnemyTestBed {};

TEST_F(EnemyMovement, AStraightCorridorIsWalkedToItsDeadEndAndBackWithoutATurn) {
    buildMaze(kCorridors);
    BaseEnemy* enemy = placeEnemy(kEnemy1, 2, 1, Direction::Right);
    ASSERT_NE(enemy, nullptr);
    bool turnedBack = false;
    // At 70 units per second, 600 frames cover about 700 units. The dead end is 360 units from the
    // start (x 100 to 460), which leaves roughly 340 for the way back, so one turn falls well
    // inside the run.
    for (int frame = 0; frame < 600; ++frame) {
        runFrames(enemy, 1);
        ASSERT_EQ(enemy->getPositionY(), 60) << "frame " << frame;
        ASSERT_TRUE(enemy->getEnemyDirection() == Direction::Right || enemy->getEnemyDirection() == Direction::Left);
        if (enemy->getEnemyDirection() == Direction::Left && !turnedBack) {
            turnedBack = true;
            EXPECT_EQ(enemy->getPositionX(), centre(11, 1).x) << "it turns on the last tile's centre";
        }
        // The 2 units of slack allow for a step of about 1.17 units that passes a centre before
        // the next decision corrects it.
        ASSERT_GE(enemy->getPositionX(), centre(1, 1).x - 2);
        ASSERT_LE(enemy->getPositionX(), centre(11, 1).x + 2);
    }
    EXPECT_TRUE(turnedBack);
}

TEST_F(EnemyMovement, TheBendOfAnLIsTakenFromTheCornersCentreEvenAfterAnOvershoot) {
    buildMaze(kCorridors);
    BaseEnemy* enemy = placeEnemy(kEnemy1, 5, 3, Direction::Right);
    ASSERT_NE(enemy, nullptr);
    // Sets up an overshoot by hand: the enemy stands 3 units past the corner's centre, and one
    // step of 70 / 60 = 1.17 lifts the counter from 39.5 over 40, so the very next frame is a
    // decision. Without the snap it would climb column 5 off its centre line.
    enemy->setPositionX(centre(5, 3).x + 3);
    enemy->setDistanceCounter(39.5f);

    runFrames(enemy, 1);
    EXPECT_EQ(enemy->getPosition(), centre(5, 3)) << "the wall ahead puts it back on the centre, no step";
    EXPECT_EQ(enemy->getEnemyDirection(), Direction::Up);
    runFrames(enemy, 1);
    EXPECT_EQ(enemy->getPositionX(), centre(5, 3).x);
    EXPECT_FLOAT_EQ(enemy->getPositionY(), centre(5, 3).y + 70 * kFrameTime);
    EXPECT_EQ(enemy->getAnimationDirection(), Direction::Up);
    EXPECT_FALSE(enemy->isFlippedX());
}

TEST_F(EnemyMovement, AnOvershootOnOpenFloorIsSnappedBackBeforeTheNextStep) {
    buildMaze(kCorridors);
    BaseEnemy* enemy = placeEnemy(kEnemy1, 3, 1, Direction::Right);
    ASSERT_NE(enemy, nullptr);
    // The same forced decision as at the bend, but with open floor ahead. The enemy returns from
    // 142 to 140 and still takes its step in that frame, ending at about 141.17, whereas a wall
    // ahead costs it the step.
    enemy->setPositionX(centre(3, 1).x + 2);
    enemy->setDistanceCounter(39.5f);

    runFrames(enemy, 1);
    EXPECT_EQ(enemy->getDistanceCounter(), 0);
    EXPECT_FLOAT_EQ(enemy->getPositionX(), centre(3, 1).x + 70 * kFrameTime);
    EXPECT_TRUE(enemy->isFlippedX()) << "right shows the left walk mirrored";
}

TEST_F(EnemyMovement, AtATJunctionFromTheStemEachWayComesAboutOneTimeInThree) {
    buildMaze(kCorridors);
    BaseEnemy* enemy = placeEnemy(kEnemy1, 9, 5, Direction::Up);
    ASSERT_NE(enemy, nullptr);
    PerDirection<int> chosen{};
    constexpr int kTrials = 600;
    for (int seed = 1; seed <= kTrials; ++seed) {
        // Reseeding for each trial makes the draws repeatable with the same C library. Position,
        // direction and counter are reset as well, so that trials differ by the seed alone.
        std::srand(static_cast<unsigned int>(seed));
        enemy->setPosition(centre(9, 5));
        enemy->setEnemyDirection(Direction::Up);
        enemy->setDistanceCounter(0);
        // The junction's centre is 40 units away and is passed on frame 35. The run ends 5 frames
        // later, long before another tile is crossed, so the direction read below comes from
        // exactly one decision.
        runFrames(enemy, 40);
        ++chosen[enemy->getEnemyDirection()];
    }
    EXPECT_EQ(chosen[Direction::Up], 0) << "up is a wall";
    for (Direction way : {Direction::Right, Direction::Left, Direction::Down}) {
        // An even split gives 200 per way. The spread of such a count is about 11.5, so the margin
        // of 60 is some five times that: wide enough for chance, narrow enough to catch a way that
        // is favoured. Down counts too, because the enemy may turn back into the stem.
        EXPECT_GT(chosen[way], kTrials / 3 - 60) << static_cast<int>(way);
        EXPECT_LT(chosen[way], kTrials / 3 + 60) << static_cast<int>(way);
    }
}

TEST_F(EnemyMovement, TheDistanceCounterIsRealignedFromThePositionAlongTheDirection) {
    buildMaze(kRoom);
    BaseEnemy* enemy = placeEnemy(kEnemy1, 3, 3, Direction::Right);
    ASSERT_NE(enemy, nullptr);
    struct Case {
        Vec2 offset;
        Direction direction;
        float counter;
    };
    // The counter is the distance covered since the last tile centre in the walking direction.
    // Five units right of the centre is 5 when walking right, but 35 when walking left, because
    // the next centre is then 5 units ahead. A direction that is none of the four gives 0.
    const Case cases[] = {
        {Vec2(5, 0), Direction::Right, 5}, {Vec2(-5, 0), Direction::Right, 35},
        {Vec2(5, 0), Direction::Left, 35}, {Vec2(-5, 0), Direction::Left, 5},
        {Vec2(0, 5), Direction::Up, 5},    {Vec2(0, -5), Direction::Up, 35},
        {Vec2(0, 5), Direction::Down, 35}, {Vec2(0, -5), Direction::Down, 5},
        {Vec2(5, 0), Direction::None, 0},  {Vec2(5, 0), static_cast<Direction>(7), 0},
    };
    for (const Case& c : cases) {
        enemy->setPosition(centre(3, 3) + c.offset);
        enemy->setEnemyDirection(c.direction);
        // A starting value that no case expects, so a call that left the counter alone would fail.
        enemy->setDistanceCounter(13);
        enemy->correctDistanceCounterAndCommand();
        EXPECT_FLOAT_EQ(enemy->getDistanceCounter(), c.counter)
            << c.offset.x << "," << c.offset.y << " " << static_cast<int>(c.direction);
    }
}

TEST_F(EnemyMovement, ABombLaidAheadTurnsAnOrdinaryEnemyBackEarlyAndItsNextDecisionSnaps) {
    buildMaze(kCorridors);
    BaseEnemy* enemy = placeEnemy(kEnemy1, 4, 1, Direction::Right);
    ASSERT_NE(enemy, nullptr);
    // The enemy is at x 185 and the bomb's centre at 220, so 35 units part them, less than one
    // tile. The counter is set to 5.5 rather than 5 so that a blocked frame which changed or
    // realigned it would show.
    enemy->setPositionX(centre(4, 1).x + 5);
    enemy->setDistanceCounter(5.5f);
    markBomb(5, 1);

    EXPECT_TRUE(enemy->isEnemyCollidedBomb());
    runFrames(enemy, 1);
    EXPECT_EQ(enemy->getPositionX(), centre(4, 1).x);
    EXPECT_EQ(enemy->getEnemyDirection(), Direction::Left) << "the only open way";
    EXPECT_EQ(enemy->getDistanceCounter(), 5.5f) << "a blocked frame leaves the counter";

    float counter = enemy->getDistanceCounter();
    int frames = 0;
    // Runs until the counter drops, which marks the next decision; the limit of 60 ends the loop
    // if none comes. After 29 steps the counter is about 39.33 and x about 146.17, in column 3.
    // The 30th step takes the counter past 40, so the enemy is snapped to 140 and steps on to
    // about 138.83.
    while (enemy->getDistanceCounter() >= counter && frames < 60) {
        counter = enemy->getDistanceCounter();
        runFrames(enemy, 1);
        ++frames;
    }
    EXPECT_EQ(frames, 30) << "34.5 units at 70 per second";
    EXPECT_FLOAT_EQ(enemy->getPositionX(), centre(3, 1).x - 70 * kFrameTime)
        << "snapped onto the centre of the tile it was in, then one step";
}

TEST_F(EnemyMovement, AnEaterSwallowsABombAheadAndAKickerSendsItSlidingBothWalkingOn) {
    buildMaze(kCorridors);
    struct Case {
        int type;
        bool stopped;
        bool eaten;
        bool kicked;
    };
    for (const Case& c : {Case{kEnemy1, true, false, false}, Case{kEnemy2, false, true, false},
                          Case{kEnemy3, false, false, true}}) {
        // The bomb that stopped the first enemy is still lying there for the eater, so it is
        // reused. Once the eater has swallowed it, a fresh one is laid for the kicker.
        Bomb* bomb = level->getGameUtility()->isPosBombAlreadyUsedByIndex({5, 1})
                         ? level->getBlasts().getActiveBombs().back()
                         : layBombAt(5, 1);
        ASSERT_NE(bomb, nullptr);
        BaseEnemy* enemy = placeEnemy(c.type, 4, 1, Direction::Right);
        ASSERT_NE(enemy, nullptr);
        enemy->setPositionX(centre(4, 1).x - 1);
        EXPECT_FALSE(enemy->isEnemyCollidedBomb()) << "41 units short of the bomb's centre";
        EXPECT_EQ(level->getBlasts().getActiveBombs().size(), 1u);
        // Exactly one tile, 40 units, from the bomb's centre is the point where the bomb begins to
        // count.
        enemy->setPositionX(centre(4, 1).x);
        EXPECT_EQ(enemy->isEnemyCollidedBomb(), c.stopped) << c.type;
        // The requests are carried out here by hand, as runFrames does after each move, so the
        // outcome for the bomb can be checked before the enemy walks at all.
        level->carryOutRequests();
        EXPECT_EQ(level->getBlasts().getActiveBombs().empty(), c.eaten) << c.type;
        EXPECT_EQ(level->getGameUtility()->isPosBombAlreadyUsedByIndex({5, 1}), !c.eaten) << c.type;
        EXPECT_EQ(bomb->getBombDirection(), c.kicked ? Direction::Right : Direction::None) << c.type;
        runFrames(enemy, 20);
        EXPECT_EQ(enemy->getEnemyDirection(), c.stopped ? Direction::Left : Direction::Right) << c.type;
        EXPECT_EQ(enemy->getPositionX() > centre(4, 1).x, !c.stopped) << c.type;
        enemy->removeFromParent();
        if (c.kicked) {
            EXPECT_GT(bomb->getPositionX(), centre(5, 1).x) << "the scene slides it";
        }
    }
}

TEST_F(EnemyMovement, AStraightChaserThatEatsBombsSwallowsTheOneInItsWay) {
    buildMaze(kRoom);
    ASSERT_NE(layBombAt(3, 5), nullptr);
    BaseEnemy* enemy = placeEnemy(4, 1, 5, Direction::Up);  // Enemy5
    ASSERT_NE(enemy, nullptr);
    // This has to follow layBombAt, which sends the player back to the start. Here the player
    // shares row 5 with the enemy, and the bomb lies between them.
    putPlayerAt(6, 5);
    // At 110 units per second, 21 frames cover 38.5 units, which is 1.5 short of the centre of
    // column 2. The next frame passes that centre, one tile from the bomb, and the bomb is gone
    // within the two frames that follow.
    runFrames(enemy, 21);
    EXPECT_TRUE(enemy->getChasePlayerActive()) << "its line runs over bombs";
    EXPECT_FALSE(level->getBlasts().getActiveBombs().empty()) << "not yet on the centre of the tile before the bomb";
    runFrames(enemy, 2);
    EXPECT_TRUE(level->getBlasts().getActiveBombs().empty());
    EXPECT_FALSE(level->getGameUtility()->isPosBombAlreadyUsedByIndex({3, 5}));
}

TEST_F(EnemyMovement, PassThroughCodesOpenBreakableTilesAndFencesToTheirEnemiesOnly) {
    buildMaze({
        "###########", "#S.......##", "#.+~.....##", "#.#########", "#.........#", "#.........#",
        "#.........#", "#.........#", "#.........#", "#.........#", "###########",
    });
    const Cell crate = tile(2, 8);
    const Cell fence = tile(3, 8);
    struct Case {
        int type;
        bool crossesCrate;
        bool crossesFence;
    };
    for (const Case& c : {Case{kEnemy1, false, false}, Case{kEnemy3, false, true}, Case{kEnemy15, true, false}}) {
        BaseEnemy* enemy = placeEnemy(c.type, 1, 8, Direction::Right);
        ASSERT_NE(enemy, nullptr);
        EXPECT_EQ(enemy->canMoveAtCoord(crate, board), c.crossesCrate) << c.type;
        EXPECT_EQ(enemy->canMoveAtCoord(fence, board), c.crossesFence) << c.type;
        // The enemy faces the crate from the neighbouring tile, so this must agree with the
        // crate's answer above.
        EXPECT_EQ(enemy->isEnemyCollidedTile(board), !c.crossesCrate) << c.type;
        EXPECT_FALSE(enemy->canMoveAtCoord(tile(0, 8), board)) << "walls hold no code";
        EXPECT_FALSE(enemy->canMoveAtCoord(tile(-1, 8), board)) << "off the board is solid";
        // Tile (1, 7) is open floor in the drawing, so the mark alone closes it. The mark is
        // cleared again afterwards, or the next type would begin with it.
        markBomb(1, 7);
        EXPECT_FALSE(enemy->canMoveAtCoord(tile(1, 7), board)) << "a bomb closes a tile to non-eaters";
        markBomb(1, 7, false);
        enemy->removeFromParent();
    }
}

TEST_F(EnemyMovement, TheStraightChaseStartsFromAnIdlePauseAndEndsWhenThePlayerStepsOffTheLine) {
    buildMaze(kRoom);
    BaseEnemy* enemy = placeEnemy(kEnemy4, 1, 5, Direction::Right);
    ASSERT_NE(enemy, nullptr);
    // Column 6, row 7 shares neither row nor column with the enemy at column 1, row 5, so there is
    // no line to chase along.
    putPlayerAt(6, 7);
    enemy->idleEnemy(board);
    ASSERT_TRUE(enemy->getEnemyIdle());
    runFrames(enemy, 30);
    EXPECT_EQ(enemy->getPosition(), centre(1, 5)) << "an idle enemy off the player's lines stands";

    putPlayerAt(7, 5);
    runFrames(enemy, 1);
    EXPECT_FALSE(enemy->getEnemyIdle());
    EXPECT_TRUE(enemy->getChasePlayerActive());
    EXPECT_EQ(enemy->getEnemyDirection(), Direction::Right);
    EXPECT_EQ(enemy->getAnimationDirection(), Direction::Right);
    EXPECT_FLOAT_EQ(enemy->getPositionX(), centre(1, 5).x + 100 * kFrameTime);
    // With the first chasing frame this makes 31 steps of 1.67 units, which puts the enemy at
    // about x 111.67: past the centre of column 2 at 100, so pastCentre is about 11.67. An enemy
    // exactly on a centre could not show whether the counter is realigned.
    runFrames(enemy, 30);
    EXPECT_TRUE(enemy->getChasePlayerActive());

    const float x = enemy->getPositionX();
    const float pastCentre = x - centre(static_cast<int>(x / 40), 5).x;
    ASSERT_GT(pastCentre, 0);
    // Row 8 is off the enemy's row and column 7 is far from its column. The chase ends without a
    // snap, and the counter becomes 11.67 + 1.67 = 13.33.
    putPlayerAt(7, 8);
    runFrames(enemy, 1);
    EXPECT_FALSE(enemy->getChasePlayerActive());
    EXPECT_EQ(enemy->getEnemyDirection(), Direction::Right);
    EXPECT_NEAR(enemy->getDistanceCounter(), pastCentre + 100 * kFrameTime, 1e-3)
        << "the counter follows the tile centres again";
    EXPECT_FLOAT_EQ(enemy->getPositionX(), x + 100 * kFrameTime) << "walking tile by tile from where it stood";
}

TEST_F(EnemyMovement, TheStraightChaseNeedsAnOpenLineWithinItsRadius) {
    buildMaze(kRoom);
    BaseEnemy* enemy = placeEnemy(kEnemy4, 1, 1, Direction::Up);
    ASSERT_NE(enemy, nullptr);
    struct Case {
        int column, row;
        int bombColumn, bombRow;
        Direction chase;
    };
    // A bomb column of -1 means that no bomb is marked. A chase of None means that no chase may
    // start; the direction is then left unchecked.
    const Case cases[] = {
        {1, 8, -1, -1, Direction::Up},    {1, 9, -1, -1, Direction::Up},  // 320 units: the radius is included
        {7, 1, -1, -1, Direction::Right}, {5, 1, 3, 1, Direction::None},  // a bomb between them
        {5, 1, 5, 1, Direction::None},  // a bomb under the player
        {2, 2, -1, -1, Direction::None},  {1, 1, -1, -1, Direction::None},  // the same tile
    };
    for (const Case& c : cases) {
        putPlayerAt(c.column, c.row);
        if (c.bombColumn >= 0) markBomb(c.bombColumn, c.bombRow);
        // The frame of the case before has moved the enemy, so its place and direction are
        // restored. The chase flag is not, so the None case that follows a chase also requires the
        // enemy to give it up.
        enemy->setPosition(centre(1, 1));
        enemy->setEnemyDirection(Direction::Up);
        runFrames(enemy, 1);
        EXPECT_EQ(enemy->getChasePlayerActive(), c.chase != Direction::None) << c.column << "," << c.row;
        if (c.chase != Direction::None) {
            EXPECT_EQ(enemy->getEnemyDirection(), c.chase) << c.column << "," << c.row;
        }
        if (c.bombColumn >= 0) markBomb(c.bombColumn, c.bombRow, false);
    }
}

TEST_F(EnemyMovement, TheStraightChaseLooksNoFurtherThanItsRadius) {
    buildMaze(kCorridors);
    BaseEnemy* enemy = placeEnemy(kEnemy4, 1, 1, Direction::Left);
    ASSERT_NE(enemy, nullptr);
    // The corridor is used because no straight line in the room is longer than 320 units. Nine
    // tiles are 360 units and out of reach; eight tiles are 320 and just inside.
    putPlayerAt(10, 1);
    runFrames(enemy, 1);
    EXPECT_FALSE(enemy->getChasePlayerActive()) << "360 units away";
    enemy->setPosition(centre(1, 1));
    putPlayerAt(9, 1);
    runFrames(enemy, 1);
    EXPECT_TRUE(enemy->getChasePlayerActive());
    EXPECT_EQ(enemy->getEnemyDirection(), Direction::Right);
}

}  // namespace
}  // namespace gametest
