/*
 * Plays a built level and reads the results of pick-ups, hits, lives and keys from its state, the
 * player and the bar. Purchases go into the key-value store before the level is built, because the
 * level takes its starting quantities from there. A test then moves the player, calls the level's
 * handlers or sends key presses, and steps frames to let the change take effect. Timed effects are
 * counted in frames, with checks a few frames either side of the expected end.
 */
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

// Compares pointers, so it relies on the cache giving out the same frame object for the same name.
bool shows(const engine::Sprite* sprite, const char* frame) {
    return sprite->getSpriteFrame() == engine::SpriteFrameCache::getInstance().getSpriteFrameByName(frame);
}

class Hud : public LevelTestBed {
protected:
    // The item type is also the index into powerUpCounts, so the range check keeps values such as
    // the default -1 out of the array; gold has its own count. Stored values must be flushed
    // before buildFixture(). For example, build({}, -1, 2) adds no item and fills enemy slots 0
    // and 1.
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

    // Lives, bombs, power and speed, as the bar shows them.
    std::vector<std::string> quantityLabels() const {
        const LevelHud& hud = level->getHud();
        return {hud.getLivesLabel()->getString(), hud.getBombLabel()->getString(), hud.getPowerLabel()->getString(),
                hud.getSpeedLabel()->getString()};
    }

    GameScene* level = nullptr;
};

// Empty icons use the pu_..._label frames and gained ones the power_up_... frames. The explode
// button exists from the start and is merely hidden.
TEST_F(Hud, WithNothingStoredTheBarShowsTheBaseQuantitiesAndEmptyIcons) {
    build();
    EXPECT_EQ(quantityLabels(), (std::vector<std::string>{"2", "1", "1", "1"}));
    EXPECT_EQ(level->getHud().getTimeLabel()->getString(), "4:00");
    EXPECT_TRUE(shows(level->getHud().getIcon(LevelHud::Icon::Key), "pu_key_label.png"));
    EXPECT_TRUE(shows(level->getHud().getIcon(LevelHud::Icon::Control), "pu_control_label.png"));
    EXPECT_TRUE(shows(level->getHud().getIcon(LevelHud::Icon::Kick), "pu_kick_label.png"));
    EXPECT_TRUE(shows(level->getHud().getIcon(LevelHud::Icon::Armor), "pu_armor_label.png"));
    ASSERT_NE(level->getExplodeButton(), nullptr);
    EXPECT_FALSE(level->getExplodeButton()->isVisible());
    ASSERT_NE(level->getBombButton(), nullptr);
    EXPECT_EQ(level->getBombButton()->getPosition(), engine::Vec2(710, 85));
    EXPECT_EQ(level->getBombButton()->getPriority(), -1000);
}

// The four quantities all differ, so a label that showed the wrong one would be noticed.
TEST_F(Hud, StoredPurchasesShowOnTheBar) {
    build({{SavedKeys::LIFE_QUANTITY, 5},
           {SavedKeys::BOMB_QUANTITY, 3},
           {SavedKeys::POWER_QUANTITY, 4},
           {SavedKeys::SPEED_QUANTITY, 2},
           {SavedKeys::CONTROL_BOMB_ENABLE, 1},
           {SavedKeys::KICK_BOMB_ENABLE, 1}});
    EXPECT_EQ(quantityLabels(), (std::vector<std::string>{"5", "3", "4", "2"}));
    EXPECT_TRUE(shows(level->getHud().getIcon(LevelHud::Icon::Control), "power_up_control.png"));
    EXPECT_TRUE(shows(level->getHud().getIcon(LevelHud::Icon::Kick), "power_up_kick.png"));
    EXPECT_TRUE(level->getExplodeButton()->isVisible());
}

