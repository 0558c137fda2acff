/*
 * Plays small levels to their ends, by the clock, by lost lives or through the exit door, and
 * checks the music, popups, ad requests, saved values and scene change that follow. Tests build a
 * level first, because the fixture's helpers work on the shared `level` pointer that the build
 * sets. Time passes in counted frames, and building already runs one of them, so the exact frame
 * numbers in the checks start from there. Some steps call the level directly instead of running a
 * frame, to fix the order of two events within one frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/scene/TextLabel.h"
#include "engine/store/KeyValueStore.h"
#include "src/enemies/BaseEnemy.h"
#include "src/frontend/PopupGame.h"
#include "src/player/BomberPlayer.h"
#include "src/services/SavedKeys.h"
#include "tests/game/LevelTestBed.h"

namespace gametest {
namespace {

using engine::KeyValueStore;

constexpr int kSecond = 60;
// Frames between the end of a level and what follows it: 90 at 60 a second, so 1.5 s.
constexpr int kPopupWait = 90;

// Every text shown under `node`, depth first.
void collectTexts(const engine::Node& node, std::vector<std::string>& texts) {
    // The cast gives null for nodes that are not labels. Visibility is not looked at, so a text
    // counts for as long as its label hangs in the tree.
    if (const auto* label = dynamic_cast<const engine::TextLabel*>(&node)) texts.push_back(label->getString());
    for (const engine::Node* child : node.getChildren()) collectTexts(*child, texts);
}

// Compares whole strings: "Level 3" is not found in a label reading "Level 37".
bool shows(const engine::Node& node, const std::string& text) {
    std::vector<std::string> texts;
    collectTexts(node, texts);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

int stored(const char* key) { return KeyValueStore::getInstance().getIntegerForKey(key); }

// Writes values straight into the save that SetUp opened; the cases that use it do so before they
// build their level.
void store(const std::vector<std::pair<const char*, int>>& values) {
    for (const auto& [key, value] : values) KeyValueStore::getInstance().setIntegerForKey(key, value);
    KeyValueStore::getInstance().flush();
}

class LevelEnd : public LevelTestBed {
protected:
    // Writes the two-crate room as the given level and builds it, keeping the result in `level`
    // for the helpers. A failed build is reported with EXPECT, since ASSERT cannot be used in a
    // function that returns a value.
    GameScene* build(int enemies = 0, int levelNumber = 1) {
        LevelFixture fixture = levelFromDrawing(kTwoCrateRoom);
        // Enemies of kind 0 on the cell (6, 8), one per slot.
        for (int slot = 0; slot < enemies; ++slot) fixture.values.slots[slot] = {0, 1, 1, 608};
        writeLevel(levelNumber, fixture);
        level = buildLevel(levelNumber);
        EXPECT_NE(level, nullptr) << session.getBuildError();
        return level;
    }

    // Looks the popup up anew on each call, so it gives null before one opens and finds the newer
    // one after an earlier popup was removed.
    PopupGame* popup() const { return dynamic_cast<PopupGame*>(level->getChildByTag(POPUP_TAG)); }

    // Counts the plays of exactly this file, each comparison adding 0 or 1. Plays from the build
    // are included, so a restart of the main music brings its count to 2.
    std::size_t musicPlays(const char* file) const {
        std::size_t count = 0;
        for (const auto& call : backend->getAudio().getCallsNamed("playBackgroundMusic")) {
            count += call.arguments[0].asString() == file;
        }
        return count;
    }

    std::size_t requests(const char* name) const {
        std::size_t count = 0;
        for (const auto& request : platform.getRequests()) count += request.name == name;
        return count;
    }

    // Loses both starting lives, a second apart.
    void loseEveryLife() {
        // No frame runs after the second death, so a wait that the caller steps through is counted
        // from the very moment the last life goes.
        level->handlePlayerDie();
        step(kSecond);
        level->handlePlayerDie();
    }

    // Taking the key moves the player onto the key and runs a frame, so the move to the door has
    // to come last. The door is not tested until the caller steps or asks for the check.
    void standInTheOpenDoor() {
        takeItem(level, PU_KEY);
        level->getState().bomberPlayer->setPosition(level->getState().exitDoor->getPosition());
    }

    // Hands the same oversized rectangle to all four arms, so an enemy is hit wherever it stands.
    // It runs no frame, which lets a test look at the level between the last kill and the next
    // door check.
    void killEveryEnemy() {
        const engine::Rect everywhere(-1000, -1000, 10000, 10000);
        level->getBlasts().checkExplodeEnemy(perArm(everywhere, everywhere, everywhere, everywhere));
    }

    // Null until a build sets it; tests that loop over cases set it again for each one.
    GameScene* level = nullptr;
};

TEST_F(LevelEnd, TheClockTicksFromTheBuildAndRunsOutShowingZero) {
    build();
    EXPECT_EQ(level->getHud().getTimeLabel()->getString(), "4:00");
    // The build ran frame 1, so these 58 bring the total to 59, one short of the first tick. The
    // next frame is the 60th and shows 3:59.
    step(kSecond - 2);
    EXPECT_EQ(level->getHud().getTimeLabel()->getString(), "4:00");
    step(1);
    EXPECT_EQ(level->getHud().getTimeLabel()->getString(), "3:59");

    // Brings the total to 14399 frames; the clock's 240 s are 14400, so the single step after this
    // is the one that ends the level.
    step(239 * kSecond - 1);
    EXPECT_EQ(level->getHud().getTimeLabel()->getString(), "0:01");
    EXPECT_TRUE(session.isPlaying());
    step(1);
    EXPECT_EQ(level->getHud().getTimeLabel()->getString(), "0:00");
    EXPECT_FALSE(session.isPlaying());
    EXPECT_TRUE(level->getState().gameStopped);
    EXPECT_EQ(musicPlays("Audio/bg_music_level_fail.mp3"), 1u);

    step(kPopupWait - 1);
    EXPECT_EQ(popup(), nullptr);
    step(1);
    ASSERT_NE(popup(), nullptr) << "the wait runs although the layer is paused";
    EXPECT_EQ(popup()->getPopupType(), POPUP_GAME_OVER_TIME);
    EXPECT_EQ(requests("showAdFullScreenWithNoCallBack"), 1u);
    EXPECT_EQ(level->getHud().getTimeLabel()->getString(), "0:00");
}

TEST_F(LevelEnd, TheLastLifeLostEndsTheLevelOnceAndTheClockNeverEndsItAgain) {
    build();
    loseEveryLife();
    EXPECT_FALSE(session.isPlaying());
    const int timeAtTheEnd = level->getState().timeLeft;
    step(kPopupWait);
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->getPopupType(), POPUP_GAME_OVER_LIVES);

    // Longer than the full 240 s clock, so a clock still running would have reached zero and ended
    // the level a second time.
    step(250 * kSecond);
    EXPECT_EQ(level->getState().timeLeft, timeAtTheEnd);
    EXPECT_EQ(musicPlays("Audio/bg_music_level_fail.mp3"), 1u);
    EXPECT_EQ(stored(SavedKeys::GAME_OVER_COUNTER), 1);
    EXPECT_EQ(requests("showAdFullScreenWithNoCallBack"), 1u);
}

TEST_F(LevelEnd, AContinueAfterRunningOutOfTimeGivesThirtySecondsAndNoSecondContinue) {
    build();
    step(240 * kSecond + kPopupWait);
    ASSERT_NE(popup(), nullptr);
    // Removed by hand, so that the popup found later can only be the one from the second game
    // over.
    popup()->removeFromParent();
    level->continueFromReward(OVER_TIME);
    EXPECT_TRUE(session.isPlaying());
    EXPECT_FALSE(level->getState().gameStopped);
    EXPECT_EQ(level->getState().timeLeft, 30);
    // The continue sets the time but leaves the label alone; the next tick repaints it, going from
    // 30 straight to 0:29.
    EXPECT_EQ(level->getHud().getTimeLabel()->getString(), "0:00");
    EXPECT_EQ(musicPlays("Audio/bg_music_main.mp3"), 2u);
    step(kSecond);
    EXPECT_EQ(level->getHud().getTimeLabel()->getString(), "0:29");

    // One of the 30 seconds has passed, so 29 more run the clock out, and then the popup wait
    // follows. With the continue used, the popup is the plain game over, and the counter has risen
    // once for each of the two ends.
    step(29 * kSecond + kPopupWait);
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->getPopupType(), POPUP_GAME_OVER);
    EXPECT_EQ(stored(SavedKeys::GAME_OVER_COUNTER), 2);
}

TEST_F(LevelEnd, AContinueAfterLosingEveryLifeGivesOneLifeAndAFreshShield) {
    build();
    loseEveryLife();
    step(kPopupWait);
    popup()->removeFromParent();
    level->continueFromReward(OVER_LIVES);
    EXPECT_EQ(level->getState().lifeQuantity, 1);
    EXPECT_EQ(level->getHud().getLivesLabel()->getString(), "1");
    EXPECT_FALSE(level->getState().bomberPlayer->getPlayerDeadStatus());
    EXPECT_FALSE(level->getState().bomberPlayer->getPlayerTemporaryDeathStatus());
    EXPECT_TRUE(level->getState().armorEnable);
    EXPECT_FALSE(level->getState().playerExplosionProof);

    // The shield lasts fifteen ticks: a death after 14 s costs nothing, and after one second more
    // the same call takes the only life.
    step(14 * kSecond);
    level->handlePlayerDie();
    EXPECT_EQ(level->getState().lifeQuantity, 1) << "still shielded on the fourteenth tick";
    step(kSecond);
    EXPECT_FALSE(level->getState().armorEnable);
    level->handlePlayerDie();
    EXPECT_EQ(level->getState().lifeQuantity, 0);
    step(kPopupWait);
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->getPopupType(), POPUP_GAME_OVER);
}

TEST_F(LevelEnd, TheDoorEndsTheLevelOnlyWithTheKeyNoEnemyAndALifeLeft) {
    build(1);
    level->getState().bomberPlayer->setPosition(level->getState().exitDoor->getPosition());
    step();
    EXPECT_FALSE(level->getOutcome().isLevelCompleted()) << "no key yet";

    standInTheOpenDoor();
    step();
    EXPECT_FALSE(level->getOutcome().isLevelCompleted()) << "an enemy is alive";

    // With the key held and the player already in the door, the enemy was the last thing in the
    // way. The kill alone completes nothing; the next frame's check does.
    killEveryEnemy();
    EXPECT_TRUE(level->getState().enemies.empty());
    EXPECT_FALSE(level->getOutcome().isLevelCompleted());
    step();
    EXPECT_TRUE(level->getOutcome().isLevelCompleted()) << "the frame after the last enemy died";
    EXPECT_TRUE(level->getState().gameStopped);
    // A completion stops the game but leaves the session playing, whereas running out of time or
    // lives turns both off.
    EXPECT_TRUE(session.isPlaying());
    EXPECT_EQ(musicPlays("Audio/bg_music_level_complete.mp3"), 1u);
}

TEST_F(LevelEnd, ALastLifeLostInTheFrameOfTheCompletionLeavesItACompletion) {
    build();
    // Takes the first of the two lives, so that the death after the completion check costs the
    // last one.
    level->handlePlayerDie();
    step(kSecond);
    standInTheOpenDoor();
    const engine::Scene* levelScene = engine::Director::getInstance().getRunningScene();
    // The completion test comes first in the frame; a blast reaching the door
    // later in the same frame still hurts the player.
    level->getOutcome().checkCompleteLevel(0);
    level->handlePlayerDie();
    EXPECT_TRUE(session.isPlaying());
    EXPECT_FALSE(level->isPaused());
    EXPECT_EQ(musicPlays("Audio/bg_music_level_fail.mp3"), 0u);

    step(kPopupWait + 1);
    EXPECT_EQ(popup(), nullptr) << "no game-over popup over a completed level";
    EXPECT_NE(engine::Director::getInstance().getRunningScene(), levelScene) << "the level select follows";
}

TEST_F(LevelEnd, ADeadPlayerInTheOpenDoorNeverCompletes) {
    build();
    // The key is taken while the player still lives and the level has no enemies, so the lost
    // lives alone keep the door from completing.
    takeItem(level, PU_KEY);
    loseEveryLife();
    level->getState().bomberPlayer->setPosition(level->getState().exitDoor->getPosition());
    level->getOutcome().checkCompleteLevel(0);
    EXPECT_FALSE(level->getOutcome().isLevelCompleted());
}

TEST_F(LevelEnd, CompletingALevelStoresTheNextAndRaisesTheHighLevel) {
    struct Case {
        int level;
        int highBefore;
        int current;
        int highAfter;
    };
    // From 37 the next level is 38: a high level of 20 rises to 38, while 50 stays. Level 250
    // wraps round to 1 and leaves the high level at 250.
    for (const Case c : {Case{37, 20, 38, 38}, Case{37, 50, 38, 50}, Case{250, 250, 1, 250}}) {
        SCOPED_TRACE(c.level);
        store({{SavedKeys::GAME_HIGH_LEVEL, c.highBefore}});
        build(0, c.level);
        standInTheOpenDoor();
        step();
        ASSERT_TRUE(level->getOutcome().isLevelCompleted());
        EXPECT_EQ(session.getLevelNumber(), c.current);
        EXPECT_EQ(stored(SavedKeys::GAME_CURRENT_LEVEL), c.current);
        EXPECT_EQ(stored(SavedKeys::GAME_HIGH_LEVEL), c.highAfter);
        leaveLevel();
    }
}

TEST_F(LevelEnd, BannersNameTheLevelAsItOpensAndTheGoldGainedAsItIsWon) {
    struct Case {
        int goldTaken;
        const char* gained;
    };
    for (const Case c : {Case{0, "+0 gold coins"}, Case{1, "+1 gold coin"}, Case{2, "+2 gold coins"}}) {
        SCOPED_TRACE(c.goldTaken);
        // Starting from 40 coins tells the gain apart from the total: with two pieces taken the
        // banner must say +2, not 42.
        store({{SavedKeys::GOLD_QUANTITY, 40}});
        LevelFixture fixture = levelFromDrawing(kTwoCrateRoom);
        // One piece under each crate.
        fixture.values.goldCount = 2;
        writeLevel(37, fixture);
        level = buildLevel(37);
        ASSERT_NE(level, nullptr) << session.getBuildError();
        step();
        EXPECT_TRUE(shows(*level, "Level 37"));
        step(2 * kSecond);
        EXPECT_FALSE(shows(*level, "Level 37")) << "the opening banner goes after two seconds";

        for (int gold = 0; gold < c.goldTaken; ++gold) takeItem(level, PU_GOLD);
        standInTheOpenDoor();
        step();
        ASSERT_TRUE(level->getOutcome().isLevelCompleted());
        EXPECT_TRUE(shows(*level, "Level complete"));
        EXPECT_TRUE(shows(*level, c.gained)) << "only the gold of this level counts";
        leaveLevel();
    }
}

TEST_F(LevelEnd, TheLevelSelectFollowsACompletionAfterTheWaitAndAFade) {
    build();
    standInTheOpenDoor();
    step();
    const engine::Scene* levelScene = engine::Director::getInstance().getRunningScene();
    step(kPopupWait - 1);
    EXPECT_EQ(engine::Director::getInstance().getRunningScene(), levelScene);
    // The first of these frames completes the wait of 90 and the second leaves room for the scene
    // change. The session still has its level then, as the fade is running; 30 frames later it is
    // gone.
    step(2);
    EXPECT_NE(engine::Director::getInstance().getRunningScene(), levelScene) << "the fade starts";
    EXPECT_TRUE(session.hasLevel()) << "the level fades out";
    step(30);
    EXPECT_FALSE(session.hasLevel());
}

TEST_F(LevelEnd, GameOversAreCountedUntilTheRatingIsAnsweredAndStopAtTheTop) {
    const struct {
        int counted;
        int answered;
        int after;
    } cases[] = {{4, 0, 5}, {4, 1, 4}, {2147483647, 0, 2147483647}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counted);
        // Two cases share the count 4, so a failure needs this second trace to tell them apart.
        SCOPED_TRACE(c.answered);
        store({{SavedKeys::GAME_OVER_COUNTER, c.counted}, {SavedKeys::IS_ENABLE_SHOW_RATE_GAME, c.answered}});
        build();
        loseEveryLife();
        // Read without running a frame: the count is stored as the last life goes, not when the
        // popup opens.
        EXPECT_EQ(stored(SavedKeys::GAME_OVER_COUNTER), c.after);
        leaveLevel();
    }
}

}  // namespace
}  // namespace gametest
