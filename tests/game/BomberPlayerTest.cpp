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

    bool shows(const std::string& frame) const {
        return player->getSpriteFrame() == engine::SpriteFrameCache::getInstance().getSpriteFrameByName(frame);
    }

    GameScene* level = nullptr;
    BomberPlayer* player = nullptr;
};

TEST_F(Player, IsBuiltNinetySixUnitsWideStandingOnItsFeet) {
    EXPECT_TRUE(shows("Player_Down_1.png"));
    EXPECT_EQ(player->getAnchorPoint(), Vec2(0.5f, 0.16f));
    EXPECT_NEAR(player->getContentSize().width * player->getScale(), 96, 1e-3);
    EXPECT_EQ(player->getActualDirection(), DIR_NONE);
    EXPECT_FLOAT_EQ(player->getBomberPlayerSpeed(), 120);
    EXPECT_FALSE(player->getRemainLiveIndicator()->isVisible());
    EXPECT_FALSE(player->getShieldSprite()->isVisible());
}

TEST_F(Player, TheSpeedStepAddsTenUnitsASecondPerStepAndSmallStepsChangeNothing) {
    struct Case {
        int step;
        float speed;
    };
    player->setBomberPlayerSpeedByStep(2);
    for (const Case& c : {Case{0, 130}, Case{-3, 130}, Case{1, 120}, Case{4, 150}, Case{5, 160}}) {
        player->setBomberPlayerSpeedByStep(c.step);
        EXPECT_FLOAT_EQ(player->getBomberPlayerSpeed(), c.speed) << c.step;
    }
}

TEST_F(Player, WalkingOnTheSameWayOnlyResumesTheAnimation) {
    player->runBomberPlayer(DIR_RIGHT);
    EXPECT_TRUE(player->isFlippedX()) << "right is the left walk mirrored";
    EXPECT_EQ(player->getNumberOfRunningActions(), 1u);
    step(7);
    player->pauseBomberPlayer();
    EXPECT_FALSE(player->getPlayerRunningStatus());
    EXPECT_EQ(player->getActualDirection(), DIR_RIGHT) << "a stop keeps the way";

    player->runBomberPlayer(DIR_RIGHT);
    EXPECT_TRUE(player->getPlayerRunningStatus());
    EXPECT_FALSE(player->isPaused());
    step();
    EXPECT_FALSE(shows("Player_Left_1.png")) << "the walk was not restarted";
    EXPECT_TRUE(shows("Player_Left_3.png"));
}

TEST_F(Player, TurningRestartsTheWalkEvenAfterAStop) {
    player->runBomberPlayer(DIR_RIGHT);
    step(7);
    player->pauseBomberPlayer();
    player->runBomberPlayer(DIR_LEFT);
    EXPECT_FALSE(player->isFlippedX());
    EXPECT_EQ(player->getActualDirection(), DIR_LEFT);
    step();
    EXPECT_TRUE(shows("Player_Left_1.png")) << "a new walk from its first picture, not frozen";
    step(3);
    EXPECT_TRUE(shows("Player_Left_2.png"));

    for (const auto& [direction, picture] : {std::pair{DIR_UP, "Player_Up_1.png"}, std::pair{DIR_DOWN, "Player_Down_1.png"}}) {
        player->runBomberPlayer(direction);
        step();
        EXPECT_TRUE(shows(picture)) << picture;
        EXPECT_FALSE(player->isFlippedX());
    }
    player->runBomberPlayer(DIR_NONE);
    EXPECT_EQ(player->getActualDirection(), DIR_DOWN) << "no way is no walk";
}

TEST_F(Player, ADeadPlayerShowsTheGraveAndWalksNoMoreUntilItRecovers) {
    player->runBomberPlayer(DIR_RIGHT);
    player->getRemainLiveIndicator()->setVisible(true);
    player->playerDying();
    EXPECT_TRUE(player->getPlayerDeadStatus());
    EXPECT_FALSE(player->getPlayerRunningStatus());
    EXPECT_TRUE(shows("player_rip.png"));
    EXPECT_FALSE(player->isFlippedX());
    EXPECT_FALSE(player->getRemainLiveIndicator()->isVisible());
    EXPECT_EQ(player->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(backend->getAudio().getCallsNamed("stopAllEffects").size(), 1u);

    player->runBomberPlayer(DIR_UP);
    EXPECT_EQ(player->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(shows("player_rip.png"));
    player->pauseBomberPlayer();
    EXPECT_FALSE(player->isPaused()) << "a dead player is not paused";

    player->setPlayerTemporaryDeathStatus(true);
    player->playerRecover();
    EXPECT_FALSE(player->getPlayerDeadStatus());
    EXPECT_FALSE(player->getPlayerTemporaryDeathStatus());
    EXPECT_EQ(player->getActualDirection(), DIR_NONE);
    EXPECT_TRUE(shows("Player_Down_1.png"));
    player->runBomberPlayer(DIR_UP);
    EXPECT_EQ(player->getActualDirection(), DIR_UP);
    EXPECT_EQ(player->getNumberOfRunningActions(), 1u);
}

TEST_F(Player, TheMovementRectangleIsTheTileSquareNarrowedAcrossTheWayOfTravel) {
    player->setPosition(100, 60);
    struct Case {
        moveDirection direction;
        Rect expected;
    };
    const Case cases[] = {
        {DIR_RIGHT, Rect(80, 41, 40, 38)}, {DIR_LEFT, Rect(80, 41, 40, 38)}, {DIR_UP, Rect(81, 40, 38, 40)},
        {DIR_DOWN, Rect(81, 40, 38, 40)},  {DIR_NONE, Rect(0, 0, 0, 0)},
    };
    for (const Case& c : cases) EXPECT_EQ(player->getBomberPlayerRect(c.direction), c.expected) << c.direction;

    const Rect small = player->getSmallBomberPlayerRect();
    EXPECT_NEAR(small.getMinX(), 93.333f, 1e-3);
    EXPECT_NEAR(small.getMaxX(), 106.667f, 1e-3);
    EXPECT_NEAR(small.getMinY(), 53.333f, 1e-3);
    EXPECT_NEAR(small.getMaxY(), 66.667f, 1e-3);
}

TEST_F(Player, OnlyTilesThatAreNotEmptyCollideAndNothingDoesWithoutAWay) {
    const TileGrid& grid = level->getState().tileGrid;
    const Environment* wall = grid[0][1];
    const Environment* floor = grid[2][1];
    // In the middle of (1, 1): touching the wall on its left, the floor on its right.
    player->setPosition(60, 60);
    for (moveDirection direction : {DIR_RIGHT, DIR_UP, DIR_LEFT, DIR_DOWN, DIR_NONE}) {
        EXPECT_FALSE(player->isCollideWithTile(floor, direction)) << direction;
    }
    EXPECT_TRUE(player->isCollideWithTile(wall, DIR_LEFT));
    EXPECT_TRUE(player->isCollideWithTile(wall, DIR_RIGHT)) << "the test is of squares, not of the way";
    EXPECT_FALSE(player->isCollideWithTile(wall, DIR_NONE));
    // A corridor one tile wide: the narrowed square clears the walls beside it.
    EXPECT_FALSE(player->isCollideWithTile(grid[1][0], DIR_RIGHT));
    EXPECT_TRUE(player->isCollideWithTile(grid[1][0], DIR_DOWN));
}

}  // namespace
}  // namespace gametest
