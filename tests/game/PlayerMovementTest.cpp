/*
 * Walks the player through small rooms and checks its position to the unit. A test builds a room
 * from a drawing, places the player, sends a joystick angle in degrees (0 right, 90 up) and steps
 * frames. Cells are 40 units wide and row 0 is the bottom wall, so cell (5, 3) has its middle at
 * (220, 140). Unless a test changes the speed, the player covers two units a frame, and most
 * expected positions follow from that. The level and player pointers are set anew by each build.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/store/KeyValueStore.h"
#include "src/board/Environment.h"
#include "src/bombs/Bomb.h"
#include "src/bombs/BombPool.h"
#include "src/controls/FourDirButton.h"
#include "src/controls/Joystick.h"
#include "src/player/BomberPlayer.h"
#include "tests/game/LevelTestBed.h"

namespace gametest {
namespace {

using engine::Vec2;

// The length of one stepped frame in seconds; a speed of 120 units a second gives 2 units.
constexpr float kFrame = 1.0f / 60;

// Nine columns of floor inside the walls, a fence in the top left corner and
// a crate (for the key) in the top right one.
const std::vector<std::string> kWalkRoom = {
    "#########", "#~.....+#", "#.......#", "#.......#", "#.......#", "#.......#",
    "#.......#", "#.......#", "#.......#", "#S......#", "#########",
};

// The room with one wall block at (5, 3) in the middle of the floor.
const std::vector<std::string> kBlockRoom = {
    "#########", "#~.....+#", "#.......#", "#.......#", "#.......#", "#.......#",
    "#.......#", "#....#..#", "#.......#", "#S......#", "#########",
};

// The same with a second block right above the first, at (5, 4).
const std::vector<std::string> kTwoBlockRoom = {
    "#########", "#~.....+#", "#.......#", "#.......#", "#.......#", "#.......#",
    "#....#..#", "#....#..#", "#.......#", "#S......#", "#########",
};

class Walking : public LevelTestBed {
protected:
    // Refreshes both pointers, as those of an earlier level no longer hold after leaveLevel(). The
    // player is read from the level at once, so the build has to succeed.
    GameScene* build(const std::vector<std::string>& drawing = kWalkRoom) {
        level = buildFixture(levelFromDrawing(drawing));
        player = level->getState().bomberPlayer;
        return level;
    }

    // Puts the player at a point and starts it walking that way.
    void walkFrom(const Vec2& position, float angle) {
        player->setPosition(position);
        // The true marks a new touch, so the angle counts even when it equals the last one sent.
        level->receiveJoystickCommand(angle, true);
    }

    // Takes a bomb straight from the pool and sets it on a cell, so the player need not stand
    // there as it must for putBombCommand().
    void layBombAt(int column, int row) {
        BombPool& bombs = level->getBombs();
        bombs.activateBombPosByIndex(bombs.getBomb(), {column, row});
    }

    // Both point into the level that was built last and are not owned here.
    GameScene* level = nullptr;
    BomberPlayer* player = nullptr;
};

TEST_F(Walking, AnglesTurnIntoTheFourWaysWithTheBoundariesGoingToRightAndLeft) {
    build();
    struct Case {
        float angle;
        Direction expected;
    };
    // The diagonals belong to the horizontal ways: 45 and -45 are right, 135 and -135 are left. Up
    // and down get only what lies strictly between them.
    const Case cases[] = {
        {0, Direction::Right},     {45, Direction::Right},       {45.001f, Direction::Up}, {90, Direction::Up},
        {134.999f, Direction::Up}, {135, Direction::Left},       {180, Direction::Left},   {-135, Direction::Left},
        {-179, Direction::Left},   {-134.999f, Direction::Down}, {-90, Direction::Down},   {-45.001f, Direction::Down},
        {-45, Direction::Right},
    };
    for (const Case& c : cases) {
        level->getMotion().setPlayerDirection(c.angle);
        EXPECT_EQ(level->getMotion().getPlayerDirection(), c.expected) << c.angle;
    }
    // Out of range the last way is kept.
    for (float outside : {-180.0f, 180.5f, -200.0f, std::nanf("")}) {
        // Up is set first so that a kept direction can be told from a new one. The accepted range
        // leaves out -180 but takes 180: -180 keeps Up, where 180 would turn the player left.
        level->getMotion().setPlayerDirection(90);
        level->getMotion().setPlayerDirection(outside);
        EXPECT_EQ(level->getMotion().getPlayerDirection(), Direction::Up) << outside;
    }
}

TEST_F(Walking, AWobbleOfLessThanADegreeIsNoNewCommandUnlessATouchHasJustBegun) {
    build();
    level->receiveJoystickCommand(44.5f, true);
    EXPECT_EQ(level->getMotion().getPlayerDirection(), Direction::Right);
    // Stops the player so that its running status shows whether the next command was taken.
    level->pausePlayerMove();

    // The two angles lie on either side of the 45 degree boundary, so taking the command would
    // turn the player up. The stored angle stays at 44.5: a new angle is measured from the last
    // accepted one, not from the last one received.
    level->receiveJoystickCommand(45.4f, false);
    EXPECT_EQ(level->getMotion().getPlayerDirection(), Direction::Right) << "0.9 degrees is the same command";
    EXPECT_FLOAT_EQ(level->getMotion().getLastJoystickAngle(), 44.5f);
    EXPECT_FALSE(player->getPlayerRunningStatus()) << "an ignored command does not start the player";

    level->receiveJoystickCommand(45.4f, true);
    EXPECT_EQ(level->getMotion().getPlayerDirection(), Direction::Up) << "a new touch always counts";
    EXPECT_TRUE(player->getPlayerRunningStatus());

    // Measured from 45.4, the last accepted angle: 45.4 - 44.3 = 1.1 degrees, enough even without
    // a new touch.
    level->receiveJoystickCommand(44.3f, false);
    EXPECT_EQ(level->getMotion().getPlayerDirection(), Direction::Right) << "1.1 degrees is a new command";
    EXPECT_FLOAT_EQ(level->getMotion().getLastJoystickAngle(), 44.3f);
}

TEST_F(Walking, TheSpeedStepSetsHowFarThePlayerWalksEachFrame) {
    build();
    struct Case {
        int step;
        float unitsPerSecond;
    };
    // In these cases step n walks 110 + 10n units a second: step 1 gives 120, step 5 gives 160.
    for (const Case& c : {Case{1, 120}, Case{2, 130}, Case{3, 140}, Case{5, 160}}) {
        player->setBomberPlayerSpeedByStep(c.step);
        walkFrom(Vec2(60, 220), 0);
        step();
        EXPECT_NEAR(player->getPositionX(), 60 + c.unitsPerSecond * kFrame, 1e-4) << "step " << c.step;
        // With the frame before, this makes 30 frames or half a second: at step 5 the player goes
        // from 60 to 140.
        step(29);
        EXPECT_NEAR(player->getPositionX(), 60 + c.unitsPerSecond * 0.5f, 1e-3) << "step " << c.step;
        EXPECT_FLOAT_EQ(player->getPositionY(), 220);
    }
    player->setBomberPlayerSpeedByStep(1);
    walkFrom(Vec2(60, 220), 0);
    step();
    EXPECT_FLOAT_EQ(player->getPositionX(), 62) << "two units a frame at step 1";
}

TEST_F(Walking, NoSpeedCarriesThePlayerThroughAWallOrOffTheBoard) {
    build();
    // A save file may hold any speed; one step of it would cross many cells.
    player->setBomberPlayerSpeedByStep(100000);
    walkFrom(Vec2(60, 220), 0);
    step();
    // Half a 40-unit tile is 20, so the first frame ends at 60 + 20 = 80 whatever the speed.
    EXPECT_FLOAT_EQ(player->getPositionX(), 80) << "half a tile at most in one frame";
    step(30);
    // Column 7 is the last one of floor, and its middle is 7 * 40 + 20 = 300.
    EXPECT_FLOAT_EQ(player->getPositionX(), 300) << "stopped before the wall";
    // Laying a bomb shows that the player still stands on a cell of the board.
    level->putBombCommand();
    EXPECT_EQ(level->getBlasts().getActiveBombs().size(), 1u);
}

TEST_F(Walking, EachWayStopsInTheMiddleOfTheLastCellBeforeTheWall) {
    build();
    struct Case {
        float angle;
        Vec2 stop;
        Direction facing;
    };
    const Case cases[] = {
        {0, Vec2(300, 220), Direction::Right},
        {90, Vec2(180, 380), Direction::Up},
        {180, Vec2(60, 220), Direction::Left},
        {-90, Vec2(180, 60), Direction::Down},
    };
    for (const Case& c : cases) {
        // One unit off the middle of cell (4, 5) on both axes, to tell the axis that is snapped
        // from the one left alone.
        walkFrom(Vec2(181, 221), c.angle);
        // 150 frames allow 300 units, more than the longest way here, 159 units up, so the player
        // has long been blocked when it is checked.
        step(150);
        // The blocked axis is snapped; the other keeps its unit off the middle.
        const Vec2 expected =
            c.facing == Direction::Right || c.facing == Direction::Left ? Vec2(c.stop.x, 221) : Vec2(181, c.stop.y);
        EXPECT_FLOAT_EQ(player->getPositionX(), expected.x) << c.angle;
        EXPECT_FLOAT_EQ(player->getPositionY(), expected.y) << c.angle;
        EXPECT_EQ(player->getActualDirection(), c.facing) << "walking on the spot";
        EXPECT_TRUE(player->getPlayerRunningStatus());
    }
}

TEST_F(Walking, CratesAndFencesStopThePlayerAsWallsDo) {
    build();
    // Column 1 ends at the fence and column 7 at the crate, both in row 9, so the player stops in
    // the middle of row 8, at 340.
    for (float x : {60.0f, 300.0f}) {
        walkFrom(Vec2(x, 60), 90);
        step(150);
        EXPECT_FLOAT_EQ(player->getPositionY(), 340) << x;
    }
}

TEST_F(Walking, APlayerFourUnitsOffASingleBlockSlidesRoundItOntoTheNextLine) {
    build(kBlockRoom);
    // The block is at (5, 3), centre (220, 140); the player comes from the
    // left in cell (4, 3), 4 units above the block's middle.
    walkFrom(Vec2(180, 144), 0);
    // The way right is blocked, so the frame's two units go upwards instead. From 144 to the
    // middle of row 4 at 180 are 36 units, which takes 18 frames; the 19th walks right again.
    step();
    EXPECT_FLOAT_EQ(player->getPositionX(), 180);
    EXPECT_FLOAT_EQ(player->getPositionY(), 146);
    EXPECT_EQ(player->getActualDirection(), Direction::Up);
    step(16);
    EXPECT_FLOAT_EQ(player->getPositionY(), 178);
    step();
    EXPECT_FLOAT_EQ(player->getPositionY(), 180) << "within a unit of the line it is put on it";
    step();
    EXPECT_FLOAT_EQ(player->getPositionX(), 182) << "then it walks on to the right";
    EXPECT_FLOAT_EQ(player->getPositionY(), 180);
    EXPECT_EQ(player->getActualDirection(), Direction::Right);
}

TEST_F(Walking, CornerSlidesGoToEitherSideOfEitherAxis) {
    build(kBlockRoom);
    struct Case {
        Vec2 start;
        float angle;
        Direction slide;
        Vec2 end;
    };
    // The same four units off the block's middle as before, now to the other side or along the
    // other axis. The slide goes to the side the player already leans to.
    const Case cases[] = {
        {Vec2(180, 136), 0, Direction::Down, Vec2(180, 100)},  // right, below the line
        {Vec2(260, 144), 180, Direction::Up, Vec2(260, 180)},  // left, above
        {Vec2(224, 100), 90, Direction::Right, Vec2(260, 100)},  // up, right of the line
        {Vec2(216, 180), -90, Direction::Left, Vec2(180, 180)},  // down, left of it
    };
    for (const Case& c : cases) {
        walkFrom(c.start, c.angle);
        step();
        EXPECT_EQ(player->getActualDirection(), c.slide) << c.start.x << "," << c.start.y;
        // With the frame before, this makes the 18 frames a 36-unit slide takes. One more would
        // move the player on past the block and off the expected end.
        step(17);
        EXPECT_FLOAT_EQ(player->getPositionX(), c.end.x) << c.start.x << "," << c.start.y;
        EXPECT_FLOAT_EQ(player->getPositionY(), c.end.y) << c.start.x << "," << c.start.y;
    }
}

TEST_F(Walking, APlayerOnlyTwoOrThreeUnitsOffStopsAndWalksOnTheSpot) {
    build(kBlockRoom);
    // Offsets of 2, 3 and -3 units from the block's middle at 140. None of them slides, while the
    // 4 units of the tests above do.
    for (float y : {142.0f, 143.0f, 137.0f}) {
        // Starting at 183, past the middle of cell 4, shows that the blocked axis is snapped even
        // if that means going back.
        walkFrom(Vec2(183, y), 0);
        step(10);
        EXPECT_FLOAT_EQ(player->getPositionX(), 180) << "pulled back to the middle of its cell";
        EXPECT_FLOAT_EQ(player->getPositionY(), y);
        EXPECT_EQ(player->getActualDirection(), Direction::Right);
    }
}

TEST_F(Walking, NoSlideWhenTwoTilesOrATileAndABombBlock) {
    build(kTwoBlockRoom);
    // The start from which one block is slid round. Here (5, 4), beside the way out, is a wall
    // too, so the player stays.
    walkFrom(Vec2(180, 144), 0);
    step(5);
    EXPECT_FLOAT_EQ(player->getPositionY(), 144) << "two tiles";
    EXPECT_EQ(player->getActualDirection(), Direction::Right);

    // Below the blocks: the tile at (5, 3) meets the player's square at 164,
    // and a bomb lies ahead in (5, 4).
    leaveLevel();
    build(kBlockRoom);
    // At 164 the player is in row 4, so the bomb is straight ahead, while the block in row 3 is
    // the one it touches with its lower edge.
    layBombAt(5, 4);
    walkFrom(Vec2(180, 164), 0);
    step(5);
    EXPECT_FLOAT_EQ(player->getPositionY(), 164) << "a tile and a bomb";
    EXPECT_FLOAT_EQ(player->getPositionX(), 180);
    EXPECT_EQ(player->getActualDirection(), Direction::Right);
}

TEST_F(Walking, ABombAloneIsSlidRoundButABombBesideTheBlockStopsTheSlide) {
    build();
    // In the open room the bomb takes the block's place, and the same start gives the same first
    // frame: 144 to 146, upwards.
    layBombAt(5, 3);
    walkFrom(Vec2(180, 144), 0);
    step();
    EXPECT_EQ(player->getActualDirection(), Direction::Up);
    EXPECT_FLOAT_EQ(player->getPositionY(), 146);

    leaveLevel();
    build(kBlockRoom);
    // Now the block is ahead and the bomb lies in the cell beside it, the one the slide would lead
    // past.
    layBombAt(5, 4);
    walkFrom(Vec2(180, 144), 0);
    step(3);
    EXPECT_FLOAT_EQ(player->getPositionY(), 144) << "only the neighbour's bomb mark is looked at";
    EXPECT_EQ(player->getActualDirection(), Direction::Right);
}

TEST_F(Walking, ThePlayerWalksOffItsOwnBombAndIsStoppedByItOnTheWayBack) {
    build();
    // This is the player's own cell, whose middle is (180, 220).
    layBombAt(4, 5);
    walkFrom(Vec2(180, 220), 0);
    // 20 frames of two units are exactly one cell, from 180 to 220.
    step(20);
    EXPECT_FLOAT_EQ(player->getPositionX(), 220) << "the bomb under the player is never tested";
    level->receiveJoystickCommand(180, true);
    step(20);
    EXPECT_FLOAT_EQ(player->getPositionX(), 220) << "back in the middle of the next cell";
}

TEST_F(Walking, AKickingPlayerSetsTheBombAheadSlidingAndStandsInTheMiddleOfItsCell) {
    // Both passes play the same moves in a new level and differ only in setCanKickBomb(), so the
    // kick alone decides whether the bomb runs.
    for (bool kicks : {false, true}) {
        build();
        player->setPosition(180, 220);
        level->putBombCommand();
        ASSERT_EQ(level->getBlasts().getActiveBombs().size(), 1u);
        Bomb* bomb = level->getBlasts().getActiveBombs().front();
        // The player steps one cell to the left, to 140, so that the bomb it laid at 180 is next
        // to it when it turns back.
        level->receiveJoystickCommand(180, true);
        step(20);
        ASSERT_FLOAT_EQ(player->getPositionX(), 140);
        player->setCanKickBomb(kicks);
        level->receiveJoystickCommand(0, true);
        step();
        EXPECT_FLOAT_EQ(player->getPositionX(), 140) << "stopped by the bomb ahead";
        EXPECT_EQ(bomb->getRunStatus(), kicks);
        if (kicks) {
            EXPECT_EQ(bomb->getBombDirection(), Direction::Right);
        }
        leaveLevel();
    }
}

TEST_F(Walking, AStoppedHitOrDeadPlayerDoesNotMove) {
    build();
    walkFrom(Vec2(180, 220), 0);
    level->pausePlayerMove();
    step(5);
    EXPECT_FLOAT_EQ(player->getPositionX(), 180) << "stopped";

    level->receiveJoystickCommand(0, true);
    player->setPlayerTemporaryDeathStatus(true);
    step(5);
    EXPECT_FLOAT_EQ(player->getPositionX(), 180) << "just hit";
    // No new command is sent: the hit only held the player back, and once it is cleared the old
    // command moves it on, 5 frames of 2 units from 180 to 190.
    player->setPlayerTemporaryDeathStatus(false);
    step(5);
    EXPECT_FLOAT_EQ(player->getPositionX(), 190);

    player->playerDying();
    // The running status is set again by hand, so it is the death and not a stopped walk that
    // keeps the player in place.
    player->setPlayerRunningStatus(true);
    step(5);
    EXPECT_FLOAT_EQ(player->getPositionX(), 190) << "dead";
}

TEST_F(Walking, TheControlMethodPutsThePadOnAndOffTheScreenAndIsStored) {
    build();
    FourDirButton* pad = level->getFourDirButton();
    Joystick* joystick = level->getJoystick();
    ASSERT_NE(pad, nullptr);
    ASSERT_NE(joystick, nullptr);
    // Nothing stored: the pad.
    EXPECT_TRUE(pad->isVisible());
    EXPECT_TRUE(pad->isEnabled());
    EXPECT_EQ(pad->getPosition(), Vec2(105, 110));
    EXPECT_FALSE(joystick->isVisible());
    EXPECT_FALSE(joystick->isEnabled());

    // Method 1 is the joystick and 0 the pad. The pad is not only hidden and disabled but also
    // moved far off the screen, and has to be put back at (105, 110) on return.
    level->setControlMethod(1);
    EXPECT_FALSE(pad->isVisible());
    EXPECT_FALSE(pad->isEnabled());
    EXPECT_EQ(pad->getPosition(), Vec2(-2000, -2000));
    EXPECT_TRUE(joystick->isVisible());
    EXPECT_TRUE(joystick->isEnabled());
    EXPECT_EQ(engine::KeyValueStore::getInstance().getIntegerForKey("control_method"), 1);

    // The value is stored as it is, but the controls stay as the last known method left them.
    level->setControlMethod(7);
    EXPECT_EQ(engine::KeyValueStore::getInstance().getIntegerForKey("control_method"), 7);
    EXPECT_TRUE(joystick->isVisible()) << "an unknown method is only stored";
    EXPECT_FALSE(pad->isVisible());

    level->setControlMethod(0);
    EXPECT_TRUE(pad->isVisible());
    EXPECT_TRUE(pad->isEnabled());
    EXPECT_EQ(pad->getPosition(), Vec2(105, 110));
    EXPECT_FALSE(joystick->isVisible());
    EXPECT_FALSE(joystick->isEnabled());
}

TEST_F(Walking, AStoredJoystickChoiceIsShownWhenTheLevelIsBuilt) {
    // Has to be stored before build(), because the level picks its control while it is being
    // built.
    engine::KeyValueStore::getInstance().setIntegerForKey("control_method", 1);
    build();
    EXPECT_TRUE(level->getJoystick()->isVisible());
    EXPECT_FALSE(level->getFourDirButton()->isVisible());
    EXPECT_EQ(level->getJoystick()->getLocalZOrder(), 99);
}

}  // namespace
}  // namespace gametest