// 2147483647 is the largest 32-bit int; adding one to it would overflow, so the total has to stay
// where it is.
TEST_F(Hud, GoldPickedUpOnAFullPurseKeepsItFull) {
    build({{SavedKeys::GOLD_QUANTITY, 2147483647}}, PU_GOLD);
    pickUp(PU_GOLD);
    EXPECT_EQ(level->getState().goldQuantity, 2147483647);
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
        EXPECT_TRUE(level->getState().activePowerUps.empty()) << "the item is taken off the board";
        EXPECT_EQ(level->getHud().getLivesLabel()->getString(), c.lives);
        EXPECT_EQ(level->getHud().getBombLabel()->getString(), c.bombs);
        EXPECT_EQ(level->getHud().getPowerLabel()->getString(), c.power);
        EXPECT_EQ(level->getHud().getSpeedLabel()->getString(), c.speed);
        EXPECT_EQ(level->getState().timeLeft, c.time);
        // For PU_TIME the state is already at 270 seconds here, while the label waits for the next
        // clock tick to be redrawn.
        EXPECT_EQ(level->getHud().getTimeLabel()->getString(), "4:00") << "the clock catches up at its own tick";
        EXPECT_EQ(level->getState().goldQuantity, c.gold);
        EXPECT_EQ(level->getState().armorEnable, c.armor);
        EXPECT_EQ(level->getState().bomberPlayer->getShieldSprite()->isVisible(), c.armor);
        EXPECT_EQ(shows(level->getHud().getIcon(LevelHud::Icon::Armor), "power_up_armor.png"), c.armor);
        EXPECT_EQ(level->getState().kickBombEnable, c.kick);
        EXPECT_EQ(level->getState().bomberPlayer->getCanKickBomb(), c.kick);
        EXPECT_EQ(shows(level->getHud().getIcon(LevelHud::Icon::Kick), "power_up_kick.png"), c.kick);
        EXPECT_EQ(level->getState().controlBombEnable, c.control);
        EXPECT_EQ(level->getExplodeButton()->isVisible(), c.control);
        EXPECT_EQ(shows(level->getHud().getIcon(LevelHud::Icon::Control), "power_up_control.png"), c.control);
        EXPECT_EQ(level->getState().keyFound, c.key);
        EXPECT_EQ(shows(level->getHud().getIcon(LevelHud::Icon::Key), "power_up_key.png"), c.key);
        EXPECT_EQ(shows(level->getState().exitDoor, "door_on.png"), c.key);
        EXPECT_EQ(level->getState().bomberPlayer->getBomberPlayerSpeed(), c.type == PU_SPEED ? 130 : 120);
        EXPECT_EQ(effects("Audio/eat_item.wav"), 1u);
        // The check above expects one eat sound per case, so nothing recorded may carry over to
        // the next one. The last SetUp() is paired with the TearDown() that GoogleTest calls after
        // the test body.
        leaveLevel();
        TearDown();
        SetUp();
    }
}

TEST_F(Hud, AnItemIsTakenOnlyWhenThePlayersCentreIsOnIt) {
    build({}, PU_BOMB);
    PlayerPowerUp* item = nullptr;
    for (PlayerPowerUp* candidate : level->getState().powerUps) {
        if (candidate->getPowerUpType() == PU_BOMB) item = candidate;
    }
    ASSERT_NE(item, nullptr);
    level->getState().bomberPlayer->setPosition(item->getPosition());
    step();
    EXPECT_EQ(level->getState().bombQuantity, 1) << "still under its crate";

    // Uncovers the item without laying a bomb. Its square reaches 20 from its centre, so an offset
    // of 25 leaves the player's centre 5 outside.
    level->getBlasts().powerUpDetection(item->getIndexInBoard());
    level->getState().bomberPlayer->setPosition(item->getPosition() + engine::Vec2(0, -25));
    step();
    EXPECT_EQ(level->getState().bombQuantity, 1) << "the player's centre is off the item";
    level->getState().bomberPlayer->setPosition(item->getPosition());
    step();
    EXPECT_EQ(level->getState().bombQuantity, 2);
}

