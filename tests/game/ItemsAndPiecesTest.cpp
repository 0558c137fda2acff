/*
 * Checks two building blocks apart from a full level: the item sprite, from buried through pulsing
 * to removed, and the pool that lends out explosion pieces. In the pool, visibility is the mark of
 * use: a piece is shown when handed out and becomes available again once hidden.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "src/bombs/ExplosionPool.h"
#include "src/player/PlayerPowerUp.h"
#include "tests/game/LevelTestBed.h"

namespace gametest {
namespace {

using engine::Rect;
using engine::Vec2;

using ItemsAndPieces = LevelTestBed;

TEST_F(ItemsAndPieces, AnItemIsATileWideSquareAroundItsPositionUntilItIsTakenAway) {
    engine::RefPtr<PlayerPowerUp> item = PlayerPowerUp::create(PU_SPEED);
    EXPECT_EQ(item->getSpriteFrame(), engine::SpriteFrameCache::getInstance().getSpriteFrameByName("power_up_speed.png"));
    EXPECT_FALSE(item->isVisible()) << "buried until a blast uncovers it";
    item->setPosition(220, 140);
    EXPECT_EQ(item->getPowerUpRect(), Rect(200, 120, 40, 40));

    // Taking an item away parks it far off the board, in both its cell and its position.
    item->deActivatePowerUp();
    EXPECT_EQ(item->getIndexInBoard(), (Cell{-2000, -2000}));
    EXPECT_EQ(item->getPosition(), Vec2(-2000, -2000));

    // A type without a picture still gives an item, with a null frame and its number kept.
    engine::RefPtr<PlayerPowerUp> unknown = PlayerPowerUp::create(static_cast<PowerUpType>(12));
    EXPECT_EQ(unknown->getSpriteFrame(), nullptr);
    EXPECT_EQ(unknown->getPowerUpType(), 12);
}

TEST_F(ItemsAndPieces, AnUncoveredItemPulsesAndComesBackToItsRestingScale) {
    engine::Scene* scene = engine::Scene::create();
    PlayerPowerUp* item = PlayerPowerUp::create(PU_GOLD);
    scene->addChild(item);
    // The scene has to be running for the item's actions to advance with the frames.
    engine::Director::getInstance().runWithScene(scene);
    const float resting = item->getScale();
    item->activatePowerUp();
    EXPECT_TRUE(item->isVisible());
    step(30);
    EXPECT_FLOAT_EQ(item->getScale(), resting * 1.05f);
    // The scale peaks at frame 30, rests at 60, peaks at 90 and so on. Comparing with the first
    // resting value shows that no drift builds up over the cycles.
    for (int cycle = 0; cycle < 3; ++cycle) {
        step(30);
        EXPECT_FLOAT_EQ(item->getScale(), resting) << cycle;
        step(30);
    }
    item->deActivatePowerUp();
    EXPECT_EQ(item->getNumberOfRunningActions(), 0u);
}

TEST_F(ItemsAndPieces, ThePiecePoolHandsOutHiddenPiecesFirstAndGrowsByOne) {
    engine::RefPtr<ExplosionPool> pool = ExplosionPool::create();
    EXPECT_EQ(pool->getCenterCount(), 10);
    EXPECT_EQ(pool->getHorCount(), 20);
    std::vector<engine::Node*> taken;
    // Ten pieces exist, so the eleventh request finds none hidden and adds one.
    for (int i = 0; i < 11; ++i) taken.push_back(pool->getCenterNode());
    EXPECT_EQ(pool->getCenterCount(), 11);
    for (engine::Node* piece : taken) EXPECT_TRUE(piece->isVisible());

    taken[3]->setVisible(false);
    EXPECT_EQ(pool->getCenterNode(), taken[3]);

    engine::Node* piece = pool->getHorNode();
    ASSERT_EQ(piece->getChildrenCount(), 4u);
    for (int tag = 1; tag <= 4; ++tag) {
        const engine::Node* frame = piece->getChildByTag(tag);
        ASSERT_NE(frame, nullptr) << tag;
        EXPECT_FALSE(frame->isVisible());
        EXPECT_FLOAT_EQ(frame->getContentSize().width * frame->getScale(), 40);
    }
    EXPECT_EQ(pool->getExpItemOrigSize(), engine::Size(80, 80));
}

}  // namespace
}  // namespace gametest
