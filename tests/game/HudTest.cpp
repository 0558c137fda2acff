#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/SpriteFrameCache.h"
#include "engine/input/KeyCode.h"
#include "engine/store/KeyValueStore.h"
#include "src/bombs/Bomb.h"
#include "src/enemies/BaseEnemy.h"
#include "src/controls/MButton.h"
#include "src/player/BomberPlayer.h"
#include "src/player/PlayerPowerUp.h"
#include "src/services/SavedKeys.h"
#include "tests/game/LevelTestBed.h"

namespace gametest {
namespace {

using engine::KeyCode;

// A second is sixty frames.
constexpr int kSecond = 60;

bool shows(const engine::Sprite* sprite, const char* frame) {
    return sprite->getSpriteFrame() == engine::SpriteFrameCache::getInstance().getSpriteFrameByName(frame);
}

class Hud : public LevelTestBed {
protected:
    GameScene* build(const std::vector<std::pair<const char*, int>>& stored = {}, int itemType = -1,
                     int enemies = 0) {
        for (const auto& [key, value] : stored) engine::KeyValueStore::getInstance().setIntegerForKey(key, value);
        engine::KeyValueStore::getInstance().flush();
        LevelFixture fixture = levelFromDrawing(kTwoCrateRoom);
        if (itemType >= PU_ARMOR && itemType <= PU_TIME) fixture.values.powerUpCounts[itemType] = 1;
        if (itemType == PU_GOLD) fixture.values.goldCount = 1;
        // Enemies of kind 0 sharing the cell (6, 8), one per slot.
        for (int slot = 0; slot < enemies; ++slot) fixture.values.slots[slot] = {0, 1, 1, 608};
        level = buildFixture(fixture);
        return level;
    }

    void pickUp(PowerUpType type) { takeItem(level, type); }

    std::size_t effects(const char* file) const {
        std::size_t count = 0;
        for (const auto& call : backend->getAudio().getCallsNamed("playEffect")) {
            count += call.arguments[0].asString() == file;
        }
        return count;
    }

