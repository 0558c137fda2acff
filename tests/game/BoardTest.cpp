/*
 * Checks the board in layers: the pure arithmetic between points, cells and draw orders first,
 * then the pools of bombs and bullets, then single tiles. The grid tests need no level, while
 * those on the Board fixture build a small room or put a crate on a running scene. Time passes
 * through step, at 60 steps to the second, so tests of the break animation count steps to find the
 * exact moment a cell becomes free. Expected positions follow from cells 40 units wide and high,
 * which ties the later tests to the grid tests at the top.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/assets/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "src/board/BoardGrid.h"
#include "src/board/DrawOrder.h"
#include "src/board/Environment.h"
#include "src/board/GameUtility.h"
#include "src/board/SpareBreaks.h"
#include "src/bombs/Bomb.h"
#include "src/bombs/BombPool.h"
#include "src/bombs/ExplosionPool.h"
#include "src/enemies/BulletPools.h"
#include "src/enemies/EnemyBaseBullet.h"
#include "tests/game/LevelTestBed.h"

namespace gametest {
namespace {

using engine::Rect;
using engine::Vec2;

// Holds what the tile and pool tests share: an open room, a crate on stage, and a supply of spare
// break animations that starts fresh with every test, as gtest builds a new fixture each time.
class Board : public LevelTestBed {
protected:
    GameScene* buildRoom() {
        LevelFixture fixture = levelFromDrawing(kOpenRoom);
        fixture.values.randomTileCount = 3;
        return buildFixture(fixture);
    }

    // A crate alone in a running scene, so that its actions run.
    Environment* crateOnStage() {
        // A type 16 tile is a breakable one. The scene has to be the running one, because the
        // break is an action that moves on with the steps.
        engine::Scene* scene = engine::Scene::create();
        Environment* crate = Environment::create(16, {3, 2});
        scene->addChild(crate);
        engine::Director::getInstance().runWithScene(scene);
        step();
        return crate;
    }

    SpareBreaks spares{&Environment::makeBreakAnimation};
};

TEST(BoardGrid, PointsAndCellsMeetOnTheFortyUnitGrid) {
    struct Case {
        Vec2 point;
        Cell cell;
    };
    // A coordinate is divided by 40 and cut towards zero: 1980 / 40 = 49.5 gives column 49. So
    // -39.9 still lands in cell 0, and -40 is the first to give -1.
    const Case cases[] = {
        {Vec2(0, 0), {0, 0}},          {Vec2(39.99f, 40), {0, 1}}, {Vec2(1980, 420), {49, 10}},
        {Vec2(-39.9f, -0.5f), {0, 0}},  // just left of and below the board: truncated towards it
        {Vec2(-40, -80), {-1, -2}},
    };
    for (const Case& c : cases) EXPECT_EQ(BoardGrid::cellOf(c.point), c.cell) << c.point.x << ", " << c.point.y;

    // The centre lies half a cell in from the lower left corner: 49 * 40 + 20 = 1980 and 10 * 40 +
    // 20 = 420.
    EXPECT_EQ(BoardGrid::centreOf(Cell{0, 0}), Vec2(20, 20));
    EXPECT_EQ(BoardGrid::centreOf(Cell{49, 10}), Vec2(1980, 420));
    // Across, the foot is the cell's centre, 3 * 40 + 20 = 140; upwards it is the lower edge, 2 *
    // 40 = 80, without the half cell.
    EXPECT_EQ(BoardGrid::tileFootOf({3, 2}), Vec2(140, 80)) << "a tile stands on the middle of its cell's bottom";
    for (const Cell cell : {Cell{0, 0}, Cell{49, 10}, Cell{7, 3}}) {
        EXPECT_EQ(BoardGrid::cellOf(BoardGrid::centreOf(cell)), cell);
        EXPECT_TRUE(BoardGrid::isOnBoard(cell));
    }
    // One step past each of the four edges: columns run from 0 to 49 and rows from 0 to 10.
    for (const Cell cell : {Cell{-1, 0}, Cell{0, -1}, Cell{50, 0}, Cell{0, 11}})
        EXPECT_FALSE(BoardGrid::isOnBoard(cell));
}

TEST(BoardGrid, NeighboursAndTheCellsAheadFollowTheDirection) {
    const Cell from{3, 2};
    struct Case {
        Direction way;
        Cell next;
        std::array<Cell, 3> ahead;  // smaller coordinates first
    };
    // The cells ahead are the neighbour and the two beside it, across the way of travel. Their
    // order depends on the coordinates and not on the direction, so Left lists row 1 first just as
    // Right does.
    const Case cases[] = {
        {Direction::Right, {4, 2}, {{{4, 1}, {4, 2}, {4, 3}}}},
        {Direction::Up, {3, 3}, {{{2, 3}, {3, 3}, {4, 3}}}},
        {Direction::Left, {2, 2}, {{{2, 1}, {2, 2}, {2, 3}}}},
        {Direction::Down, {3, 1}, {{{2, 1}, {3, 1}, {4, 1}}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(neighbour(from, c.way), c.next) << static_cast<int>(c.way);
        EXPECT_EQ(cellsAhead(from, c.way), c.ahead) << static_cast<int>(c.way);
    }
    EXPECT_EQ(neighbour(from, Direction::None), from) << "no way leads nowhere";
}

TEST(BoardGrid, ARowsDrawOrderFallsUpTheBoardAndStopsAtItsEdges) {
    // A row's order is 22 less twice its number, so lower rows are drawn over higher ones. Rows
    // off the board are first brought to the nearest edge.
    EXPECT_EQ(DrawOrder::ofBoardRow(0), 22);
    EXPECT_EQ(DrawOrder::ofBoardRow(10), 2);
    EXPECT_EQ(DrawOrder::ofBoardRow(-3), 22) << "below the board reads as the bottom row";
    EXPECT_EQ(DrawOrder::ofBoardRow(12), 2);
    EXPECT_EQ(DrawOrder::ofRowAt(-0.5f), 22) << "just below the board truncates into its bottom row";
    // 79.9 / 40 is cut to row 1, and 22 - 2 = 20.
    EXPECT_EQ(DrawOrder::ofRowAt(79.9f), 20);
}

TEST_F(Board, TheBombPoolsLieOnTheBoardLayer) {
    GameScene* level = buildRoom();
    // A level starts with ten bombs made ahead; the pool tests below count from this number.
    EXPECT_EQ(level->getBombs().getBombCount(), 10);
    ASSERT_NE(level->getBombs().getExplosionPool(), nullptr);
    EXPECT_EQ(level->getBombs().getExplosionPool()->getParent(), level->getState().boardLayer);
}

TEST_F(Board, ALaidBombMarksItsTileUntilTheMarkIsCleared) {
    GameScene* level = buildRoom();
    GameUtility* utility = level->getGameUtility();
    Bomb* bomb = level->getBombs().getBomb();
    ASSERT_FALSE(bomb->isVisible());
    // An unused bomb is parked far off the board as well as hidden.
    EXPECT_EQ(bomb->getPosition(), Vec2(-2000, -2000));

    level->getBombs().activateBombPosByIndex(bomb, {3, 2});
    EXPECT_TRUE(utility->isPosBombAlreadyUsedByIndex({3, 2}));
    // The same two numbers swapped: a mix-up of column and row would show here.
    EXPECT_FALSE(utility->isPosBombAlreadyUsedByIndex({2, 3}));
    EXPECT_TRUE(bomb->isVisible());
    // A bomb sits at the centre of its cell, 20 units above the foot on which a tile stands.
    EXPECT_EQ(bomb->getPosition(), Vec2(140, 100));
    EXPECT_EQ(bomb->getIndexPos(), (Cell{3, 2}));
    // The draw order of row 2: 22 - 2 * 2 = 18.
    EXPECT_EQ(bomb->getBombGlobalZOrder(), 18);
    EXPECT_FALSE(bomb->getAlreadyExploded());
    // The square reaches 20 units to each side of (140, 100), which is exactly the cell.
    EXPECT_EQ(bomb->getBombRect(), Rect(120, 80, 40, 40));

    // The mark belongs to the utility and not to the bomb: clearing it frees the cell while the
    // bomb is still visible.
    utility->setPosBombAlreadyUsedByIndex({3, 2}, false);
    EXPECT_FALSE(utility->isPosBombAlreadyUsedByIndex({3, 2}));
    EXPECT_FALSE(utility->isPosBombAlreadyUsedByIndex({-1, 2})) << "off the board nothing is marked";
    EXPECT_FALSE(utility->isPosBombAlreadyUsedByIndex({50, 11}));
}

TEST_F(Board, TheBombPoolReusesHiddenBombsAndGrowsOnlyWhenAllAreInUse) {
    GameScene* level = buildRoom();
    BombPool& bombs = level->getBombs();
    std::vector<Bomb*> laid;
    for (int i = 0; i < 12; ++i) {
        Bomb* bomb = bombs.getBomb();
        // Laying the bomb makes it visible, and so taken; without this the next getBomb would hand
        // out the same one. The twelve cells differ: seven in row 1, five in row 2.
        bombs.activateBombPosByIndex(bomb, {1 + i % 7, 1 + i / 7});
        laid.push_back(bomb);
    }
    EXPECT_EQ(bombs.getBombCount(), 12);
    // The eleventh bomb is the first that has to be made, and it joins the end of the pool at
    // index 10.
    EXPECT_EQ(laid[10], bombs.getBombPool()[10]);
    EXPECT_EQ(laid[11]->getParent(), level->getState().boardLayer);

    // Hiding a bomb is what gives it back; no other call is needed.
    laid[4]->setVisible(false);
    EXPECT_EQ(bombs.getBomb(), laid[4]) << "the first hidden bomb comes back";
    EXPECT_EQ(bombs.getBombCount(), 12);
}

TEST_F(Board, TheNextLevelStartsWithAFreshBoardAndPool) {
    GameScene* first = buildRoom();
    // Grows the pool to twelve and marks twelve cells, (1, 1) among them, so that leftovers of
    // either sort would be seen in the second room.
    for (int i = 0; i < 12; ++i) {
        first->getBombs().activateBombPosByIndex(first->getBombs().getBomb(), {1 + i % 7, 1 + i / 7});
    }
    leaveLevel();
    EXPECT_FALSE(session.isPlaying());

    GameScene* second = buildRoom();
    EXPECT_EQ(second->getBombs().getBombCount(), 10);
    EXPECT_FALSE(second->getGameUtility()->isPosBombAlreadyUsedByIndex({1, 1}));
}

TEST_F(Board, TwoBossesOfOneKindLeaveTenOfTheirBulletsInThePool) {
    LevelFixture fixture = levelFromDrawing(kOpenRoom);
    fixture.values.randomTileCount = 3;
    // The first number is the kind, the third how many are placed. Kind 20 answers to boss pool 1
    // and kind 24 to pool 5, and a boss brings five bullets: two of kind 20 make ten.
    fixture.values.slots[0] = {20, 2, 2, 0};
    fixture.values.slots[1] = {24, 2, 1, 0};
    GameScene* level = buildFixture(fixture);
    ASSERT_NE(level, nullptr);
    BulletPools& pools = level->getBullets();
    EXPECT_EQ(pools.getBossBulletCount(1), 10);
    EXPECT_EQ(pools.getBossBulletCount(5), 5);
    // No boss of kind 22 is placed, so its pool stays empty.
    EXPECT_EQ(pools.getBossBulletCount(3), 0);
    for (const EnemyBaseBullet* bullet : pools.getBossBulletPool(1)) EXPECT_FALSE(bullet->isVisible());
}

TEST_F(Board, ABulletPoolHandsOutItsFirstHiddenBulletAndGrowsOnlyWhenAllAreOut) {
    LevelFixture fixture = levelFromDrawing(kOpenRoom);
    fixture.values.randomTileCount = 3;
    fixture.values.slots[0] = {22, 2, 1, 0};
    GameScene* level = buildFixture(fixture);
    ASSERT_NE(level, nullptr);
    BulletPools& pools = level->getBullets();
    ASSERT_EQ(pools.getBossBulletCount(3), 5);
    std::vector<EnemyBaseBullet*> out;
    for (int i = 0; i < 6; ++i) {
        EnemyBaseBullet* bullet = pools.getBossBullet(3);
        ASSERT_NE(bullet, nullptr);
        EXPECT_FALSE(bullet->isVisible()) << i;
        // Being visible is what marks a bullet as out, so the caller has to show it before asking
        // for the next.
        bullet->setVisible(true);
        out.push_back(bullet);
    }
    // Five came with the boss; the sixth request found none hidden and added one at the end.
    EXPECT_EQ(pools.getBossBulletCount(3), 6);
    EXPECT_EQ(out[5], pools.getBossBulletPool(3)[5]);
    EXPECT_EQ(out[5]->getParent(), level->getState().boardLayer);
    EXPECT_EQ(out[5]->getBulletKind(), 3);
    EXPECT_EQ(out[5]->getBulletDirection(), Direction::None);
    EXPECT_EQ(pools.getBossBulletCount(2), 0) << "the other kinds keep their own pools";

    // With the second bullet hidden again the pool hands that one out and stays at six.
    out[1]->setVisible(false);
    EXPECT_EQ(pools.getBossBullet(3), out[1]);
    EXPECT_EQ(pools.getBossBulletCount(3), 6);
}

// What a tile is made of, type by type, when it is created.
struct TileKind {
    int type;
    // The expected frame is looked up by this name; for nullptr the tile must have no frame at
    // all.
    const char* frame;  // nullptr: no picture
    // Also says whether the tile has a break animation, since the test expects one for just these
    // types.
    bool explosive;
    int throughCode;
    // Whether a blast passes over the tile into the cells beyond it.
    bool explosionThrough;
    bool premultiplied;
};

// The rows take the first and last type of each group, where a wrong limit would show: 1 and 10,
// 11 and 15, 16 and 20, 22 and 26. Type 21 stands alone with flags of its own, and 27 and -1 lie
// outside the known types.
const TileKind kTileKinds[] = {
    {0, "empty.png", false, 0, true, false},          {1, "floor_1.png", false, 0, false, true},
    {10, "floor_10.png", false, 0, false, true},      {11, "tile_1.png", false, 0, false, false},
    {15, "tile_5.png", false, 0, false, false},       {16, "breaking_1.png", true, 1, false, false},
    {20, "breaking_5.png", true, 1, false, false},    {21, "addition_tile_1.png", false, 2, true, false},
    {22, "addition_tile_2.png", false, 0, false, false}, {26, "addition_tile_6.png", false, 0, false, false},
    {27, nullptr, false, 0, false, false},            {-1, nullptr, false, 0, false, false},
};

TEST_F(Board, EveryTileTypeGetsItsPictureAndFlags) {
    for (const TileKind& kind : kTileKinds) {
        // The tile has no parent here, so the RefPtr is what keeps it alive.
        engine::RefPtr<Environment> tile = Environment::create(kind.type, {3, 2});
        const engine::SpriteFrame* frame =
            kind.frame ? engine::SpriteFrameCache::getInstance().getSpriteFrameByName(kind.frame) : nullptr;
        EXPECT_EQ(tile->getSpriteFrame(), frame) << kind.type;
        EXPECT_EQ(tile->getEnvironmentType(), kind.type);
        EXPECT_EQ(tile->getExplosiveStatus(), kind.explosive) << kind.type;
        EXPECT_EQ(tile->getEnableThroughCode(), kind.throughCode) << kind.type;
        EXPECT_EQ(tile->getExplosionThroughEnableStatus(), kind.explosionThrough) << kind.type;
        EXPECT_EQ(tile->isBlendPremultiplied(), kind.premultiplied) << kind.type;
        EXPECT_EQ(tile->getTileExplosionAnimation() != nullptr, kind.explosive) << kind.type;
        EXPECT_EQ(tile->getPosition(), Vec2(140, 80));
        EXPECT_EQ(tile->getIndexInBoard(), (Cell{3, 2}));
    }
}

TEST_F(Board, ChangingATypeSwapsPictureAndFlagsAndBuildsTheBreakOnce) {
    engine::RefPtr<Environment> tile = Environment::create(ENV_EMPTY, {3, 2});
    // Anchor and scale are set before the type changes so that the end of the test can show that
    // they survive them.
    tile->setAnchorPoint(Vec2(0.5f, 0));
    tile->setEnvironmentSize(0.5f);

    tile->setEnvironmentType(17);
    EXPECT_TRUE(tile->getExplosiveStatus());
    EXPECT_EQ(tile->getEnableThroughCode(), Environment::THROUGH_BREAKING);
    EXPECT_FALSE(tile->getExplosionThroughEnableStatus());
    // The animation is kept with the tile: the change from 17 to 19 must find the same pointer and
    // not build another.
    engine::Animate* breaking = tile->getTileExplosionAnimation();
    ASSERT_NE(breaking, nullptr);
    tile->setEnvironmentType(19);
    EXPECT_EQ(tile->getTileExplosionAnimation(), breaking) << "built once";

    // Floor and unknown types change only the number.
    const engine::SpriteFrame* crate = tile->getSpriteFrame();
    // Type 5 is a floor and 40 is unknown. The tile goes on looking and acting like the crate it
    // was, breakable flag included.
    for (int type : {5, 40}) {
        tile->setEnvironmentType(type);
        EXPECT_EQ(tile->getEnvironmentType(), type);
        EXPECT_EQ(tile->getSpriteFrame(), crate);
        EXPECT_TRUE(tile->getExplosiveStatus());
    }

    tile->setEnvironmentType(21);
    EXPECT_TRUE(tile->getExplosionThroughEnableStatus()) << "blasts pass the low tile";
    EXPECT_EQ(tile->getEnableThroughCode(), Environment::THROUGH_ADDITION);
    EXPECT_EQ(tile->getPosition(), Vec2(140, 80));
    EXPECT_EQ(tile->getScaleX(), 0.5f);
}

TEST_F(Board, ATilesHitSquareIsItsCellWhateverTheHeightOfItsPicture) {
    engine::RefPtr<Environment> wall = Environment::create(11, {3, 2});
    wall->setAnchorPoint(Vec2(0.5f, 0));
    // Scales the picture so that its width becomes the cell's 40 units. The height scales along
    // with it and still comes out above 40.
    wall->setEnvironmentSize(40 / wall->getContentSize().width);
    ASSERT_GT(wall->getEnvironmentSize().height, 40) << "the wall picture reaches into the row above";
    // Taken from the scaled picture, the rectangle would reach into row 3 and stop things that are
    // a cell away.
    EXPECT_EQ(wall->getEnvRect(), Rect(120, 80, 40, 40));
}

TEST_F(Board, ABrokenTileStaysInTheWayUntilItsAnimationEnds) {
    Environment* crate = crateOnStage();

    crate->tileExplode(spares);
    // The break lasts 45 steps, 45 / 60 = 0.75 s. Stopping at 44 and then going one further pins
    // the end to a single step.
    step(44);
    EXPECT_EQ(crate->getEnvironmentType(), 16) << "0.73 s in, still breaking";
    EXPECT_TRUE(crate->getExplosiveStatus());
    step(1);
    EXPECT_EQ(crate->getEnvironmentType(), ENV_EMPTY) << "0.75 s: the cell is free";
    // All the flags change together with the type, so a freed cell can no longer be broken and
    // lets blasts through.
    EXPECT_FALSE(crate->getExplosiveStatus());
    EXPECT_TRUE(crate->getExplosionThroughEnableStatus());
    EXPECT_EQ(crate->getSpriteFrame(), engine::SpriteFrameCache::getInstance().getSpriteFrameByName("empty.png"));
}

TEST_F(Board, ASecondBlastOnABreakingTilePlaysTheBreakAgainButFreesTheCellOnTime) {
    Environment* crate = crateOnStage();
    spares.reserve(1);

    crate->tileExplode(spares);
    // Half a second into the first break, so the second one begins while the first still has 15
    // steps to go.
    step(30);
    crate->tileExplode(spares);
    step();
    EXPECT_EQ(crate->getSpriteFrame(), engine::SpriteFrameCache::getInstance().getSpriteFrameByName("title_exp_1.png"))
        << "the break starts over on screen";
    // 30 + 1 + 13 = 44 steps since the first blast, the last one at which the cell is still
    // blocked.
    step(13);
    EXPECT_EQ(crate->getEnvironmentType(), 16);
    step(1);
    EXPECT_EQ(crate->getEnvironmentType(), ENV_EMPTY) << "0.75 s after the first blast";
    EXPECT_TRUE(crate->getExplosionThroughEnableStatus());
    // The second break began at step 30 and ends at step 75, which is now. Its end must leave the
    // empty cell and its picture as they are.
    step(30);
    EXPECT_EQ(crate->getEnvironmentType(), ENV_EMPTY);
    EXPECT_EQ(crate->getSpriteFrame(), engine::SpriteFrameCache::getInstance().getSpriteFrameByName("empty.png"));
    EXPECT_EQ(spares.getMadeCount(), 1u) << "the spare reserved played it";
}

// Each blast beyond the first plays a break of its own from its start, as
// many at once as blasts came; a spare that has played is lent again.
TEST_F(Board, MoreBlastsThanSparesOnABreakingTileEachPlayTheBreakAndTheSparesAreLentAgain) {
    Environment* crate = crateOnStage();
    // One spare covers the second blast; the third finds it in use, so another has to be made.
    spares.reserve(1);
    const engine::SpriteFrame* firstFrame =
        engine::SpriteFrameCache::getInstance().getSpriteFrameByName("title_exp_1.png");

    crate->tileExplode(spares);
    step(10);
    crate->tileExplode(spares);
    step(10);
    crate->tileExplode(spares);
    step();
    EXPECT_EQ(crate->getSpriteFrame(), firstFrame) << "the third blast's break starts on screen";
    EXPECT_EQ(spares.getMadeCount(), 2u) << "one spare more than reserved";
    // The tile's own break and the two spares run side by side; a later blast does not stop an
    // earlier one.
    EXPECT_EQ(crate->getNumberOfRunningActions(), 3u);
    // 10 + 10 + 1 + 24 = 45 steps since the first blast.
    step(24);
    EXPECT_EQ(crate->getEnvironmentType(), ENV_EMPTY) << "0.75 s after the first blast";
    // The third break began at step 20 and ends at step 65, so by step 75 nothing runs and both
    // spares are free.
    step(30);
    EXPECT_EQ(crate->getNumberOfRunningActions(), 0u);

    // Turns the emptied tile back into a crate for a second round on the same object.
    crate->setEnvironmentType(16);
    crate->tileExplode(spares);
    step();
    crate->tileExplode(spares);
    crate->tileExplode(spares);
    EXPECT_EQ(spares.getMadeCount(), 2u) << "both spares lent again";
    // One step came between the first blast and the other two, so 1 + 43 = 44, just short of the
    // end.
    step(43);
    EXPECT_EQ(crate->getEnvironmentType(), 16);
    step(1);
    EXPECT_EQ(crate->getEnvironmentType(), ENV_EMPTY);
}

TEST_F(Board, ATileMadeOverAgainKeepsNothingOfItsOldType) {
    engine::RefPtr<Environment> tile = Environment::create(16, {3, 2});
    // Making the tile over replaces the picture and all its flags, where a mere change to a floor
    // type would have left those of the crate.
    tile->initEntity(3, {4, 2});
    EXPECT_EQ(tile->getSpriteFrame(), engine::SpriteFrameCache::getInstance().getSpriteFrameByName("floor_3.png"));
    EXPECT_FALSE(tile->getExplosiveStatus());
    EXPECT_EQ(tile->getEnableThroughCode(), Environment::THROUGH_NONE);
    EXPECT_FALSE(tile->getExplosionThroughEnableStatus());
    EXPECT_TRUE(tile->isBlendPremultiplied());
    // The foot of the new cell: 4 * 40 + 20 = 180 across, still 80 up.
    EXPECT_EQ(tile->getPosition(), Vec2(180, 80));

    // From a floor to a wall the blend has to be switched back, or the wall would keep the
    // premultiplied blend of the floor.
    tile->initEntity(11, {4, 2});
    EXPECT_EQ(tile->getSpriteFrame(), engine::SpriteFrameCache::getInstance().getSpriteFrameByName("tile_1.png"));
    EXPECT_FALSE(tile->isBlendPremultiplied());
}

}  // namespace
}  // namespace gametest