// After 897 frames the shield is three frames short of 15 seconds; three more reach 900. The
// second death call then takes a life, so the protection has ended along with the picture.
TEST_F(Hud, TheShieldEndsOnItsFifteenthTickAndAShieldedPlayerLosesNothing) {
    build({}, PU_ARMOR);
    pickUp(PU_ARMOR);
    level->handlePlayerDie();
    EXPECT_EQ(level->getState().lifeQuantity, 2);
    EXPECT_FALSE(level->getState().bomberPlayer->getPlayerTemporaryDeathStatus());

    step(15 * kSecond - 3);
    EXPECT_TRUE(level->getState().armorEnable) << "fourteen ticks";
    step(3);
    EXPECT_FALSE(level->getState().armorEnable) << "the fifteenth";
    EXPECT_FALSE(level->getState().bomberPlayer->getShieldSprite()->isVisible());
    EXPECT_TRUE(shows(level->getHud().getIcon(LevelHud::Icon::Armor), "pu_armor_label.png"));
    level->handlePlayerDie();
    EXPECT_EQ(level->getState().lifeQuantity, 1);
}

// Counted from the hit, the checks fall at frames 17, 19, 29 and 31. The freeze ends between the
// first two and the protection between the last two, so for a while the player moves but cannot be
// hurt.
TEST_F(Hud, AHitFreezesThePlayerForAThirdAndProtectsItForHalfASecond) {
    build();
    BomberPlayer* player = level->getState().bomberPlayer;
    level->handlePlayerDie();
    EXPECT_EQ(level->getState().lifeQuantity, 1);
    EXPECT_EQ(level->getHud().getLivesLabel()->getString(), "1");
    EXPECT_EQ(player->getRemainLiveLabel()->getString(), "1");
    EXPECT_TRUE(player->getRemainLiveIndicator()->isVisible());
    EXPECT_TRUE(player->getPlayerTemporaryDeathStatus());

    step(17);
    EXPECT_TRUE(player->getPlayerTemporaryDeathStatus()) << "0.28 s";
    level->handlePlayerDie();
    EXPECT_EQ(level->getState().lifeQuantity, 1) << "protected";
    step(2);
    EXPECT_FALSE(player->getPlayerTemporaryDeathStatus()) << "0.32 s";
    EXPECT_TRUE(level->getState().playerExplosionProof);
    step(10);
    EXPECT_TRUE(level->getState().playerExplosionProof) << "0.48 s";
    step(2);
    EXPECT_FALSE(level->getState().playerExplosionProof) << "0.52 s";

    // 31 frames have passed since the hit: 87 more make 118, just before the second tick at 120,
    // and the last three make 121.
    step(2 * kSecond - 33);
    EXPECT_TRUE(player->getRemainLiveIndicator()->isVisible()) << "one tick of the indicator";
    step(3);
    EXPECT_FALSE(player->getRemainLiveIndicator()->isVisible()) << "two";
}

TEST_F(Hud, ASecondHitOrASecondArmourStartsItsSecondsAfresh) {
    build({{SavedKeys::LIFE_QUANTITY, 3}});
    BomberPlayer* player = level->getState().bomberPlayer;
    level->handlePlayerDie();
    // 36 frames outlast the protection, so the second hit counts. A timer left over from the first
    // hit would hide the indicator 84 frames after the second, before the check at 117.
    step(36);
    level->handlePlayerDie();
    ASSERT_EQ(level->getState().lifeQuantity, 1);
    step(2 * kSecond - 3);
    EXPECT_TRUE(player->getRemainLiveIndicator()->isVisible()) << "two seconds from the second hit";
    step(3);
    EXPECT_FALSE(player->getRemainLiveIndicator()->isVisible());

    level->handlePlayerHitPowerUP(PU_ARMOR);
    // Seven and a half ticks pass between the armours. The first one's end would come 450 frames
    // after the second, and a fresh count on the old tick rhythm would end after 870; the check at
    // 897 catches both.
    step(7 * kSecond + 30);
    level->handlePlayerHitPowerUP(PU_ARMOR);
    step(15 * kSecond - 3);
    EXPECT_TRUE(level->getState().armorEnable) << "fifteen ticks from the second armour";
    step(3);
    EXPECT_FALSE(level->getState().armorEnable);
}