    GameScene* level = nullptr;
};

TEST_F(Hud, WithNothingStoredTheBarShowsTheBaseQuantitiesAndEmptyIcons) {
    build();
    EXPECT_EQ(level->getLivesLabel()->getString(), "2");
    EXPECT_EQ(level->getBombLabel()->getString(), "1");
    EXPECT_EQ(level->getPowerLabel()->getString(), "1");
    EXPECT_EQ(level->getSpeedLabel()->getString(), "1");
    EXPECT_EQ(level->getTimeLabel()->getString(), "4:00");
    EXPECT_TRUE(shows(level->getKeyIcon(), "pu_key_label.png"));
    EXPECT_TRUE(shows(level->getControlIcon(), "pu_control_label.png"));
    EXPECT_TRUE(shows(level->getKickIcon(), "pu_kick_label.png"));
    EXPECT_TRUE(shows(level->getArmorIcon(), "pu_armor_label.png"));
    ASSERT_NE(level->getExplodeButton(), nullptr);
    EXPECT_FALSE(level->getExplodeButton()->isVisible());
    ASSERT_NE(level->getBombButton(), nullptr);
    EXPECT_EQ(level->getBombButton()->getPosition(), engine::Vec2(710, 85));
    EXPECT_EQ(level->getBombButton()->getPriority(), -1000);
}

TEST_F(Hud, StoredPurchasesShowOnTheBar) {
    build({{SavedKeys::LIFE_QUANTITY, 5},
           {SavedKeys::BOMB_QUANTITY, 3},
           {SavedKeys::POWER_QUANTITY, 4},
           {SavedKeys::SPEED_QUANTITY, 2},
           {SavedKeys::CONTROL_BOMB_ENABLE, 1},
           {SavedKeys::KICK_BOMB_ENABLE, 1}});
    EXPECT_EQ(level->getLivesLabel()->getString(), "5");
    EXPECT_EQ(level->getBombLabel()->getString(), "3");
    EXPECT_EQ(level->getPowerLabel()->getString(), "4");
    EXPECT_EQ(level->getSpeedLabel()->getString(), "2");
    EXPECT_TRUE(shows(level->getControlIcon(), "power_up_control.png"));
    EXPECT_TRUE(shows(level->getKickIcon(), "power_up_kick.png"));
    EXPECT_TRUE(level->getExplodeButton()->isVisible());
}

TEST_F(Hud, GoldPickedUpOnAFullPurseKeepsItFull) {
    build({{SavedKeys::GOLD_QUANTITY, 2147483647}}, PU_GOLD);
    pickUp(PU_GOLD);
    EXPECT_EQ(level->getGoldQuantity(), 2147483647);
}

TEST_F(Hud, EveryPickUpHasItsEffectAndPlaysTheEatSound) {
    struct Case {
        PowerUpType type;
        std::string lives, bombs, power, speed;
        int time, gold;
        bool armor, kick, control, key;
    };
    const Case cases[] = {
        {PU_ARMOR, "2", "1", "1", "1", 240, 0, true, false, false, false},
        {PU_BOMB, "2", "2", "1", "1", 240, 0, false, false, false, false},
        {PU_CONTROL, "2", "1", "1", "1", 240, 0, false, false, true, false},
        {PU_KICK, "2", "1", "1", "1", 240, 0, false, true, false, false},
        {PU_LIFE, "3", "1", "1", "1", 240, 0, false, false, false, false},
        {PU_POWER, "2", "1", "2", "1", 240, 0, false, false, false, false},
        {PU_SPEED, "2", "1", "1", "2", 240, 0, false, false, false, false},
        {PU_TIME, "2", "1", "1", "1", 270, 0, false, false, false, false},
        {PU_KEY, "2", "1", "1", "1", 240, 0, false, false, false, true},
        {PU_GOLD, "2", "1", "1", "1", 240, 1, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        build({}, c.type);
        pickUp(c.type);
        EXPECT_TRUE(level->getActivePowerUps().empty()) << "the item is taken off the board";
        EXPECT_EQ(level->getLivesLabel()->getString(), c.lives);
        EXPECT_EQ(level->getBombLabel()->getString(), c.bombs);
        EXPECT_EQ(level->getPowerLabel()->getString(), c.power);
        EXPECT_EQ(level->getSpeedLabel()->getString(), c.speed);
        EXPECT_EQ(level->getTimeLeft(), c.time);
        EXPECT_EQ(level->getTimeLabel()->getString(), "4:00") << "the clock catches up at its own tick";
        EXPECT_EQ(level->getGoldQuantity(), c.gold);
        EXPECT_EQ(level->getArmorEnable(), c.armor);
        EXPECT_EQ(level->getBomberPlayer()->getShieldSprite()->isVisible(), c.armor);
        EXPECT_EQ(shows(level->getArmorIcon(), "power_up_armor.png"), c.armor);
        EXPECT_EQ(level->getKickBombEnable(), c.kick);
        EXPECT_EQ(level->getBomberPlayer()->getCanKickBomb(), c.kick);
        EXPECT_EQ(shows(level->getKickIcon(), "power_up_kick.png"), c.kick);
        EXPECT_EQ(level->getControlBombEnable(), c.control);
        EXPECT_EQ(level->getExplodeButton()->isVisible(), c.control);
        EXPECT_EQ(shows(level->getControlIcon(), "power_up_control.png"), c.control);
        EXPECT_EQ(level->getKeyFound(), c.key);
        EXPECT_EQ(shows(level->getKeyIcon(), "power_up_key.png"), c.key);
        EXPECT_EQ(shows(level->getExitDoor(), "door_on.png"), c.key);
        EXPECT_EQ(level->getBomberPlayer()->getBomberPlayerSpeed(), c.type == PU_SPEED ? 130 : 120);
        EXPECT_EQ(effects("Audio/eat_item.wav"), 1u);
        leaveLevel();
        TearDown();
        SetUp();
    }
}

TEST_F(Hud, AnItemIsTakenOnlyWhenThePlayersCentreIsOnIt) {
    build({}, PU_BOMB);
    PlayerPowerUp* item = nullptr;
    for (PlayerPowerUp* candidate : level->getPowerUps()) {
        if (candidate->getPowerUpType() == PU_BOMB) item = candidate;
    }
    ASSERT_NE(item, nullptr);
    level->getBomberPlayer()->setPosition(item->getPosition());
    step();
    EXPECT_EQ(level->getBombQuantity(), 1) << "still under its crate";

    level->powerUpDetection(item->getIndexInBoard());
    level->getBomberPlayer()->setPosition(item->getPosition() + engine::Vec2(0, -25));
    step();
    EXPECT_EQ(level->getBombQuantity(), 1) << "the player's centre is off the item";
    level->getBomberPlayer()->setPosition(item->getPosition());
    step();
    EXPECT_EQ(level->getBombQuantity(), 2);
}

TEST_F(Hud, TheShieldEndsOnItsFifteenthTickAndAShieldedPlayerLosesNothing) {
    build({}, PU_ARMOR);
    pickUp(PU_ARMOR);
    level->handlePlayerDie();
    EXPECT_EQ(level->getLifeQuantity(), 2);
    EXPECT_FALSE(level->getBomberPlayer()->getPlayerTemporaryDeathStatus());

    step(15 * kSecond - 3);
    EXPECT_TRUE(level->getArmorEnable()) << "fourteen ticks";
    step(3);
    EXPECT_FALSE(level->getArmorEnable()) << "the fifteenth";
    EXPECT_FALSE(level->getBomberPlayer()->getShieldSprite()->isVisible());
    EXPECT_TRUE(shows(level->getArmorIcon(), "pu_armor_label.png"));
    level->handlePlayerDie();
    EXPECT_EQ(level->getLifeQuantity(), 1);
}

TEST_F(Hud, AHitFreezesThePlayerForAThirdAndProtectsItForHalfASecond) {
    build();
    BomberPlayer* player = level->getBomberPlayer();
    level->handlePlayerDie();
    EXPECT_EQ(level->getLifeQuantity(), 1);
    EXPECT_EQ(level->getLivesLabel()->getString(), "1");
    EXPECT_EQ(player->getRemainLiveLabel()->getString(), "1");
    EXPECT_TRUE(player->getRemainLiveIndicator()->isVisible());
    EXPECT_TRUE(player->getPlayerTemporaryDeathStatus());

    step(17);
    EXPECT_TRUE(player->getPlayerTemporaryDeathStatus()) << "0.28 s";
    level->handlePlayerDie();
    EXPECT_EQ(level->getLifeQuantity(), 1) << "protected";
    step(2);
    EXPECT_FALSE(player->getPlayerTemporaryDeathStatus()) << "0.32 s";
    EXPECT_TRUE(level->getPlayerExplosionProof());
    step(10);
    EXPECT_TRUE(level->getPlayerExplosionProof()) << "0.48 s";
    step(2);
    EXPECT_FALSE(level->getPlayerExplosionProof()) << "0.52 s";

    step(2 * kSecond - 33);
    EXPECT_TRUE(player->getRemainLiveIndicator()->isVisible()) << "one tick of the indicator";
    step(3);
    EXPECT_FALSE(player->getRemainLiveIndicator()->isVisible()) << "two";
}

TEST_F(Hud, ASecondHitOrASecondArmourStartsItsSecondsAfresh) {
    build({{SavedKeys::LIFE_QUANTITY, 3}});
    BomberPlayer* player = level->getBomberPlayer();
    level->handlePlayerDie();
    step(36);
    level->handlePlayerDie();
    ASSERT_EQ(level->getLifeQuantity(), 1);
    step(2 * kSecond - 3);
    EXPECT_TRUE(player->getRemainLiveIndicator()->isVisible()) << "two seconds from the second hit";
    step(3);
    EXPECT_FALSE(player->getRemainLiveIndicator()->isVisible());

    level->handlePlayerHitPowerUP(PU_ARMOR);
    step(7 * kSecond + 30);
    level->handlePlayerHitPowerUP(PU_ARMOR);
    step(15 * kSecond - 3);
    EXPECT_TRUE(level->getArmorEnable()) << "fifteen ticks from the second armour";
    step(3);
    EXPECT_FALSE(level->getArmorEnable());
}

TEST_F(Hud, ALostLifeTakesKickAndRemoteDetonationOnly) {
    build({{SavedKeys::BOMB_QUANTITY, 3},
           {SavedKeys::POWER_QUANTITY, 2},
           {SavedKeys::SPEED_QUANTITY, 2},
           {SavedKeys::LIFE_QUANTITY, 3},
           {SavedKeys::KICK_BOMB_ENABLE, 1},
           {SavedKeys::CONTROL_BOMB_ENABLE, 1}});
    level->handlePlayerDie();
    EXPECT_FALSE(level->getKickBombEnable());
    EXPECT_FALSE(level->getBomberPlayer()->getCanKickBomb());
    EXPECT_TRUE(shows(level->getKickIcon(), "pu_kick_label.png"));
    EXPECT_FALSE(level->getControlBombEnable());
    EXPECT_FALSE(level->getExplodeButton()->isVisible());
    EXPECT_TRUE(shows(level->getControlIcon(), "pu_control_label.png"));
    EXPECT_EQ(level->getBombQuantity(), 3);
    EXPECT_EQ(level->getPowerQuantity(), 2);
    EXPECT_EQ(level->getSpeedQuantity(), 2);
    EXPECT_EQ(level->getBomberPlayer()->getBomberPlayerSpeed(), 130);
    EXPECT_EQ(level->getTimeLeft(), 240);
}

TEST_F(Hud, TwoEnemiesTouchingThePlayerInOneFrameCostOneLife) {
    build({}, -1, 2);
    ASSERT_EQ(level->getEnemies().size(), 2u);
    level->getBomberPlayer()->setPosition(level->getEnemies().front()->getPosition());
    step();
    EXPECT_EQ(level->getLifeQuantity(), 1);
    EXPECT_FALSE(level->isGameStopped());
}

TEST_F(Hud, TheLastLifeStopsTheLevelAndTheDyingPlayerStaysFrozen) {
    build();
    level->handlePlayerDie();
    step(kSecond);
    level->handlePlayerDie();
    EXPECT_EQ(level->getLifeQuantity(), 0);
    EXPECT_TRUE(level->isGameStopped());
    EXPECT_TRUE(level->getBomberPlayer()->getPlayerDeadStatus());
    step(kSecond);
    EXPECT_TRUE(level->getBomberPlayer()->getPlayerTemporaryDeathStatus());
}

TEST_F(Hud, SpaceLaysABombAndEOrLeftCtrlSetItOffOnlyWhileTheExplodeButtonShows) {
    build({{SavedKeys::BOMB_QUANTITY, 2}});
    backend->keyPress(KeyCode::Space);
    backend->keyRelease(KeyCode::Space);
    step();
    ASSERT_EQ(level->getActiveBombs().size(), 1u);
    Bomb* bomb = level->getActiveBombs().front();

    backend->keyPress(KeyCode::E);
    step();
    EXPECT_FALSE(bomb->getAlreadyExploded()) << "no explode button yet";

    level->handlePlayerHitPowerUP(PU_CONTROL);
    backend->keyPress(KeyCode::LeftCtrl);
    step();
    EXPECT_TRUE(bomb->getAlreadyExploded());
}

TEST_F(Hud, TheKeysGoThroughTheButtonsOwnCallbacks) {
    build();
    int presses = 0;
    level->getBombButton()->setCallback([&presses](engine::Ref*) { ++presses; });
    backend->keyPress(KeyCode::Space);
    step();
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(level->getActiveBombs().empty());
    level->getBombButton()->setEnabled(false);
    backend->keyPress(KeyCode::Space);
    step();
    EXPECT_EQ(presses, 1) << "a disabled button calls nothing";
}

}  // namespace
}  // namespace gametest
