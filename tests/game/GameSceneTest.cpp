/*
 * Plays whole levels through the scene and checks what surrounds the game: music and
 * advertisements, pausing and its popup, the camera, stored purchases and the starting positions.
 * Most tests build a room, act through keys, touches or the level's state, step some frames, and
 * then read the state or the recorded audio calls. The session and the key-value store outlive a
 * level, so purchases have to be stored before the build, and what leaving writes back is read
 * afterwards. Frames run at 60 per second, which is how the waits below are counted.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawList.h"
#include "engine/store/KeyValueStore.h"
#include "src/bombs/Bomb.h"
#include "src/bombs/BombPool.h"
#include "src/controls/MButton.h"
#include "src/enemies/BaseEnemy.h"
#include "src/frontend/PopupGame.h"
#include "src/player/BomberPlayer.h"
#include "src/services/SavedKeys.h"
#include "tests/game/LevelTestBed.h"

namespace gametest {
namespace {

using engine::KeyCode;
using engine::Vec2;

class Level : public LevelTestBed {
protected:
    // The room with three random crates and two wandering enemies.
    GameScene* buildRoom(const std::vector<std::string>& drawing = kOpenRoom) {
        LevelFixture fixture = levelFromDrawing(drawing);
        fixture.values.randomTileCount = 3;
        fixture.values.slots[0] = {0, 1, 2, 0};
        return buildFixture(fixture);
    }

    // Null when the level has no child with the popup's tag, because a dynamic_cast of null gives
    // null.
    PopupGame* popupOf(GameScene* level) const {
        return dynamic_cast<PopupGame*>(level->getChildByTag(POPUP_TAG));
    }

    // The frame after the release gives the scene a chance to act on the key before the test
    // looks.
    void pressBack() {
        backend->keyPress(KeyCode::Back);
        backend->keyRelease(KeyCode::Back);
        step();
    }

    // Counts everything recorded so far, so a test interested in a single stretch takes the count
    // before it and compares.
    std::size_t audioCalls(const char* name) const { return backend->getAudio().getCallsNamed(name).size(); }
};

TEST_F(Level, TheBuildPlaysTheLevelMusicAndAsksForTheAdvertisementsInOrder) {
    buildRoom();
    const auto music = backend->getAudio().getCallsNamed("playBackgroundMusic");
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0].arguments[0].asString(), "Audio/bg_music_main.mp3");
    EXPECT_TRUE(music[0].arguments[1].asBool());
    // The lists are compared whole, so an extra request or a different order fails as well.
    EXPECT_EQ(platform.getRequestNames(), (std::vector<std::string>{"loadAdFullScreen", "hideAdBanner"}));
    EXPECT_TRUE(session.isPlaying());
}

// The frame that shows a game over draws only pictures the level held from
// its build, so they were readied as the level entered.
TEST_F(Level, EveryFormOfTheGameOverDrawsOnlyPicturesTheLevelHeldFromItsBuild) {
    struct Form {
        GameOverType reason;
        bool offersContinue;
    };
    for (const Form form : {Form{OVER_LIVES, false}, Form{OVER_LIVES, true}, Form{OVER_TIME, true}}) {
        SCOPED_TRACE(::testing::Message() << "reason " << form.reason << " continue " << form.offersContinue);
        // Gives each form a level of its own, so pictures brought in by the popup of one form
        // cannot count as held for the next.
        leaveLevel();
        GameScene* level = buildRoom();
        ASSERT_NE(level, nullptr);
        std::map<std::string, bool> held;
        // This must be collected before the game over is shown, or the popup's own pictures would
        // be among those held.
        engine::DrawList::picturesOf(*level, held);
        session.getScreens().showGameOver(*level, form.reason, form.offersContinue);
        PopupGame* popup = popupOf(level);
        ASSERT_NE(popup, nullptr);
        std::map<std::string, bool> drawn;
        engine::DrawList::picturesOf(*popup, drawn);
        // With nothing drawn, the loop below would pass without checking a picture.
        EXPECT_FALSE(drawn.empty());
        for (const auto& [picture, premultiplied] : drawn) {
            const auto found = held.find(picture);
            ASSERT_NE(found, held.end()) << picture;
            // A picture held with the other alpha setting does not count as the one that the popup
            // draws.
            EXPECT_EQ(found->second, premultiplied) << picture;
        }
    }
}

TEST_F(Level, PausingStopsTheLevelOnceAndOpensOnePopup) {
    GameScene* level = buildRoom();
    level->handlePauseGame();
    EXPECT_TRUE(level->getState().gameStopped);
    EXPECT_TRUE(level->isPaused());
    ASSERT_NE(popupOf(level), nullptr);
    EXPECT_EQ(popupOf(level)->getPopupType(), POPUP_PAUSE);
    for (const BaseEnemy* enemy : level->getState().enemies) EXPECT_TRUE(enemy->isPaused());
    // Goes through the whole pool, not just the bombs that are lying on the board.
    for (const Bomb* bomb : level->getBombs().getBombPool()) EXPECT_TRUE(bomb->isPaused());
    EXPECT_EQ(audioCalls("pauseAllEffects"), 1u);
    EXPECT_EQ(backend->getAudio().getCallsNamed("pauseBackgroundMusic").size(), 0u) << "the music plays on";

    level->handlePauseGame();
    EXPECT_EQ(audioCalls("pauseAllEffects"), 1u) << "a second pause is ignored";
    std::size_t popups = 0;
    for (const engine::Node* child : level->getChildren()) popups += child->getTag() == POPUP_TAG;
    EXPECT_EQ(popups, 1u);

    // While stopped the frame does nothing, not even the footstep test.
    const std::size_t stops = audioCalls("stopEffect");
    // A running level calls stopEffect in each frame in which the player stands. A count that
    // stays the same over five frames therefore shows that the frame's work is skipped.
    step(5);
    EXPECT_EQ(audioCalls("stopEffect"), stops);
}

TEST_F(Level, TheBackKeyPausesAndClosesThePausePopupOnlyOnceItHasShown) {
    GameScene* level = buildRoom();
    pressBack();
    PopupGame* popup = popupOf(level);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(level->getState().gameStopped);

    pressBack();
    EXPECT_EQ(popupOf(level), popup) << "still popping in: the back key does nothing";
    EXPECT_FALSE(popup->isFinishedShow());

    step(36);  // the 0.5 s elastic scale and its 0.1 s wait
    ASSERT_TRUE(popup->isFinishedShow());
    pressBack();
    EXPECT_NE(popupOf(level), nullptr) << "it pops out over 0.2 s";
    // 12 frames are the 0.2 s of the closing animation. The level is released only after the popup
    // has gone, together with the enemies and the sound effects.
    step(12);
    EXPECT_EQ(popupOf(level), nullptr);
    EXPECT_FALSE(level->getState().gameStopped);
    EXPECT_FALSE(level->isPaused());
    EXPECT_EQ(audioCalls("resumeAllEffects"), 1u);
    for (const BaseEnemy* enemy : level->getState().enemies) EXPECT_FALSE(enemy->isPaused());
    EXPECT_FALSE(level->getState().bomberPlayer->getPlayerRunningStatus()) << "the player stands until told to walk";
}

TEST_F(Level, TheBackKeyLeavesAPopupAloneWhenNoLevelIsBeingPlayed) {
    GameScene* level = buildRoom();
    pressBack();
    step(40);
    PopupGame* popup = popupOf(level);
    ASSERT_TRUE(popup && popup->isFinishedShow());

    // The popup has finished showing, so the forgotten level is the one thing left to keep the
    // back key from closing it.
    session.forgetLevel();
    pressBack();
    // Longer than the 12 frames that closing takes, so a popup that had wrongly begun to close
    // would be gone by now.
    step(15);
    EXPECT_EQ(popupOf(level), popup);
    EXPECT_TRUE(level->getState().gameStopped);
}

TEST_F(Level, TheResumeButtonClosesThePopupAtOnceAndThePopupSwallowsOtherTouches) {
    GameScene* level = buildRoom();
    ASSERT_NE(level->getPauseButton(), nullptr);
    backend->touchDown(0, Vec2(760, 450));
    backend->touchUp(0, Vec2(760, 450));
    step();
    ASSERT_NE(popupOf(level), nullptr) << "the pause button pauses";
    // Waits until the popup has finished appearing, which takes 36 frames.
    step(40);

    // The pause button lies under the popup now: the popup takes the touch.
    backend->touchDown(1, Vec2(760, 450));
    backend->touchUp(1, Vec2(760, 450));
    step();
    ASSERT_NE(popupOf(level), nullptr);

    // The resume button sits right of the panel's centre.
    backend->touchDown(2, Vec2(520, 190));
    backend->touchUp(2, Vec2(520, 190));
    // A single frame is enough here, whereas closing with the back key plays the 0.2 s animation
    // first.
    step();
    EXPECT_EQ(popupOf(level), nullptr);
    EXPECT_FALSE(level->getState().gameStopped);
}

TEST_F(Level, TheFootstepEffectLoopsWhileThePlayerRunsAndIsStoppedEveryStandingFrame) {
    GameScene* level = buildRoom();
    const std::size_t stopsBefore = audioCalls("stopEffect");
    step(3);
    EXPECT_EQ(audioCalls("stopEffect"), stopsBefore + 3);

    level->getState().bomberPlayer->setPlayerRunningStatus(true);
    // Four running frames must give one playEffect: the sound is started once and loops, and is
    // not started anew in each frame.
    step(4);
    const auto plays = backend->getAudio().getCallsNamed("playEffect");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].arguments[0].asString(), "Audio/move.wav");
    EXPECT_TRUE(plays[0].arguments[1].asBool());

    level->getState().bomberPlayer->setPlayerRunningStatus(false);
    step();
    const auto stops = backend->getAudio().getCallsNamed("stopEffect");
    EXPECT_EQ(stops.back().arguments[0].asInt(), 1) << "the id the loop was given";
}

TEST_F(Level, TheCameraStaysStillOnANarrowBoardAndScrollsAWideOne) {
    GameScene* narrow = buildRoom({
        "###########", "#.........#", "#.........#", "#.........#", "#.........#", "#.........#",
        "#.........#", "#.........#", "#.........#", "#S........#", "###########",
    });
    // The centres of the first and last open columns. The board is 440 units wide, so with its
    // layer at 180 it reaches from 180 to 620 wherever the player stands.
    for (float x : {60.f, 380.f}) {
        narrow->getState().bomberPlayer->setPosition(x, 60);
        step();
        EXPECT_EQ(narrow->getState().boardLayer->getPositionX(), 180) << x;
    }
    leaveLevel();

    std::vector<std::string> wide(11, "#" + std::string(48, '.') + "#");
    wide.front() = wide.back() = std::string(50, '#');
    // Rows are drawn from the top, so index 9 of 11 is row 1 and the start is column 1, row 1.
    wide[9][1] = 'S';
    GameScene* level = buildRoom(wide);
    // In the middle the layer follows the player and keeps it at 400: 1000 - 600. Near the ends
    // that would take 340 and -1540, but the layer stops at 180 and -1380. The 2000 units of the
    // board then begin at 180 or end at 620, the same edges as on the narrow board.
    const std::pair<float, float> cases[] = {{60, 180}, {1000, -600}, {1940, -1380}};
    for (const auto& [x, layerX] : cases) {
        level->getState().bomberPlayer->setPosition(x, 60);
        step();
        EXPECT_EQ(level->getState().boardLayer->getPositionX(), layerX) << x;
    }
}

TEST_F(Level, StoredPurchasesSetTheStartingQuantitiesAndLeavingSpendsThemAndSavesTheGold) {
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    const std::pair<const char*, int> stored[] = {
        {SavedKeys::GOLD_QUANTITY, 7},     {SavedKeys::BOMB_QUANTITY, 4}, {SavedKeys::LIFE_QUANTITY, 1},
        {SavedKeys::TIME_QUANTITY, 330},   {SavedKeys::SPEED_QUANTITY, 3}, {SavedKeys::KICK_BOMB_ENABLE, 1},
    };
    // The quantities are taken over while the level is built, so they have to be in the store
    // before buildRoom.
    for (const auto& [key, value] : stored) store.setIntegerForKey(key, value);
    store.flush();

    GameScene* level = buildRoom();
    EXPECT_EQ(level->getState().goldQuantity, 7);
    EXPECT_EQ(level->getState().bombQuantity, 4);
    // No power was stored, so this is the base value. Armour and bomb control were not stored
    // either and stay off.
    EXPECT_EQ(level->getState().powerQuantity, 1);
    EXPECT_EQ(level->getState().lifeQuantity, 2) << "a stored 1 counts as the base of 2";
    EXPECT_EQ(level->getState().timeLeft, 330);
    EXPECT_EQ(level->getHud().getTimeLabel()->getString(), "5:30");
    EXPECT_TRUE(level->getState().kickBombEnable);
    EXPECT_TRUE(level->getState().bomberPlayer->getCanKickBomb());
    EXPECT_EQ(level->getState().bomberPlayer->getBomberPlayerSpeed(), 140);
    EXPECT_FALSE(level->getState().armorEnable);
    EXPECT_FALSE(level->getState().controlBombEnable);

    leaveLevel();
    // Purchases last for one level: their keys are 0 after leaving, even though nothing was used
    // up in play. The gold is written back and keeps its 7.
    for (const char* key : SavedKeys::PURCHASE_KEYS) EXPECT_EQ(store.getIntegerForKey(key), 0) << key;
    EXPECT_EQ(store.getIntegerForKey(SavedKeys::GOLD_QUANTITY), 7);
    EXPECT_FALSE(session.isPlaying());
}

TEST_F(Level, AStoredShieldProtectsForFifteenTicksFromTheStart) {
    engine::KeyValueStore::getInstance().setIntegerForKey(SavedKeys::ARMOR_ENABLE, 1);
    GameScene* level = buildRoom();
    engine::Sprite* shield = level->getState().bomberPlayer->getShieldSprite();
    EXPECT_TRUE(shield->isVisible());
    // The end of the shield is enclosed between two looks: it is still up 839 frames after the
    // build and gone at 899, one frame short of 15 seconds.
    step(14 * 60 - 1);
    EXPECT_TRUE(level->getState().armorEnable);
    step(60);
    EXPECT_FALSE(level->getState().armorEnable);
    EXPECT_FALSE(shield->isVisible());
}

TEST_F(Level, ThePlayerStandsOnItsStartCellDrawnInFrontOfItsRow) {
    GameScene* level = buildRoom();
    const BomberPlayer* player = level->getState().bomberPlayer;
    EXPECT_EQ(player->getPosition(), Vec2(60, 60));
    // The same rule as for the enemies below: 22 - 2 * 1 + 1 = 21 for row 1. Each row higher up
    // the board takes 2 off, so an enemy on row 5 has 13 and is drawn behind.
    EXPECT_EQ(player->getGlobalZOrder(), 21);
    EXPECT_EQ(player->getSmallBomberPlayerRect().size.width, 40.f / 3);
    for (const BaseEnemy* enemy : level->getState().enemies) {
        const int row = static_cast<int>(enemy->getPositionY() / 40);
        EXPECT_EQ(enemy->getGlobalZOrder(), 22 - 2 * row + 1);
        // 160 units are four tiles, the least distance that enemies keep from the player's start.
        EXPECT_GE(enemy->getPosition().distance(player->getPosition()), 160);
    }
}

TEST_F(Level, ChoosingALevelRemembersItAsTheCurrentOne) {
    // No level is built in this test, so the stored number comes from the choice itself and not
    // from playing or leaving.
    session.chooseLevel(37);
    EXPECT_EQ(session.getLevelNumber(), 37);
    EXPECT_EQ(engine::KeyValueStore::getInstance().getIntegerForKey(SavedKeys::GAME_CURRENT_LEVEL), 37);
}

}  // namespace
}  // namespace gametest