// Bought quantities survive the hit, while each lost ability must disappear from the state and the
// bar together. Speed 2 still means 130.
TEST_F(Hud, ALostLifeTakesKickAndRemoteDetonationOnly) {
    build({{SavedKeys::BOMB_QUANTITY, 3},
           {SavedKeys::POWER_QUANTITY, 2},
           {SavedKeys::SPEED_QUANTITY, 2},
           {SavedKeys::LIFE_QUANTITY, 3},
           {SavedKeys::KICK_BOMB_ENABLE, 1},
           {SavedKeys::CONTROL_BOMB_ENABLE, 1}});
    level->handlePlayerDie();
    EXPECT_FALSE(level->getState().kickBombEnable);
    EXPECT_FALSE(level->getState().bomberPlayer->getCanKickBomb());
    EXPECT_TRUE(shows(level->getHud().getIcon(LevelHud::Icon::Kick), "pu_kick_label.png"));
    EXPECT_FALSE(level->getState().controlBombEnable);
    EXPECT_FALSE(level->getExplodeButton()->isVisible());
    EXPECT_TRUE(shows(level->getHud().getIcon(LevelHud::Icon::Control), "pu_control_label.png"));
    EXPECT_EQ(level->getState().bombQuantity, 3);
    EXPECT_EQ(level->getState().powerQuantity, 2);
    EXPECT_EQ(level->getState().speedQuantity, 2);
    EXPECT_EQ(level->getState().bomberPlayer->getBomberPlayerSpeed(), 130);
    EXPECT_EQ(level->getState().timeLeft, 240);
}

// Both enemies start in one cell, so the player meets both at once. The first contact must already
// protect against the second; otherwise 2 lives would drop to 0 and the level would stop.
TEST_F(Hud, TwoEnemiesTouchingThePlayerInOneFrameCostOneLife) {
    build({}, -1, 2);
    ASSERT_EQ(level->getState().enemies.size(), 2u);
    level->getState().bomberPlayer->setPosition(level->getState().enemies.front()->getPosition());
    step();
    EXPECT_EQ(level->getState().lifeQuantity, 1);
    EXPECT_FALSE(level->getState().gameStopped);
}

// The 60 frames between the hits let the protection run out so that the second one lands. An
// ordinary freeze is over by frame 19, but this one must still hold after 60.
TEST_F(Hud, TheLastLifeStopsTheLevelAndTheDyingPlayerStaysFrozen) {
    build();
    level->handlePlayerDie();
    step(kSecond);
    level->handlePlayerDie();
    EXPECT_EQ(level->getState().lifeQuantity, 0);
    EXPECT_TRUE(level->getState().gameStopped);
    EXPECT_TRUE(level->getState().bomberPlayer->getPlayerDeadStatus());
    step(kSecond);
    EXPECT_TRUE(level->getState().bomberPlayer->getPlayerTemporaryDeathStatus());
}

// A key press is followed by a step before its effect is checked. The control item is granted
// through the handler, so none has to lie on the board.
TEST_F(Hud, SpaceLaysABombAndEOrLeftCtrlSetItOffOnlyWhileTheExplodeButtonShows) {
    build({{SavedKeys::BOMB_QUANTITY, 2}});
    backend->keyPress(KeyCode::Space);
    backend->keyRelease(KeyCode::Space);
    step();
    ASSERT_EQ(level->getBlasts().getActiveBombs().size(), 1u);
    Bomb* bomb = level->getBlasts().getActiveBombs().front();

    backend->keyPress(KeyCode::E);
    step();
    EXPECT_FALSE(bomb->getAlreadyExploded()) << "no explode button yet";

    level->handlePlayerHitPowerUP(PU_CONTROL);
    backend->keyPress(KeyCode::LeftCtrl);
    step();
    EXPECT_TRUE(bomb->getAlreadyExploded());
}

// With the callback replaced, Space raises the counter and lays no bomb, which shows that the key
// has no separate path. Disabling the button therefore silences the key too.
TEST_F(Hud, TheKeysGoThroughTheButtonsOwnCallbacks) {
    build();
    int presses = 0;
    level->getBombButton()->setCallback([&presses](engine::Ref*) { ++presses; });
    backend->keyPress(KeyCode::Space);
    step();
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(level->getBlasts().getActiveBombs().empty());
    level->getBombButton()->setEnabled(false);
    backend->keyPress(KeyCode::Space);
    step();
    EXPECT_EQ(presses, 1) << "a disabled button calls nothing";
}

}  // namespace
}  // namespace gametest
