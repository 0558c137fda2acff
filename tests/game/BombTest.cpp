/*
 * Takes a bomb on a built level through its fuse, its blast, a pause, removal without a blast and
 * a slide after a kick, and ends with the largest blast a level's pools must cover. The tests lay
 * bombs through the level's pool, hand the blast its power and arm lengths directly, and run
 * frames with step, 60 to the second. Expected positions follow from 40-unit tiles: the centre of
 * cell (column, row) is (40 * column + 20, 40 * row + 20). That a bomb or a blast's centre piece
 * is free again is shown by asking its pool and getting the same object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/SpriteFrameCache.h"
#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "engine/store/KeyValueStore.h"
#include "src/board/DrawOrder.h"
#include "src/board/GameUtility.h"
#include "src/bombs/Bomb.h"
#include "src/bombs/BombPool.h"
#include "src/bombs/ExplosionPool.h"
#include "src/enemies/BaseEnemy.h"
#include "src/player/BomberPlayer.h"
#include "src/services/SavedKeys.h"
#include "tests/game/LevelTestBed.h"

namespace gametest {
namespace {

using engine::Node;
using engine::Rect;
using engine::Vec2;

// Used where the slide test moves the bomb itself: distance per frame is speed times this.
constexpr float kFrameTime = 1.0f / 60;

// The open room of columns 1 to 7 and rows 1 to 9 inside walls, with the one
// crate a level needs for its key out of the way in the top right corner.
const std::vector<std::string> kRoom = {
    "#########", "#......+#", "#.......#", "#.......#", "#.......#", "#.......#",
    "#.......#", "#.......#", "#.......#", "#S......#", "#########",
};

class BombTest : public LevelTestBed {
protected:
    // The base class prepares the bed before the level is built on it. If the assertion fails,
    // GoogleTest skips the test body, so the tests can use level without checking it again.
    void SetUp() override {
        LevelTestBed::SetUp();
        level = buildFixture(levelFromDrawing(kRoom));
        ASSERT_NE(level, nullptr);
        utility = level->getGameUtility();
    }

    // Takes a bomb from the pool and puts it on a cell, so the pool must still have one free.
    // Tests that lay bombs in a loop reset each one before the next round or build a new level.
    Bomb* layBomb(int column, int row) {
        Bomb* bomb = level->getBombs().getBomb();
        level->getBombs().activateBombPosByIndex(bomb, {column, row});
        return bomb;
    }

    // Pictures are compared by pointer: a sprite passes if it holds the very frame object that the
    // cache returns for the name.
    static engine::SpriteFrame* frameNamed(const std::string& name) {
        return engine::SpriteFrameCache::getInstance().getSpriteFrameByName(name);
    }

    // Every piece the blast is drawn with, the centre first.
    static std::vector<Node*> piecesOf(const Bomb* bomb) {
        // Parts the blast lacks are skipped, so a bomb with no blast gives an empty list. With a
        // blast the centre comes first, and tests rely on that when they take front() as the
        // centre piece.
        std::vector<Node*> pieces;
        if (bomb->getCenterExp()) pieces.push_back(bomb->getCenterExp());
        for (Direction arm : kBlastArms) {
            if (bomb->getArmEnd(arm)) pieces.push_back(bomb->getArmEnd(arm));
        }
        for (Node* piece : bomb->getHorExpArr()) pieces.push_back(piece);
        for (Node* piece : bomb->getVerExpArr()) pieces.push_back(piece);
        return pieces;
    }

    // The frame tags of a piece that are showing.
    static std::vector<int> shownFrames(const Node* piece) {
        // A piece carries its pictures as children tagged from 1 to kFrameCount. The result lists
        // the visible ones in rising order, so {2} means that just the second picture shows, and
        // an empty list means the piece is placed but draws none of them.
        std::vector<int> shown;
        for (int tag = 1; tag <= ExplosionPool::kFrameCount; ++tag) {
            if (piece->getChildByTag(tag)->isVisible()) shown.push_back(tag);
        }
        return shown;
    }

    static std::vector<Vec2> positionsOf(const std::vector<Node*>& pieces) {
        std::vector<Vec2> positions;
        for (const Node* piece : pieces) positions.push_back(piece->getPosition());
        return positions;
    }

    std::size_t explosionSounds() const {
        std::size_t count = 0;
        // playEffect also serves other sounds, so the calls are told apart by their first
        // argument, the file name.
        for (const engine::AudioCall& call : backend->getAudio().getCallsNamed("playEffect")) {
            if (call.arguments.front().asString() == "Audio/bomb_explode.wav") ++count;
        }
        return count;
    }

    // Set in SetUp. The worst-case test replaces it with a level of its own for each case, and
    // layBomb then draws from that level's pool.
    GameScene* level = nullptr;
    GameUtility* utility = nullptr;
};

TEST_F(BombTest, TheFuseLoopsItsThreeFramesAFifthOfASecondEach) {
    Bomb* bomb = layBomb(4, 5);
    const char* expected[] = {"bomb_1.png", "bomb_2.png", "bomb_3.png", "bomb_1.png", "bomb_2.png"};
    // A picture lasts 12 frames, so six frames in is the middle of the first one. The samples at
    // frames 6, 18, 30, 42 and 54 keep clear of the moments of change, and the last two show the
    // loop starting over.
    step(6);
    for (const char* name : expected) {
        EXPECT_EQ(bomb->getBombSprite()->getSpriteFrame(), frameNamed(name)) << name;
        step(12);
    }
    // The scaled picture is exactly one tile wide.
    EXPECT_FLOAT_EQ(bomb->getBombSprite()->getContentSize().width * bomb->getBombSprite()->getScaleX(), 40);
}

// One blast and the pieces it should give. An arm as long as the power has an end piece on its
// last tile and middles before it; a shorter arm has middles on all its tiles. With power 3, a
// right arm of 1 gives one middle at x 220 and no end, while a down arm of 3 gives middles at y
// 180 and 140 and an end at y 100.
struct ArmCase {
    int power;
    int left, right, up, down;
    std::vector<Vec2> ends;  // left, right, up, down; only the arms that have one
    std::vector<Vec2> horizontal;
    std::vector<Vec2> vertical;
    int horTotal, verTotal;
};

TEST_F(BombTest, ArmsAtFullLengthEndInAnEndPieceAndShortenedArmsAreMiddlesOnly) {
    // The bomb stands on cell (4, 5), whose centre is (180, 220).
    const ArmCase cases[] = {
        {3, 3, 3, 3, 3, {{60, 220}, {300, 220}, {180, 340}, {180, 100}},
         {{140, 220}, {100, 220}, {220, 220}, {260, 220}}, {{180, 260}, {180, 300}, {180, 180}, {180, 140}}, 4, 4},
        {3, 0, 1, 2, 3, {{180, 100}}, {{220, 220}}, {{180, 260}, {180, 300}, {180, 180}, {180, 140}}, 1, 4},
        {1, 1, 1, 0, 1, {{140, 220}, {220, 220}, {180, 180}}, {}, {}, 0, 0},
    };
    for (const ArmCase& arm : cases) {
        SCOPED_TRACE(::testing::Message() << "power " << arm.power << " arms " << arm.left << arm.right << arm.up
                                          << arm.down);
        Bomb* bomb = layBomb(4, 5);
        bomb->setPositionX(187);  // pieces go to the centre of the bomb's cell, wherever in it the bomb is
        bomb->explodePropertySetting(arm.power, perArm(arm.left, arm.right, arm.up, arm.down));

        ASSERT_NE(bomb->getCenterExp(), nullptr);
        EXPECT_EQ(bomb->getCenterExp()->getPosition(), Vec2(180, 220));
        // Missing ends are left out, so the list can be shorter than four. The positions still
        // tell which arms have one, as no two arms share a tile.
        std::vector<Node*> ends;
        for (Direction side : kBlastArms) {
            if (bomb->getArmEnd(side)) ends.push_back(bomb->getArmEnd(side));
        }
        EXPECT_EQ(positionsOf(ends), arm.ends);
        EXPECT_EQ(positionsOf(bomb->getHorExpArr()), arm.horizontal);
        EXPECT_EQ(positionsOf(bomb->getVerExpArr()), arm.vertical);
        EXPECT_EQ(bomb->getHorExpTotal(), arm.horTotal);
        EXPECT_EQ(bomb->getVerExpTotal(), arm.verTotal);
        const std::vector<Node*> pieces = piecesOf(bomb);
        for (const Node* piece : pieces) {
            EXPECT_TRUE(piece->isVisible()) << "borrowed from the pool";
            // Setting up the pieces only places them. Their pictures appear when the blast's steps
            // run, and this test runs no frames.
            EXPECT_TRUE(shownFrames(piece).empty());
        }

        bomb->resetExpFlag();
        for (const Node* piece : pieces) EXPECT_FALSE(piece->isVisible()) << "given back";
        EXPECT_TRUE(piecesOf(bomb).empty());
        EXPECT_EQ(bomb->getHorExpTotal(), 0);
        EXPECT_EQ(level->getBombs().getExplosionPool()->getCenterNode(), pieces.front()) << "the centre is free again";
        // Hiding the centre puts it back in the state checked above for a piece given back, so
        // that the next case starts with the piece free.
        pieces.front()->setVisible(false);
        bomb->resetBomb();
    }
}

TEST_F(BombTest, ArmRectanglesAreThirtySixThickAndStopTwoShortOfTheLastTile) {
    Bomb* bomb = layBomb(4, 5);
    // An arm of n tiles reaches 40 * n + 18 from the cell's centre, and 18 to either side of its
    // axis. Left with n = 2 is 98 long, so it starts at x 180 - 98 = 82 and at y 220 - 18 = 202.
    // The tile's edge would be at 40 * n + 20.
    bomb->setRect2CheckExploding(perArm(2, 0, 1, 3));
    EXPECT_EQ(bomb->getArmCheckRect(Direction::Left), Rect(82, 202, 98, 36));
    EXPECT_EQ(bomb->getArmCheckRect(Direction::Right), Rect(180, 202, 18, 36)) << "an arm of length 0 covers 18";
    EXPECT_EQ(bomb->getArmCheckRect(Direction::Up), Rect(162, 220, 36, 58));
    EXPECT_EQ(bomb->getArmCheckRect(Direction::Down), Rect(162, 82, 36, 138));
}

TEST_F(BombTest, TheBlastShowsFourFramesOfATenthOfASecondThenTheBombIsIdle) {
    Bomb* bomb = layBomb(4, 5);
    // The flag and the priority get values that differ from those of an idle bomb, so the checks
    // at the end can see them put back.
    bomb->setAlreadyExploded(true);
    bomb->setExplodingPriority(1);
    bomb->explodeBombCommand(2, perArm(2, 1, 2, 0));
    EXPECT_EQ(bomb->getArmCheckRect(Direction::Up), Rect(162, 220, 36, 98)) << "the rectangles are there at once";
    const std::vector<Node*> pieces = piecesOf(bomb);
    ASSERT_EQ(pieces.size(), 6u);  // centre, left and up ends, one left, one right and one up middle
    for (const Node* piece : pieces) {
        EXPECT_EQ(piece->getChildByTag(4)->getGlobalZOrder(), 13) << "just above row 5's order 12";
    }

    // Three frames reach the middle of the first picture, which lasts six. The loop then samples
    // at 9, 15 and 21, and the steps after it stop at frame 23, the last with the bomb still
    // visible, and at frame 24, when it is gone.
    step(3);
    EXPECT_FALSE(bomb->getBombSprite()->isVisible());
    EXPECT_EQ(explosionSounds(), 1u);
    // Halfway through each tenth of a second: frames 3, 9, 15 and 21.
    for (int frame = 1; frame <= 4; ++frame) {
        if (frame > 1) step(6);
        for (const Node* piece : pieces) EXPECT_EQ(shownFrames(piece), std::vector<int>{frame}) << frame;
    }
    step(2);
    EXPECT_TRUE(bomb->isVisible()) << "0.4 s is 24 frames";
    step(1);

    EXPECT_FALSE(bomb->isVisible());
    EXPECT_EQ(bomb->getPosition(), Vec2(-2000, -2000));
    EXPECT_FALSE(bomb->getAlreadyExploded());
    EXPECT_TRUE(bomb->getBombSprite()->isVisible());
    EXPECT_EQ(bomb->getBombSprite()->getNumberOfRunningActions(), 0u) << "the fuse animation ends too";
    for (const Node* piece : pieces) {
        EXPECT_FALSE(piece->isVisible()) << "back in the pool";
        EXPECT_TRUE(shownFrames(piece).empty());
    }
    EXPECT_TRUE(piecesOf(bomb).empty());
    EXPECT_EQ(bomb->getExplodingPriority(), 1000) << "the scene, told the blast ended, took its number back";
    EXPECT_EQ(explosionSounds(), 1u);
    EXPECT_EQ(level->getBombs().getBomb(), bomb);
}

TEST_F(BombTest, APauseHoldsTheBombNodeButABlastUnderWayRunsToItsEnd) {
    Bomb* bomb = layBomb(4, 5);
    // The pause comes three frames into the blast. The 30 frames run during it are more than the
    // rest of the blast needs, so a hidden bomb shows that the pause did not hold it.
    bomb->explodeBombCommand(1, perArm(1, 1, 1, 1));
    step(3);
    level->handlePauseGame();
    EXPECT_TRUE(bomb->isPaused()) << "where the fuse waits";
    step(30);
    EXPECT_FALSE(bomb->isVisible()) << "the blast's steps run on the picture";
    level->handleUnpauseGame();

    Bomb* waiting = layBomb(2, 3);
    // A bomb from the pool can still hold the rectangles of an earlier blast. The test therefore
    // asks that the rectangle stay as it was, not that it be empty.
    const Rect lastBlast = waiting->getArmCheckRect(Direction::Left);
    waiting->setPauseExploding(true);
    waiting->explodeBomb(perArm(1, 1, 1, 1));
    step(30);
    EXPECT_TRUE(waiting->isVisible()) << "a blast asked for during a pause waits";
    EXPECT_TRUE(waiting->getBombSprite()->isVisible());
    EXPECT_EQ(waiting->getArmCheckRect(Direction::Left), lastBlast);
    EXPECT_EQ(explosionSounds(), 1u);
}

TEST_F(BombTest, AnEatenBombGoesBackToThePoolWithoutABlast) {
    Bomb* bomb = layBomb(4, 5);
    bomb->bombMoveCommand(Direction::Up);
    step(10);
    bomb->resetBomb();
    EXPECT_FALSE(bomb->isVisible());
    EXPECT_EQ(bomb->getPosition(), Vec2(-2000, -2000));
    EXPECT_FALSE(bomb->getRunStatus());
    EXPECT_EQ(bomb->getBombDirection(), Direction::None);
    EXPECT_EQ(bomb->getBombSprite()->getNumberOfRunningActions(), 0u);
    // A further second of frames gives anything left running the chance to set off a blast; the
    // sound count shows that none came.
    step(60);
    EXPECT_EQ(explosionSounds(), 0u);
    EXPECT_EQ(level->getBombs().getBomb(), bomb);
}

// The cell a bomb is laid on, the way it is kicked and the cell centre where it must come to rest.
struct SlideCase {
    int column, row;
    Direction direction;
    Vec2 stop;
};

TEST_F(BombTest, AKickedBombStopsAtTheCentreOfTheLastCellBeforeAWall) {
    // The last bomb starts in column 1, right beside the wall, so it has to stop in the cell where
    // it was laid. The others cross two tiles or four.
    const SlideCase cases[] = {
        {5, 5, Direction::Right, {300, 220}},
        {3, 5, Direction::Down, {140, 60}},
        {3, 5, Direction::Up, {140, 380}},
        {1, 5, Direction::Left, {60, 220}},
    };
    for (const SlideCase& slide : cases) {
        SCOPED_TRACE(::testing::Message() << "direction " << static_cast<int>(slide.direction));
        Bomb* bomb = layBomb(slide.column, slide.row);
        bomb->bombMoveCommand(slide.direction);
        // Unit steps in the order right, up, left, down. The entries are picked by direction, so
        // they must stand in the order of PerDirection's slots.
        const PerDirection<Vec2> heading{{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}}};
        // The scene's frame: test, then stop or move on.
        for (int frame = 0; frame < 300 && bomb->getRunStatus(); ++frame) {
            // The tests come before the move, so a blocked bomb is stopped where it is and not
            // pushed one more step toward the obstacle.
            const bool blocked = bomb->isEnemyCollidedTile(level->getState().tileGrid) || bomb->isEnemyCollidedBomb() ||
                                 bomb->isEnemyCollidedPlayer(level->getState().bomberPlayer) ||
                                 bomb->isEnemyCollidedEnemy(level->getState().enemies);
            if (blocked) {
                bomb->bombStopMove();
            } else {
                bomb->setPosition(bomb->getPosition() + heading[slide.direction] * (bomb->getBombSpeed() * kFrameTime));
            }
            bomb->updateGlobalZOrder();
        }
        // This also tells a real stop from a loop that merely ran out of its 300 frames.
        EXPECT_FALSE(bomb->getRunStatus());
        EXPECT_EQ(bomb->getBombDirection(), Direction::None);
        EXPECT_EQ(bomb->getPosition(), slide.stop);
        // Dividing by the tile size and dropping the fraction gives the row: a stop at y 380 is
        // 9.5, so row 9.
        const int row = static_cast<int>(slide.stop.y / 40);
        EXPECT_EQ(bomb->getBombGlobalZOrder(), DrawOrder::ofBoardRow(row));
        // isEnemyCollidedBomb goes by these marks, so the starting cell is marked free before the
        // next case lays its bomb.
        utility->setPosBombAlreadyUsedByIndex({slide.column, slide.row}, false);
        bomb->resetBomb();
    }
}

TEST_F(BombTest, ASlidingBombIsStoppedByABombThePlayerOrAnEnemyWithinOneTileAhead) {
    BomberPlayer* player = level->getState().bomberPlayer;
    // The RefPtr keeps the enemy alive for the whole test, while the lists passed to the bomb hold
    // plain pointers.
    engine::RefPtr<BaseEnemy> enemy = BaseEnemy::create(0, level->getEnemySurroundings());
    Bomb* bomb = layBomb(5, 5);
    EXPECT_FALSE(bomb->isEnemyCollidedPlayer(player)) << "a bomb at rest blocks nothing";

    bomb->bombMoveCommand(Direction::Right);
    utility->setPosBombAlreadyUsedByIndex({7, 5}, true);
    bomb->setPositionX(250);
    EXPECT_FALSE(bomb->isEnemyCollidedBomb()) << "50 short of the next bomb's cell centre";
    bomb->setPositionX(260);
    EXPECT_TRUE(bomb->isEnemyCollidedBomb()) << "exactly one tile blocks";
    utility->setPosBombAlreadyUsedByIndex({7, 5}, false);
    EXPECT_FALSE(bomb->isEnemyCollidedBomb());

    player->setPosition(305, 225);  // in cell (7, 5), whose centre is 40 ahead
    EXPECT_TRUE(bomb->isEnemyCollidedPlayer(player));
    player->setPosition(305, 265);
    EXPECT_FALSE(bomb->isEnemyCollidedPlayer(player)) << "another row";
    player->setPosition(180, 220);
    EXPECT_FALSE(bomb->isEnemyCollidedPlayer(player)) << "behind the bomb";

    EXPECT_FALSE(bomb->isEnemyCollidedEnemy({}));
    enemy->setPosition(300, 220);
    EXPECT_TRUE(bomb->isEnemyCollidedEnemy({enemy.get()}));
    // The enemy stays at x 300 and the bomb at x 260; turning the bomb left puts the enemy behind
    // it, where it no longer blocks.
    bomb->setBombDirection(Direction::Left);
    EXPECT_FALSE(bomb->isEnemyCollidedEnemy({enemy.get()}));
    bomb->setBombDirection(Direction::Up);
    enemy->setPosition(260, 260);
    EXPECT_TRUE(bomb->isEnemyCollidedEnemy({enemy.get()}));
}

}  // namespace
// What the save holds and what the level's items can add. The sums are the most bombs and the
// greatest power the level can reach.
struct WorstCase {
    int storedBombs, bombItems;
    int storedPower, powerItems;
};

// Every bomb the level can have on the board at once, each with four arms of
// the longest length it can reach, goes off together: the bombs and pieces
// made at the build are all there is, and the blast uses more than a pool
// made for an ordinary level holds.
TEST_F(BombTest, TheLevelsWorstCaseOfBlastsMakesNothingInItsFrames) {
    // A blast of power p takes 1 + 4 * p pieces. The cases come to 1 bomb with 5 pieces, 12 bombs
    // of power 5 with 252, and 12 bombs of power 7 with 348.
    const WorstCase cases[] = {{1, 0, 1, 0}, {6, 6, 3, 2}, {12, 0, 1, 6}};
    for (const WorstCase& worst : cases) {
        SCOPED_TRACE(::testing::Message() << "bombs " << worst.storedBombs << "+" << worst.bombItems << " power "
                                          << worst.storedPower << "+" << worst.powerItems);
        // The level from SetUp goes first, and the saved quantities are written before the new
        // build, because the pools get their size then.
        leaveLevel();
        engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
        store.setIntegerForKey(SavedKeys::BOMB_QUANTITY, worst.storedBombs);
        store.setIntegerForKey(SavedKeys::POWER_QUANTITY, worst.storedPower);
        LevelFixture fixture = levelFromDrawing(kRoom);
        fixture.values.powerUpCounts[PU_BOMB] = worst.bombItems;
        fixture.values.powerUpCounts[PU_POWER] = worst.powerItems;
        level = buildFixture(fixture);
        ASSERT_NE(level, nullptr);
        BombPool& pool = level->getBombs();
        const int bombsMade = pool.getMadeBombCount();
        const int piecesMade = pool.getExplosionPool()->getPieceCount();

        const int bombs = worst.storedBombs + worst.bombItems;
        const int power = worst.storedPower + worst.powerItems;
        std::vector<Bomb*> laid;
        // Fills row 1 from column 1 to 7 and goes on in row 2, so the bombs have a cell each; the
        // twelfth lands on (5, 2).
        for (int i = 0; i < bombs; ++i) laid.push_back(layBomb(1 + i % 7, 1 + i / 7));
        const unsigned long long objectsMade = engine::Ref::getMadeCount();
        // The arm lengths are passed in, so the walls do not shorten them and the full number of
        // pieces is needed.
        for (Bomb* bomb : laid) bomb->explodeBombCommand(power, perArm(power, power, power, power));
        step(3);
        EXPECT_EQ(engine::Ref::getMadeCount(), objectsMade) << "no blast makes its steps";
        std::size_t piecesShown = 0;
        for (const Bomb* bomb : laid) piecesShown += piecesOf(bomb).size();
        EXPECT_EQ(piecesShown, static_cast<std::size_t>(bombs * (1 + 4 * power)));
        EXPECT_EQ(pool.getMadeBombCount(), bombsMade);
        EXPECT_EQ(pool.getExplosionPool()->getPieceCount(), piecesMade);
        // With the three frames above this passes the 24 a blast lasts, so the counts also cover
        // its end.
        step(30);
        EXPECT_EQ(pool.getMadeBombCount(), bombsMade);
        EXPECT_EQ(pool.getExplosionPool()->getPieceCount(), piecesMade);
    }
}

}  // namespace gametest
