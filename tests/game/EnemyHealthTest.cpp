/*
 * Checks what a blast does to an enemy: the loss of health, the frozen phase, the protection after
 * a hit, the dying animation and the display of what is left. The tests hit the enemy directly,
 * without a bomb, and then count frames at 60 a second, looking shortly before and shortly after
 * each time limit. Ordinary enemies show their health with a heart and a label, bosses with a bar.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/ProgressBar.h"
#include "src/board/ParkingPosition.h"
#include "src/enemies/BaseEnemy.h"
#include "tests/game/EnemyTestBed.h"

namespace gametest {
namespace {

using engine::Rect;
using engine::Vec2;

constexpr int kEnemy1 = 0;
constexpr int kEnemyBoss1 = 20;

class EnemyHealth : public EnemyTestBed {};

TEST_F(EnemyHealth, HealthOneDiesAtOnceShowingZeroThenLeavesTheBoardAfterItsDyingAnimation) {
    buildMaze(kRoom);
    BaseEnemy* enemy = placeEnemy(kEnemy1, 3, 3, Direction::Right);
    ASSERT_NE(enemy, nullptr);
    enemy->enemyHitExplosion();
    EXPECT_TRUE(enemy->getEnemyDeadStatus());
    EXPECT_TRUE(enemy->getEnemyTemporaryDeadStatus());
    EXPECT_FALSE(enemy->getExplosionProof()) << "no frozen phase";
    EXPECT_FALSE(enemy->getEnemyRun());
    EXPECT_EQ(enemy->getRemainLivesLabel()->getString(), "0");
    EXPECT_TRUE(enemy->getRemainLivesIndicator()->isVisible());
    EXPECT_EQ(enemy->getAnchorPoint(), Vec2(0.5f, 0.5f));

    // Frame 60 is 1.0 s, before the end of the dying animation, and frame 95 is 1.58 s, after it.
    // The heart runs on its own time of 2 s, passed at frame 125.
    runFrames(enemy, 60);
    EXPECT_TRUE(enemy->isVisible()) << "1.5 s of dying";
    EXPECT_EQ(enemy->getPosition(), centre(3, 3)) << "a dead enemy's move does nothing";
    runFrames(enemy, 35);
    EXPECT_FALSE(enemy->isVisible());
    EXPECT_EQ(enemy->getPosition(), kParkingPosition);
    EXPECT_EQ(enemy->getParent(), level->getState().boardLayer) << "it stays in the scene graph";
    runFrames(enemy, 30);
    EXPECT_FALSE(enemy->getRemainLivesIndicator()->isVisible()) << "the heart's own timer hides it";
}

TEST_F(EnemyHealth, HitInEveryFrameHealthThreeLosesAPointPerHalfSecondAndStandsFrozenForPointFour) {
    buildMaze(kRoom);
    BaseEnemy* enemy = placeEnemy(kEnemy1, 3, 1, Direction::Right, 3);
    ASSERT_NE(enemy, nullptr);
    std::vector<int> lossFrames;
    std::vector<int> thawFrames;
    int health = enemy->getHealthRemaining();
    bool frozen = false;
    for (int frame = 0; frame < 90 && !enemy->getEnemyDeadStatus(); ++frame) {
        // Hitting before the frame runs makes the frame number the time since the first hit. The
        // hits in between fall into the protection and must neither cost health nor lengthen the
        // freeze.
        enemy->enemyHitExplosion();
        if (enemy->getHealthRemaining() != health) lossFrames.push_back(frame);
        health = enemy->getHealthRemaining();
        // Records just the change from frozen to free. 0.4 s are 24 frames, so the thaws come at
        // 24 and 30 + 24 = 54; the third hit kills, which ends the loop before another.
        if (frozen && !enemy->getEnemyTemporaryDeadStatus()) thawFrames.push_back(frame);
        frozen = enemy->getEnemyTemporaryDeadStatus();
        runFrames(enemy, 1);
    }
    EXPECT_EQ(lossFrames, std::vector<int>({0, 30, 60})) << "0.5 s at 60 frames a second";
    EXPECT_EQ(thawFrames, std::vector<int>({24, 54})) << "frozen for 0.4 s after each hit";
    EXPECT_TRUE(enemy->getEnemyDeadStatus());
}

TEST_F(EnemyHealth, AFrozenEnemyStandsAndTheHeartShowsTheHealthLeftForTwoSeconds) {
    buildMaze(kRoom);
    BaseEnemy* enemy = placeEnemy(kEnemy1, 3, 1, Direction::Right, 3);
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->getRemainLivesLabel()->getString(), "3");
    EXPECT_FALSE(enemy->getRemainLivesIndicator()->isVisible());
    enemy->enemyHitExplosion();
    EXPECT_EQ(enemy->getRemainLivesLabel()->getString(), "2");
    EXPECT_TRUE(enemy->getRemainLivesIndicator()->isVisible());

    // 23 frames are 0.38 s, just short of the thaw. The heart is then looked at after 113 frames,
    // 1.88 s, and after 123, 2.05 s.
    runFrames(enemy, 23);
    EXPECT_EQ(enemy->getPosition(), centre(3, 1));
    runFrames(enemy, 10);
    EXPECT_NE(enemy->getPosition(), centre(3, 1)) << "it walks again";
    runFrames(enemy, 80);
    EXPECT_TRUE(enemy->getRemainLivesIndicator()->isVisible());
    runFrames(enemy, 10);
    EXPECT_FALSE(enemy->getRemainLivesIndicator()->isVisible());
}

TEST_F(EnemyHealth, EachHitKeepsTheHeartUpForTwoSecondsFromThatHit) {
    buildMaze(kRoom);
    BaseEnemy* enemy = placeEnemy(kEnemy1, 3, 1, Direction::Right, 5);
    ASSERT_NE(enemy, nullptr);
    enemy->enemyHitExplosion();
    runFrames(enemy, 54);
    enemy->enemyHitExplosion();
    ASSERT_EQ(enemy->getRemainLivesLabel()->getString(), "3") << "0.9 s on, the second hit counts";
    // By now 54 + 115 = 169 frames have passed since the first hit, far beyond its 120, but just
    // 1.92 s since the second. Ten more frames pass the second limit too.
    runFrames(enemy, 115);
    EXPECT_TRUE(enemy->getRemainLivesIndicator()->isVisible()) << "the first hit's timer does not cut it short";
    runFrames(enemy, 10);
    EXPECT_FALSE(enemy->getRemainLivesIndicator()->isVisible());
}

TEST_F(EnemyHealth, ABossShowsItsHealthOnTheBar) {
    buildMaze(kRoom);
    BaseEnemy* boss = placeEnemy(kEnemyBoss1, 3, 3, Direction::Right, 3);
    ASSERT_NE(boss, nullptr);
    ASSERT_NE(boss->getHealthBar(), nullptr);
    EXPECT_EQ(boss->getRemainLivesIndicator(), nullptr);
    EXPECT_EQ(boss->getHealthBar()->getPercentage(), 100);
    boss->enemyHitExplosion();
    // Two thirds are 66.67 per cent, cut down and not rounded up. The 30 frames after this let the
    // protection run out, so the next hit counts.
    EXPECT_EQ(boss->getHealthBar()->getPercentage(), 66);
    runFrames(boss, 30);
    boss->enemyHitExplosion();
    EXPECT_EQ(boss->getHealthBar()->getPercentage(), 33);

    // 30000000 * 100 is 3000000000, beyond the 2147483647 that a 32-bit int holds. After one hit
    // the share is just under 100 per cent and is cut down to 99.
    BaseEnemy* tough = placeEnemy(kEnemyBoss1, 5, 5, Direction::Right, 30000000);
    ASSERT_NE(tough, nullptr);
    EXPECT_EQ(tough->getHealthBar()->getPercentage(), 100) << "a health far past a hundredth of the int range";
    tough->enemyHitExplosion();
    EXPECT_EQ(tough->getHealthBar()->getPercentage(), 99);
}

TEST_F(EnemyHealth, RectanglesAndDrawOrderFollowThePositionAndDirection) {
    buildMaze(kRoom);
    BaseEnemy* enemy = placeEnemy(kEnemy1, 2, 2, Direction::None);
    ASSERT_NE(enemy, nullptr);
    enemy->setPosition(100, 100);
    EXPECT_EQ(enemy->getEnemyRect(), Rect()) << "no direction, no rectangle";
    const Rect small = enemy->getSmallEnemyRect();
    EXPECT_FLOAT_EQ(small.origin.x, 100 - 40.0f / 6);
    EXPECT_FLOAT_EQ(small.origin.y, 100 - 40.0f / 6);
    EXPECT_FLOAT_EQ(small.size.width, 40.0f / 3);
    EXPECT_FLOAT_EQ(small.size.height, 40.0f / 3);
    enemy->setEnemyDirection(Direction::Left);
    // The rectangle is a full 40 units along the direction of travel and 38 across it, so the
    // lower edge is 100 - 19 = 81. Moving down swaps the two sides.
    EXPECT_EQ(enemy->getEnemyRect(), Rect(80, 81, 40, 38));
    enemy->setEnemyDirection(Direction::Down);
    EXPECT_EQ(enemy->getEnemyRect(), Rect(81, 80, 38, 40));

    enemy->setPosition(centre(3, 0));
    enemy->updateGlobalZOrder();
    // Ten rows further up the order is 20 lower, so an enemy nearer the bottom of the board is
    // drawn over one behind it.
    EXPECT_EQ(enemy->getGlobalZOrder(), 23);
    enemy->setPosition(centre(3, 10));
    enemy->updateGlobalZOrder();
    EXPECT_EQ(enemy->getGlobalZOrder(), 3);
}

}  // namespace
}  // namespace gametest
