/*
 * Checks how bosses aim, wind up, fire and die, and how their bullets fly, burst and go back to
 * the pool. Tests of a whole attack drive the boss with runFrames; most tests about bullets
 * release one by hand and drive just the bullet pass with flyFrames, so that aiming and walking do
 * not disturb the count of frames. The numbers rest on tiles of 40 units, 60 frames a second and
 * bullets that fly 5 units a frame. Loops that place a boss per case share one board, so a case
 * removes its boss before the next begins.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "src/board/DrawOrder.h"
#include "src/board/Environment.h"
#include "src/board/EnvironmentType.h"
#include "src/board/GameUtility.h"
#include "src/bombs/Bomb.h"
#include "src/enemies/BulletPools.h"
#include "src/enemies/EnemyBaseBoss.h"
#include "src/enemies/EnemyBaseBullet.h"
#include "src/player/BomberPlayer.h"
#include "tests/game/EnemyTestBed.h"

namespace gametest {
namespace {

using engine::Vec2;

// Type numbers for placeEnemy. The tests lean on differences between these kinds: the line-of-fire
// cases give kBoss1 a reach of 280 units, kBoss2 and kBoss3 320 and kBoss4 360, while kBoss5 plans
// its routes through crates.
constexpr int kBoss1 = 20;
constexpr int kBoss2 = 21;
constexpr int kBoss3 = 22;
constexpr int kBoss4 = 23;
constexpr int kBoss5 = 24;

// Eleven open columns by nine open rows, with a crate at (3, 5), a fence
// (type 21, which blasts pass over) at (3, 3), and the key's crate in the top
// right corner.
const std::vector<std::string> kArena = {
    "#############",  // 10
    "#..........+#",  // 9
    "#...........#",  // 8
    "#...........#",  // 7
    "#...........#",  // 6
    "#..+........#",  // 5
    "#...........#",  // 4
    "#..~........#",  // 3
    "#...........#",  // 2
    "#S..........#",  // 1
    "#############",  // 0
};

class Bosses : public EnemyTestBed {
protected:
    void SetUp() override {
        EnemyTestBed::SetUp();
        // Follows the base's SetUp, which this override would otherwise replace. GoogleTest runs
        // SetUp before each test on a new fixture object, so a test starts with the arena as
        // drawn.
        buildMaze(kArena);
    }

    // The cast gives null when the placed enemy is not a boss. A fatal ASSERT needs a function
    // that returns void, so this one merely records the failure, and the caller must check the
    // pointer before using it. With the default health of 1 the first hit kills.
    EnemyBaseBoss* placeBoss(int type, int column, int row, Direction direction = Direction::Right, int health = 1) {
        auto* boss = dynamic_cast<EnemyBaseBoss*>(placeEnemy(type, column, row, direction, health));
        EXPECT_NE(boss, nullptr) << type;
        return boss;
    }

    // Only the bullet pass of the boss, and the engine's step: the boss itself
    // stands where the test put it.
    void flyFrames(EnemyBaseBoss* boss, int frames) {
        // A frame moves the bullets, carries out the level's requests, then advances the engine.
        // The boss's own move is left out, so no new attack starts here and the list of active
        // bullets changes through shots the test asked for and through bursts.
        for (int i = 0; i < frames; ++i) {
            boss->bulletMoveCommand(kFrameTime, board, level->getState().bomberPlayer);
            level->carryOutRequests();
            step();
        }
    }

    // Flies the boss's last bullet until it stops; the frames it flew.
    int flyUntilStopped(EnemyBaseBoss* boss, EnemyBaseBullet* bullet, int limit = 200) {
        // Counts from 1, so the frame in which the bullet bursts is included: a bullet released
        // right beside a wall gives 1. The limit keeps a bullet that never stops from hanging the
        // test.
        for (int frame = 1; frame <= limit; ++frame) {
            flyFrames(boss, 1);
            if (!bullet->getRunStatus()) return frame;
        }
        // No real count is negative, so a comparison with an expected number of frames fails when
        // the limit runs out.
        return -1;
    }

    EnemyBaseBullet* fire(EnemyBaseBoss* boss, Direction direction) {
        boss->releaseBullet(direction);
        EXPECT_FALSE(boss->getActiveBullets().empty());
        // The newest bullet is at the back of the list. EXPECT records a failure without leaving
        // the function, so the empty list is tested again here: back() on an empty vector is
        // undefined.
        return boss->getActiveBullets().empty() ? nullptr : boss->getActiveBullets().back();
    }

    // Looks for this very object by its address. A burst bullet leaves the list while it is still
    // visible, so the tests check being active and being visible separately.
    bool isActive(const EnemyBaseBoss* boss, const EnemyBaseBullet* bullet) const {
        const std::vector<EnemyBaseBullet*>& active = boss->getActiveBullets();
        return std::find(active.begin(), active.end(), bullet) != active.end();
    }
};

TEST_F(Bosses, TheLineOfFireIsTheRowOrColumnWithinReachWithNothingThatStopsABlastBetween) {
    struct Case {
        const char* what;
        int type;
        int bossColumn, bossRow;
        int playerColumn, playerRow;
        bool bombBetween;  // on the tile next to the boss, towards the player
        bool shoots;
    };
    const Case cases[] = {
        {"two tiles right, an empty tile between", kBoss1, 2, 7, 4, 7, false, true},
        {"two tiles left", kBoss1, 4, 7, 2, 7, false, true},
        {"a crate between", kBoss1, 2, 5, 4, 5, false, false},
        {"a bomb between", kBoss1, 2, 7, 4, 7, true, false},
        {"on the next tile", kBoss1, 2, 5, 3, 5, false, true},
        {"two tiles up over a fence", kBoss1, 3, 2, 3, 4, false, true},
        {"two tiles down", kBoss1, 6, 4, 6, 2, false, true},
        {"a bomb between, down", kBoss1, 6, 4, 6, 2, true, false},
        {"320 units away, reach 280", kBoss1, 1, 8, 9, 8, false, false},
        {"320 units away, reach 320", kBoss2, 1, 8, 9, 8, false, true},
        {"320 units away, reach 320, hunter", kBoss3, 1, 8, 9, 8, false, true},
        {"320 units away up the column, reach 360", kBoss4, 10, 1, 10, 9, false, true},
        {"a diagonal neighbour", kBoss5, 5, 7, 6, 8, false, false},
        {"another row and column, far off", kBoss4, 2, 2, 9, 8, false, false},
    };
    // attackDetect runs once per case on a boss that has not moved, so the outcome depends on the
    // two tiles, the kind's reach and what lies between them.
    for (const Case& c : cases) {
        EnemyBaseBoss* boss = placeBoss(c.type, c.bossColumn, c.bossRow);
        ASSERT_NE(boss, nullptr);
        putPlayerAt(c.playerColumn, c.playerRow);
        // Each difference of two comparisons is the sign of the distance: 1, 0 or -1. For a boss
        // at (6, 4) and a player at (6, 2) the steps are 0 and 0 - 1 = -1, which puts the bomb on
        // (6, 3).
        const int stepColumn = (c.playerColumn > c.bossColumn) - (c.playerColumn < c.bossColumn);
        const int stepRow = (c.playerRow > c.bossRow) - (c.playerRow < c.bossRow);
        if (c.bombBetween) markBomb(c.bossColumn + stepColumn, c.bossRow + stepRow);
        boss->attackDetect(board, level->getState().bomberPlayer);
        EXPECT_EQ(boss->getAttackingStatus(), c.shoots) << c.what;
        EXPECT_EQ(boss->getEnemyRun(), !c.shoots) << c.what << ": an attack stands the boss still";
        // The mark belongs to the shared board and would outlive the case. Stopping the actions
        // likewise drops the wind-up that a shooting case has started, before the boss leaves the
        // scene.
        if (c.bombBetween) markBomb(c.bossColumn + stepColumn, c.bossRow + stepRow, false);
        boss->stopAllActions();
        boss->removeFromParent();
    }
}

TEST_F(Bosses, AnAttackStandsStillAboutOnePointFourEightSecondsFiresAtThePlayerAndCanStartAgainAtOnce) {
    for (int type : {kBoss1, kBoss3}) {
        EnemyBaseBoss* boss = placeBoss(type, 2, 7, Direction::Right);
        ASSERT_NE(boss, nullptr);
        putPlayerAt(6, 7);
        runFrames(boss, 1);
        ASSERT_TRUE(boss->getAttackingStatus()) << type;
        // Taken once the attack has begun, since the boss may have moved in the frame before. From
        // here until the shot the position must stay exactly equal.
        const Vec2 standing = boss->getPosition();
        int frames = 0;
        while (boss->getActiveBullets().empty() && frames < 200) {
            runFrames(boss, 1);
            ++frames;
            if (boss->getActiveBullets().empty()) {
                EXPECT_EQ(boss->getPosition(), standing) << type;
            }
        }
        // 1.48 s is 88.8 frames, and the tolerance of one and a half frames accepts 88, 89 or 90.
        // If no shot came, the loop would end at 200 frames and fail here.
        EXPECT_NEAR(frames / 60.0, 1.48, 1.5 / 60) << type;
        EnemyBaseBullet* bullet = boss->getActiveBullets().front();
        EXPECT_TRUE(bullet->isVisible());
        // Exact equality holds because the bullet has not flown yet in the frame of the shot; its
        // first 5 units come with the next frame.
        EXPECT_EQ(bullet->getPosition(), centre(2, 7)) << type << ": from the centre of the boss's tile";
        EXPECT_EQ(bullet->getGlobalZOrder(), DrawOrder::ofBoardRow(7));
        // The attack ends in the same frame as the shot, not when the bullet bursts. This is what
        // lets the next attack begin while the first bullet is still in the air.
        EXPECT_FALSE(boss->getAttackingStatus());
        EXPECT_TRUE(boss->getEnemyRun());

        // The next frame: the bullet flies on and, the player still in line, a new attack starts.
        runFrames(boss, 1);
        EXPECT_EQ(bullet->getBulletDirection(), Direction::Right);
        EXPECT_NEAR(bullet->getPositionX(), centre(2, 7).x + 5, 0.01) << type;
        EXPECT_TRUE(boss->getAttackingStatus()) << type;
        boss->stopAllActions();
        boss->removeFromParent();
    }
}

TEST_F(Bosses, AfterFiringTheBossWalksOnWithItsWalkAnimationShowing) {
    EnemyBaseBoss* boss = placeBoss(kBoss1, 2, 7, Direction::Right);
    ASSERT_NE(boss, nullptr);
    putPlayerAt(4, 7);
    runFrames(boss, 1);
    ASSERT_TRUE(boss->getAttackingStatus());
    // Out of the boss's row and column once the wind-up has begun: the shot still comes, but no
    // second attack follows to hold the boss in place. The 90 frames below outlast the 88.8 of the
    // attack.
    putPlayerAt(9, 2);
    runFrames(boss, 90);
    ASSERT_EQ(boss->getActiveBullets().size(), 1u);
    const Vec2 fired = boss->getPosition();
    runFrames(boss, 5);
    EXPECT_NE(boss->getPosition(), fired);
    EXPECT_EQ(boss->getNumberOfRunningActions(), 1u) << "the walk, started again";
}

TEST_F(Bosses, AHitDuringTheWindUpDoesNotStopTheAttack) {
    EnemyBaseBoss* boss = placeBoss(kBoss4, 2, 7, Direction::Right, 3);
    ASSERT_NE(boss, nullptr);
    putPlayerAt(5, 7);
    runFrames(boss, 10);
    ASSERT_TRUE(boss->getAttackingStatus());
    boss->enemyHitExplosion();
    ASSERT_EQ(boss->getHealthRemaining(), 2);
    // 10 + 85 = 95 frames, a little more than the 88.8 an attack takes. Had the hit restarted the
    // wind-up, the shot would come about frame 99 and the list would still be empty.
    runFrames(boss, 85);
    EXPECT_EQ(boss->getActiveBullets().size(), 1u) << "fired on time";
}

TEST_F(Bosses, ABossDeadDuringItsWindUpFiresNothingAndItsFlyingBulletsStopWhereTheyAre) {
    EnemyBaseBoss* boss = placeBoss(kBoss2, 2, 7);
    ASSERT_NE(boss, nullptr);
    // Eight tiles of 40 units are 320, just within this kind's reach, so the boss begins an attack
    // while the bullet released by hand is still far from the player.
    putPlayerAt(10, 7);
    EnemyBaseBullet* bullet = fire(boss, Direction::Right);
    ASSERT_NE(bullet, nullptr);
    runFrames(boss, 10);
    ASSERT_TRUE(boss->getAttackingStatus());
    boss->enemyHitExplosion();
    ASSERT_TRUE(boss->getEnemyDeadStatus());
    const Vec2 stopped = bullet->getPosition();
    const int lives = level->getState().lifeQuantity;
    // 2.5 s, well past the moment when the wind-up would have fired. The bullet keeps its run
    // status and its place in the list, so the size of 1 below counts the old bullet and not a new
    // shot.
    runFrames(boss, 150);
    EXPECT_EQ(boss->getActiveBullets().size(), 1u) << "no bullet after death";
    EXPECT_EQ(bullet->getPosition(), stopped);
    EXPECT_TRUE(bullet->isVisible());
    EXPECT_TRUE(bullet->getRunStatus());
    // Even the player walking into it is not hit.
    level->getState().bomberPlayer->setPosition(stopped);
    runFrames(boss, 5);
    EXPECT_EQ(level->getState().lifeQuantity, lives);
}

TEST_F(Bosses, BulletsStopAtTheCentreOfTheTileBeforeTheFirstSolidOrBreakableTile) {
    // Guards the cases that cross (3, 3): if the maze put another tile there, they would no longer
    // show that a bullet passes over a fence.
    ASSERT_EQ(board[3][3]->getEnvironmentType(), ENV_ADDITION_FIRST);
    struct Case {
        const char* what;
        int column, row;
        Direction direction;
        Vec2 stop;
    };
    const Case cases[] = {
        {"right to the wall", 8, 7, Direction::Right, centre(11, 7)},
        {"right over the fence", 1, 3, Direction::Right, centre(11, 3)},
        {"right to the crate", 1, 5, Direction::Right, centre(2, 5)},
        {"left to the wall", 6, 7, Direction::Left, centre(1, 7)},
        {"up to the crate", 3, 1, Direction::Up, centre(3, 4)},
        {"down over the fence", 3, 4, Direction::Down, centre(3, 1)},
        {"next to the wall at once", 1, 7, Direction::Left, centre(1, 7)},
    };
    // On a tile that none of these bullets crosses, so a stop can come from the board alone.
    putPlayerAt(11, 9);
    for (const Case& c : cases) {
        EnemyBaseBoss* boss = placeBoss(kBoss1, c.column, c.row);
        ASSERT_NE(boss, nullptr);
        EnemyBaseBullet* bullet = fire(boss, c.direction);
        ASSERT_NE(bullet, nullptr);
        const float travel = centre(c.column, c.row).distance(c.stop);
        const int frames = flyUntilStopped(boss, bullet);
        // From (8, 7) to (11, 7) is 120 units: 24 frames of flight, and the 25th finds the wall
        // ahead and bursts without moving. Right beside the wall the travel is 0, which gives
        // frame 1.
        EXPECT_EQ(frames, static_cast<int>(travel / 5) + 1) << c.what << ": 5 units a frame, then the burst";
        EXPECT_NEAR(bullet->getPositionX(), c.stop.x, 0.01) << c.what;
        EXPECT_NEAR(bullet->getPositionY(), c.stop.y, 0.01) << c.what;
        EXPECT_TRUE(bullet->isVisible()) << c.what << ": visible while it bursts";
        EXPECT_FALSE(isActive(boss, bullet)) << c.what;
        boss->removeFromParent();
    }
}

TEST_F(Bosses, ABulletWithoutOneOfTheFourDirectionsMeetsNoTileAndNoBomb) {
    putPlayerAt(11, 9);
    EnemyBaseBoss* boss = placeBoss(kBoss1, 1, 7);
    ASSERT_NE(boss, nullptr);
    EnemyBaseBullet* bullet = fire(boss, Direction::Left);
    ASSERT_NE(bullet, nullptr);
    // The wall to the left; bombs marked on the bullet's own tile and all round it.
    for (int column = 0; column <= 2; ++column) {
        for (int row = 6; row <= 8; ++row) markBomb(column, row);
    }
    // Shows first that the wall is found with a proper direction; without this the false results
    // below could come from a badly placed bullet.
    ASSERT_TRUE(bullet->isEnemyBulletCollidedTile(Direction::Left, board));
    // The casts make values that are none of the four directions. With bombs on the nine tiles
    // round and under the bullet, a lookup that fell back to its own tile or to a neighbour would
    // report a hit.
    for (Direction odd : {Direction::None, static_cast<Direction>(5), static_cast<Direction>(7)}) {
        EXPECT_FALSE(bullet->isEnemyBulletCollidedTile(odd, board)) << static_cast<int>(odd);
        EXPECT_FALSE(bullet->isEnemyBulletCollidedBomb(odd)) << static_cast<int>(odd);
    }
}

TEST_F(Bosses, ABulletThatBurstsLeavesTheBossesOtherBulletsFlying) {
    putPlayerAt(11, 9);
    EnemyBaseBoss* boss = placeBoss(kBoss2, 1, 7);
    ASSERT_NE(boss, nullptr);
    EnemyBaseBullet* intoTheWall = fire(boss, Direction::Left);
    EnemyBaseBullet* alongTheRow = fire(boss, Direction::Right);
    EnemyBaseBullet* upTheColumn = fire(boss, Direction::Up);
    ASSERT_NE(intoTheWall, nullptr);
    ASSERT_NE(alongTheRow, nullptr);
    ASSERT_NE(upTheColumn, nullptr);
    // A bullet in flight must not be handed out again, or two shots would steer the same object.
    ASSERT_NE(intoTheWall, alongTheRow);

    // The bullet that bursts is the first in the list, so it is removed while the others still
    // wait for their move. Both must advance exactly 5 units in this frame: a skipped bullet would
    // show 0, one moved twice 10.
    flyFrames(boss, 1);
    EXPECT_FALSE(intoTheWall->getRunStatus());
    EXPECT_FALSE(isActive(boss, intoTheWall));
    // The remaining bullets keep their order. The extra parentheses are needed because the
    // preprocessor would take the comma inside the braces as a separator between macro arguments.
    EXPECT_EQ(boss->getActiveBullets(), (std::vector<EnemyBaseBullet*>{alongTheRow, upTheColumn}));
    EXPECT_NEAR(alongTheRow->getPositionX(), centre(1, 7).x + 5, 0.01);
    EXPECT_NEAR(upTheColumn->getPositionY(), centre(1, 7).y + 5, 0.01);
}

TEST_F(Bosses, ABurstBulletReturnsToThePoolOnlyOnceItsExplosionHasPlayed) {
    struct Case {
        int type;
        int kind;
        int explosionFrames;
    };
    putPlayerAt(11, 9);
    for (const Case& c : {Case{kBoss1, 1, 9}, Case{kBoss5, 5, 15}}) {
        EnemyBaseBoss* boss = placeBoss(c.type, 1, 7);
        ASSERT_NE(boss, nullptr);
        BulletPools& pools = level->getBullets();
        EnemyBaseBullet* bullet = fire(boss, Direction::Left);
        ASSERT_NE(bullet, nullptr);
        ASSERT_EQ(flyUntilStopped(boss, bullet), 1);
        // 0.04 s a frame: a little before the end it still shows, a little after it is gone.
        const int explosionSteps = c.explosionFrames * 60 * 4 / 100;
        // In whole numbers 9 frames give 9 * 60 * 4 / 100 = 21 steps and 15 give 36. The checks
        // thus fall after 18 and 22 steps for the first boss, and after 33 and 37 for the other.
        flyFrames(boss, explosionSteps - 3);
        EXPECT_TRUE(bullet->isVisible()) << c.kind;
        // While the explosion plays, the pool must offer a different bullet; handing out this one
        // would cut its burst short and move it to a new shot.
        EXPECT_NE(pools.getBossBullet(c.kind), bullet);
        flyFrames(boss, 4);
        EXPECT_FALSE(bullet->isVisible()) << c.kind;
        EXPECT_EQ(bullet->getPosition(), Vec2(-2000, -2000));
        EXPECT_EQ(bullet->getBulletDirection(), Direction::None);
        // Once parked and without a direction, the same object is handed out again, so bullets are
        // reused and not made anew.
        EXPECT_EQ(pools.getBossBullet(c.kind), bullet);
        boss->removeFromParent();
    }
}

// A boss fires at most once a second and a bullet is in use at most while it
// crosses the widest board and bursts: eight at once, all made with the boss.
TEST_F(Bosses, TheMostBulletsABossCanHaveInUseAtOnceAreMadeWithTheBoss) {
    constexpr std::size_t kMostInUse = 8;
    putPlayerAt(11, 9);
    for (const auto& [type, kind] : {std::pair{kBoss1, 1}, std::pair{kBoss5, 5}}) {
        EnemyBaseBoss* boss = placeBoss(type, 1, 7);
        ASSERT_NE(boss, nullptr);
        const BulletPools& pools = level->getBullets();
        // Read after the boss is placed and before the first shot, so bullets made with the boss
        // are already counted and one made by a shot would raise the number.
        const int made = pools.getMadeBulletCount(kind);
        for (std::size_t i = 0; i < kMostInUse; ++i) fire(boss, Direction::Right);
        // A single frame along the open row bursts nothing, so the eight bullets are in use
        // together when they are counted.
        flyFrames(boss, 1);
        EXPECT_EQ(boss->getActiveBullets().size(), kMostInUse) << kind;
        EXPECT_EQ(pools.getMadeBulletCount(kind), made) << kind;
        boss->removeFromParent();
    }
}

// The wind-up, the attack's frames and the shot are made with the boss: an
// attack makes nothing in its frames.
TEST_F(Bosses, AnAttackFiresItsBulletWithoutMakingAnything) {
    // 1 s of wind-up and 12 frames of 0.04 s, and a frame to spare.
    constexpr int kAttackSteps = 90;
    putPlayerAt(11, 9);
    for (const int type : {kBoss1, kBoss5}) {
        EnemyBaseBoss* boss = placeBoss(type, 1, 7);
        ASSERT_NE(boss, nullptr);
        const unsigned long long objectsMade = engine::Ref::getMadeCount();
        // Called directly with a direction, so neither the player's place nor the reach matters.
        // flyFrames never lets the boss look for the player again, which keeps the result at
        // exactly one shot.
        boss->attack(Direction::Right);
        flyFrames(boss, kAttackSteps);
        ASSERT_EQ(boss->getActiveBullets().size(), 1u) << type;
        EXPECT_EQ(boss->getActiveBullets().back()->getBulletDirection(), Direction::Right) << type;
        EXPECT_EQ(engine::Ref::getMadeCount(), objectsMade) << type;
        boss->removeFromParent();
    }
}

TEST_F(Bosses, ABulletSetsOffTheBombAheadAndBurstsInABlast) {
    Bomb* bomb = layBombAt(7, 7);
    ASSERT_NE(bomb, nullptr);
    putPlayerAt(11, 9);
    EnemyBaseBoss* boss = placeBoss(kBoss3, 3, 7);
    ASSERT_NE(boss, nullptr);
    EnemyBaseBullet* bullet = fire(boss, Direction::Right);
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(flyUntilStopped(boss, bullet), 25) << "120 units to the tile before the bomb";
    EXPECT_NEAR(bullet->getPositionX(), centre(6, 7).x, 0.01);
    EXPECT_TRUE(bomb->getAlreadyExploded()) << "set off at once";

    // The blast now reaches along row 7 and column 7; a bullet flying into
    // its lower arm bursts there, before the bomb's own tile would stop it.
    step(2);
    // The bomb has to be among the exploding ones by now; otherwise the second bullet would be
    // stopped by the bomb's tile and not by the blast.
    const std::vector<Bomb*>& exploding = level->getBlasts().getExplodingBombs();
    ASSERT_NE(std::find(exploding.begin(), exploding.end(), bomb), exploding.end());
    EnemyBaseBoss* second = placeBoss(kBoss4, 7, 4);
    ASSERT_NE(second, nullptr);
    EnemyBaseBullet* upwards = fire(second, Direction::Up);
    ASSERT_NE(upwards, nullptr);
    // Up to the centre of (7, 6) it would be 80 units, thus 80 / 5 + 1 = 17 frames, so 20 are
    // enough either way. Running out would give -1 and fail.
    EXPECT_GT(flyUntilStopped(second, upwards, 20), 0);
    EXPECT_LT(upwards->getPositionY(), centre(7, 6).y) << "it met the blast's lower arm";
}

TEST_F(Bosses, ABulletThatMeetsThePlayerKillsItEvenAsItMeetsATileInTheSameFrame) {
    struct Case {
        const char* what;
        int bossColumn;
        int playerColumn;
        float stopX;
        int frames;
    };
    // In the first case the bullet starts 160 units from the player. After 26 moves it is 30 away,
    // beyond the 26.67 at which the squares meet; after 27 it is 25 away, and the 28th frame finds
    // the contact. In the second case the wall and the player are met together, and the wall must
    // not hide the hit.
    const Case cases[] = {
        // The bullet's square meets the player's small square 20 + 40 / 6
        // units from the player's centre.
        {"on the way", 2, 6, centre(6, 7).x - 25, 28},
        {"on the tile before the wall, in the first frame", 11, 11, centre(11, 7).x, 1},
    };
    for (const Case& c : cases) {
        EnemyBaseBoss* boss = placeBoss(kBoss2, c.bossColumn, 7);
        ASSERT_NE(boss, nullptr);
        putPlayerAt(c.playerColumn, 7);
        const int lives = level->getState().lifeQuantity;
        EnemyBaseBullet* bullet = fire(boss, Direction::Right);
        ASSERT_NE(bullet, nullptr);
        EXPECT_EQ(flyUntilStopped(boss, bullet), c.frames) << c.what;
        EXPECT_NEAR(bullet->getPositionX(), c.stopX, 0.01) << c.what;
        // Exactly one life: the burst bullet must not hit again, and meeting the tile as well must
        // not count twice.
        EXPECT_EQ(level->getState().lifeQuantity, lives - 1) << c.what;
        EXPECT_TRUE(level->getState().bomberPlayer->getPlayerTemporaryDeathStatus()) << c.what;
        boss->removeFromParent();
        // Out of the protection that follows a hit.
        step(60);
    }
}

TEST_F(Bosses, TheFifthBossPlansThroughCratesButItsBulletsStopAtThem) {
    putPlayerAt(5, 5);
    EnemyBaseBoss* fifth = placeBoss(kBoss5, 1, 5);
    EnemyBaseBoss* fourth = placeBoss(kBoss4, 1, 5);
    ASSERT_NE(fifth, nullptr);
    ASSERT_NE(fourth, nullptr);
    // The crate at (3, 5) lies on the straight line between the two tiles. Going round it costs
    // one step out of the row and one back, so the other boss's route must be longer.
    const BaseEnemy::TilePath through = fifth->getShortestPath(tile(1, 5), tile(5, 5), board);
    ASSERT_FALSE(through.empty());
    EXPECT_NE(std::find(through.begin(), through.end(), tile(3, 5)), through.end()) << "straight over the crate";
    const BaseEnemy::TilePath around = fourth->getShortestPath(tile(1, 5), tile(5, 5), board);
    ASSERT_FALSE(around.empty());
    EXPECT_EQ(std::find(around.begin(), around.end(), tile(3, 5)), around.end());
    EXPECT_GT(around.size(), through.size());

    fifth->attackDetect(board, level->getState().bomberPlayer);
    EXPECT_FALSE(fifth->getAttackingStatus()) << "the crate is in the line of fire";
    // Right beside the crate, so the bullet bursts in its first frame and never leaves this
    // centre. Planning through crates therefore gives the boss's bullets no such right.
    fifth->setPosition(centre(2, 5));
    EnemyBaseBullet* bullet = fire(fifth, Direction::Right);
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(flyUntilStopped(fifth, bullet), 1);
    EXPECT_EQ(bullet->getPosition(), centre(2, 5));
}

}  // namespace
}  // namespace gametest
