#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Director.h"
#include "engine/store/KeyValueStore.h"
#include "src/board/Environment.h"
#include "src/board/EnvironmentType.h"
#include "src/bombs/Bomb.h"
#include "src/enemies/BaseEnemy.h"
#include "src/enemies/EnemyBaseBoss.h"
#include "src/enemies/EnemyBaseBullet.h"
#include "src/level/Blasts.h"
#include "src/player/PlayerPowerUp.h"
#include "src/services/SavedKeys.h"
#include "tests/game/EnemyTestBed.h"

namespace gametest {
namespace {

constexpr int kEnemy1 = 0;
// Charges in line, and stands idle now and then while it roams.
constexpr int kEnemy4 = 3;
constexpr int kBoss1 = 20;
// 3.2 s of fuse and 2.5 s of standing idle, at 60 frames a second.
constexpr int kFuseFrames = 192;
constexpr int kIdleFrames = 150;

// Open floor inside walls, one crate at (4, 6) over the row of bombs the
// test lays, the start at (1, 1), far from every arm.
const std::vector<std::string> kBlastYard = {
    "###########", "#.........#", "#.........#", "#.........#", "#...+.....#", "#.........#",
    "#.........#", "#.........#", "#.........#", "#S........#", "###########",
};

// Built from the fixture with the level's own enemies, which its frames
// move and test against blasts.
using LevelFrames = EnemyTestBed;

// A level played as the game plays it: bombs laid through the button, one
// fuse setting off a chain, blasts breaking a crate twice and uncovering the
// key, which pulses, enemies dying in the arms, one standing idle and
// waking, and a boss firing a bullet that bursts on a wall. Everything those
// frames run was made with the level, from the frame it enters in on. The
// player wears armour, so that no walker ends the level.
TEST_F(LevelFrames, PlayingALevelMakesNothingAfterItsBuild) {
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    store.setIntegerForKey(SavedKeys::BOMB_QUANTITY, 4);
    store.setIntegerForKey(SavedKeys::POWER_QUANTITY, 2);
    store.setIntegerForKey(SavedKeys::ARMOR_ENABLE, 1);
    LevelFixture fixture = levelFromDrawing(kBlastYard);
    fixture.values.slots[0] = {kEnemy1, 1, 1, 802};
    fixture.values.slots[1] = {kEnemy1, 1, 1, 902};
    fixture.values.slots[2] = {kEnemy4, 1, 1, 908};
    fixture.values.slots[3] = {kBoss1, 1, 1, 609};
    level = buildFixture(fixture);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(engine::Director::getInstance().getLastFrameStatistics().objectsMade, 0u)
        << "the frame the level entered in";
    const LevelState& state = level->getState();
    ASSERT_EQ(state.enemies.size(), 4u);
    std::vector<BaseEnemy*> doomed;
    BaseEnemy* idler = nullptr;
    EnemyBaseBoss* boss = nullptr;
    for (BaseEnemy* enemy : state.enemies) {
        if (auto* gunner = dynamic_cast<EnemyBaseBoss*>(enemy)) boss = gunner;
        else if (doomed.size() < 2) doomed.push_back(enemy);
        else idler = enemy;
    }
    ASSERT_NE(boss, nullptr);
    ASSERT_NE(idler, nullptr);
    Environment* crate = state.tileGrid[4][6];
    ASSERT_TRUE(crate->getExplosiveStatus());
    step();
    const unsigned long long madeAtBuild = engine::Ref::getMadeCount();

    // The first bomb's fuse burns down a second before the others'; its
    // blast sets them off. The middle bomb's arm and the top one's both
    // reach the crate, the second while it still breaks.
    std::vector<Bomb*> bombs{layBombAt(4, 5)};
    step(60);
    for (const auto& [column, row] : {std::pair{3, 5}, std::pair{5, 5}, std::pair{5, 6}}) {
        bombs.push_back(layBombAt(column, row));
    }
    for (const Bomb* bomb : bombs) ASSERT_NE(bomb, nullptr);
    boss->attack(Direction::Left);
    bool bulletFlew = false;
    std::size_t mostBreaks = 0;
    int idleFor = 0;
    std::vector<int> idleStretches;
    const auto watch = [&] {
        bulletFlew = bulletFlew || !boss->getActiveBullets().empty();
        mostBreaks = std::max(mostBreaks, crate->getNumberOfRunningActions());
        if (idler->getEnemyIdle()) {
            ++idleFor;
        } else if (idleFor > 0) {
            idleStretches.push_back(idleFor);
            idleFor = 0;
        }
    };
    const auto play = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            step();
            watch();
        }
    };
    play(kFuseFrames - 60 - 2);
    doomed[0]->setPosition(centre(3, 4));
    doomed[1]->setPosition(centre(6, 5));
    play(12);
    for (const Bomb* bomb : bombs) EXPECT_TRUE(bomb->getAlreadyExploded()) << "the chain went off together";
    play(120);

    for (const Bomb* bomb : bombs) EXPECT_FALSE(bomb->isVisible()) << "every blast is over";
    for (const BaseEnemy* enemy : doomed) {
        EXPECT_TRUE(enemy->getEnemyDeadStatus());
        EXPECT_FALSE(enemy->isVisible()) << "its dying animation has played";
    }
    EXPECT_NE(std::find(idleStretches.begin(), idleStretches.end(), kIdleFrames), idleStretches.end())
        << "an idle stop lasted its 2.5 s";
    EXPECT_EQ(crate->getEnvironmentType(), ENV_EMPTY);
    EXPECT_EQ(mostBreaks, 2u) << "the second blast played a break beside the first";
    ASSERT_EQ(state.activePowerUps.size(), 1u);
    EXPECT_EQ(state.activePowerUps.front()->getPowerUpType(), PU_KEY);
    EXPECT_TRUE(state.activePowerUps.front()->isVisible());
    EXPECT_TRUE(bulletFlew);
    EXPECT_TRUE(boss->getActiveBullets().empty()) << "the bullet burst and went back to its pool";
    EXPECT_EQ(engine::Ref::getMadeCount(), madeAtBuild);
}

}  // namespace
}  // namespace gametest
