/*
 * Drives the player of a built level through walking, stopping, turning, dying and recovering, and
 * checks its speed, its rectangles and its collisions with tiles. Walk tests call runBomberPlayer
 * and pauseBomberPlayer, run some frames and read the picture shown, which tells a resumed walk
 * from a restarted one. The rectangle and collision tests set the position directly and run no
 * frames. Tiles are 40 units, and the player's position is taken as the centre of its tile square.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/SpriteFrameCache.h"
#include "src/board/Environment.h"
#include "src/player/BomberPlayer.h"
#include "tests/game/LevelTestBed.h"

namespace gametest {
namespace {

using engine::Rect;
using engine::Vec2;

class Player : public LevelTestBed {
protected:
    void SetUp() override {
        LevelTestBed::SetUp();
        LevelFixture fixture = levelFromDrawing(kOpenRoom);
        fixture.values.randomTileCount = 3;
        level = buildFixture(fixture);
        ASSERT_NE(level, nullptr);
        player = level->getState().bomberPlayer;
    }

    // Compares frame pointers, so the player must hold the cache's own frame for that name.
    bool shows(const std::string& frame) const {
        return player->getSpriteFrame() == engine::SpriteFrameCache::getInstance().getSpriteFrameByName(frame);
    }

    GameScene* level = nullptr;
    BomberPlayer* player = nullptr;
};

TEST_F(Player, IsBuiltNinetySixUnitsWideStandingOnItsFeet) {
    EXPECT_TRUE(shows("Player_Down_1.png"));
    // The anchor lies 0.16 of the way up the picture, so the node's position is near the feet and
    // most of the picture stands above it.
    EXPECT_EQ(player->getAnchorPoint(), Vec2(0.5f, 0.16f));
    EXPECT_NEAR(player->getContentSize().width * player->getScale(), 96, 1e-3);
    EXPECT_EQ(player->getActualDirection(), Direction::None);
    EXPECT_FLOAT_EQ(player->getBomberPlayerSpeed(), 120);
    EXPECT_FALSE(player->getRemainLiveIndicator()->isVisible());
    EXPECT_FALSE(player->getShieldSprite()->isVisible());
}

TEST_F(Player, TheSpeedStepAddsTenUnitsASecondPerStepAndSmallStepsChangeNothing) {
    struct Case {
        int step;
        float speed;
    };
    // Starting from 130, not the built speed of 120, shows that steps 0 and -3 leave the speed
    // alone and do not reset it. The accepted steps give 110 + 10 * step: step 4 makes 150.
    player->setBomberPlayerSpeedByStep(2);
    for (const Case& c : {Case{0, 130}, Case{-3, 130}, Case{1, 120}, Case{4, 150}, Case{5, 160}}) {
        player->setBomberPlayerSpeedByStep(c.step);
        EXPECT_FLOAT_EQ(player->getBomberPlayerSpeed(), c.speed) << c.step;
    }
}

TEST_F(Player, WalkingOnTheSameWayOnlyResumesTheAnimation) {
    player->runBomberPlayer(Direction::Right);
    EXPECT_TRUE(player->isFlippedX()) << "right is the left walk mirrored";
    EXPECT_EQ(player->getNumberOfRunningActions(), 1u);
    // Seven frames before the stop and one after it reach the third picture. A restarted walk
    // would show the first one after a single frame, as the next test checks.
    step(7);
    player->pauseBomberPlayer();
    EXPECT_FALSE(player->getPlayerRunningStatus());
    EXPECT_EQ(player->getActualDirection(), Direction::Right) << "a stop keeps the way";

    player->runBomberPlayer(Direction::Right);
    EXPECT_TRUE(player->getPlayerRunningStatus());
    EXPECT_FALSE(player->isPaused());
    step();
    EXPECT_FALSE(shows("Player_Left_1.png")) << "the walk was not restarted";
    EXPECT_TRUE(shows("Player_Left_3.png"));
}

TEST_F(Player, TurningRestartsTheWalkEvenAfterAStop) {
    player->runBomberPlayer(Direction::Right);
    step(7);
    player->pauseBomberPlayer();
    player->runBomberPlayer(Direction::Left);
    EXPECT_FALSE(player->isFlippedX());
    EXPECT_EQ(player->getActualDirection(), Direction::Left);
    step();
    EXPECT_TRUE(shows("Player_Left_1.png")) << "a new walk from its first picture, not frozen";
    // The picture has to change as well: a walk begun on a node still paused from the stop would
    // stay on the first one.
    step(3);
    EXPECT_TRUE(shows("Player_Left_2.png"));

    // Down comes last, so the check after the loop can tell that Direction::None leaves the way as
    // it was.
    for (const auto& [direction, picture] :
         {std::pair{Direction::Up, "Player_Up_1.png"}, std::pair{Direction::Down, "Player_Down_1.png"}}) {
        player->runBomberPlayer(direction);
        step();
        EXPECT_TRUE(shows(picture)) << picture;
        EXPECT_FALSE(player->isFlippedX());
    }
    player->runBomberPlayer(Direction::None);
    EXPECT_EQ(player->getActualDirection(), Direction::Down) << "no way is no walk";
}

TEST_F(Player, ADeadPlayerShowsTheGraveAndWalksNoMoreUntilItRecovers) {
    player->runBomberPlayer(Direction::Right);
    // The indicator is hidden when the player is built, so it is shown first to let the test see
    // dying hide it. The walk to the right does the same for the mirroring and the running action.
    player->getRemainLiveIndicator()->setVisible(true);
    player->playerDying();
    EXPECT_TRUE(player->getPlayerDeadStatus());
    EXPECT_FALSE(player->getPlayerRunningStatus());
    EXPECT_TRUE(shows("player_rip.png"));
    EXPECT_FALSE(player->isFlippedX());
    EXPECT_FALSE(player->getRemainLiveIndicator()->isVisible());
    EXPECT_EQ(player->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(backend->getAudio().getCallsNamed("stopAllEffects").size(), 1u);

    // Walking is refused while the player is dead: no action starts and the grave stays.
    player->runBomberPlayer(Direction::Up);
    EXPECT_EQ(player->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(shows("player_rip.png"));
    player->pauseBomberPlayer();
    EXPECT_FALSE(player->isPaused()) << "a dead player is not paused";

    // Set by hand so that the recovery has this flag to clear along with the dead one.
    player->setPlayerTemporaryDeathStatus(true);
    player->playerRecover();
    EXPECT_FALSE(player->getPlayerDeadStatus());
    EXPECT_FALSE(player->getPlayerTemporaryDeathStatus());
    EXPECT_EQ(player->getActualDirection(), Direction::None);
    EXPECT_TRUE(shows("Player_Down_1.png"));
    player->runBomberPlayer(Direction::Up);
    EXPECT_EQ(player->getActualDirection(), Direction::Up);
    EXPECT_EQ(player->getNumberOfRunningActions(), 1u);
}

TEST_F(Player, TheMovementRectangleIsTheTileSquareNarrowedAcrossTheWayOfTravel) {
    player->setPosition(100, 60);
    struct Case {
        Direction direction;
        Rect expected;
    };
    // The square around (100, 60) is 40 by 40 and loses one unit on either side across the way of
    // travel: going right, y runs from 41 to 79 and x keeps its full 80 to 120. Without a way the
    // rectangle is empty.
    const Case cases[] = {
        {Direction::Right, Rect(80, 41, 40, 38)}, {Direction::Left, Rect(80, 41, 40, 38)},
        {Direction::Up, Rect(81, 40, 38, 40)},    {Direction::Down, Rect(81, 40, 38, 40)},
        {Direction::None, Rect(0, 0, 0, 0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(player->getBomberPlayerRect(c.direction), c.expected) << static_cast<int>(c.direction);

    // The small rectangle has the same centre and a third of the tile's size, so it reaches 6.667
    // to each side.
    const Rect small = player->getSmallBomberPlayerRect();
    EXPECT_NEAR(small.getMinX(), 93.333f, 1e-3);
    EXPECT_NEAR(small.getMaxX(), 106.667f, 1e-3);
    EXPECT_NEAR(small.getMinY(), 53.333f, 1e-3);
    EXPECT_NEAR(small.getMaxY(), 66.667f, 1e-3);
}

TEST_F(Player, OnlyTilesThatAreNotEmptyCollideAndNothingDoesWithoutAWay) {
    // The grid is indexed by column, then row, so grid[0][1] is the tile to the left of (1, 1).
    const TileGrid& grid = level->getState().tileGrid;
    const Environment* wall = grid[0][1];
    const Environment* floor = grid[2][1];
    // In the middle of (1, 1): touching the wall on its left, the floor on its right.
    player->setPosition(60, 60);
    for (Direction direction : {Direction::Right, Direction::Up, Direction::Left, Direction::Down, Direction::None}) {
        EXPECT_FALSE(player->isCollideWithTile(floor, direction)) << static_cast<int>(direction);
    }
    // Touching edges count as a collision: the square begins at x 40, where the wall ends.
    EXPECT_TRUE(player->isCollideWithTile(wall, Direction::Left));
    EXPECT_TRUE(player->isCollideWithTile(wall, Direction::Right)) << "the test is of squares, not of the way";
    EXPECT_FALSE(player->isCollideWithTile(wall, Direction::None));
    // A corridor one tile wide: the narrowed square clears the walls beside it.
    EXPECT_FALSE(player->isCollideWithTile(grid[1][0], Direction::Right));
    // Going down, the square keeps its full height and starts at y 40, the top edge of the wall
    // below. Going right it starts at 41 and clears that wall.
    EXPECT_TRUE(player->isCollideWithTile(grid[1][0], Direction::Down));
}

}  // namespace
}  // namespace gametest
