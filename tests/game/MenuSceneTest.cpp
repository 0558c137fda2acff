/*
 * Drives the main menu through a headless backend and checks what the player and the platform
 * would notice. A test puts a menu scene on the director, sends touches and key presses, steps
 * frames, and then reads the scene's layers, the recorded platform requests and the recorded audio
 * calls. Requests pile up until they are cleared, so a test that expects an exact list clears them
 * first or counts from its start. The lookups go through the running scene, so a menu must be on
 * screen before its popups are asked for.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/SpriteFrameCache.h"
#include "engine/bridge/MessageBridge.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Director.h"
#include "engine/store/KeyValueStore.h"
#include "src/app/GameApplication.h"
#include "src/frontend/GameAssetLoader.h"
#include "src/frontend/MenuScene.h"
#include "src/frontend/PopupGame.h"
#include "src/frontend/TableMenuScene.h"
#include "src/services/SavedKeys.h"
#include "tests/game/LevelTestBed.h"

namespace gametest {
namespace {

using engine::Vec2;

// Tests press these points rather than the button objects, so each must lie on its button as the
// menu lays it out. If a button moves, its point has to move too, or taps miss it.
const Vec2 kPlayButton(400, 240);
const Vec2 kExitButton(80, 100);
const Vec2 kSettingButton(80, 170);
const Vec2 kRateButton(80, 240);
const Vec2 kLeaderBoardButton(80, 310);

class MainMenu : public LevelTestBed {
protected:
    // The menu layer of the running scene, or null.
    static MenuScene* menu() { return firstLayerOf<MenuScene>(); }

    // Only the scene's first child is looked at, and the cast gives null when it is of another
    // class. The same call therefore tells which screen is up: the menu or the level select.
    template <typename Layer>
    static Layer* firstLayerOf() {
        engine::Scene* scene = engine::Director::getInstance().getRunningScene();
        if (!scene || scene->getChildren().empty()) return nullptr;
        return dynamic_cast<Layer*>(scene->getChildren().front());
    }

    // The frame stepped here lets the new scene start running before a test asks for menu().
    void showMenu(typeMenuScene type) {
        engine::Director::getInstance().runWithScene(MenuScene::scene(type, session));
        step();
    }

    // Press and release fall in separate frames, so a tap costs two frames wherever a test counts
    // time.
    void tap(const Vec2& point) {
        backend->touchDown(0, point);
        step();
        backend->touchUp(0, point);
        step();
    }

    // Down and up are both sent before the single frame is stepped, unlike a tap.
    void pressBack() {
        backend->keyPress(engine::KeyCode::Back);
        backend->keyRelease(engine::KeyCode::Back);
        step();
    }

    // Dereferences menu() without a check, so the menu must be the running scene. Only its direct
    // children are searched.
    static std::vector<PopupGame*> popups() {
        std::vector<PopupGame*> found;
        for (engine::Node* child : menu()->getChildren()) {
            if (auto* popup = dynamic_cast<PopupGame*>(child)) found.push_back(popup);
        }
        return found;
    }

    // One frame name stands for its whole sheet: it is found in the cache only once that sheet has
    // been loaded.
    static bool hasFrame(const char* name) {
        return engine::SpriteFrameCache::getInstance().getSpriteFrameByName(name) != nullptr;
    }

    // Keeps the order of the calls, because the result is compared with the loader's list element
    // by element.
    std::vector<std::string> preloadedEffects() const {
        std::vector<std::string> effects;
        for (const engine::AudioCall& call : backend->getAudio().getCallsNamed("preloadEffect")) {
            effects.push_back(call.arguments[0].asString());
        }
        return effects;
    }
};

// Time is counted in frames of 1/60 s from the launch, including the one stepped right after it: 1
// + 28 + 1 = 30 frames make 0.5 s, 36 make 0.6 s and 48 make 0.8 s. Each check sits one frame
// before a change and again on it, so an added step shifts all that follow.
TEST_F(MainMenu, TheLoadingScreenFillsItsBarInTwoJumpsAndTurnsIntoTheMenu) {
    // The test bed has already loaded every sheet; without emptying the cache the checks for
    // frames not yet loaded would fail.
    engine::SpriteFrameCache::getInstance().removeSpriteFrames();
    backend->getAudio().clearCalls();
    GameApplication application(GameApplication::kFirstSceneIsTheMenu, session);
    ASSERT_TRUE(application.applicationDidFinishLaunching());
    step();
    ASSERT_NE(menu(), nullptr);
    engine::ProgressBar* bar = menu()->getPreloaderBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(platform.getRequestNames(), (std::vector<std::string>{"loadAdBannerNow", "loadRewardedVideoAd"}));

    step(28);  // 0.483 s
    EXPECT_EQ(bar->getPercentage(), 0);
    EXPECT_FALSE(hasFrame("Player_Left_1.png") || hasFrame("btn_exit_game.png"));
    step();  // 0.5 s: the first step
    EXPECT_EQ(bar->getPercentage(), 50);
    EXPECT_TRUE(hasFrame("Player_Left_1.png") && hasFrame("Enemy20_Left_1.png"));
    EXPECT_FALSE(hasFrame("EnemyBoss1_Left_1.png") || hasFrame("btn_exit_game.png") || hasFrame("GoldLabelFrame.png"))
        << "the bosses, GameUI and GameStore come with the second step";
    EXPECT_TRUE(preloadedEffects().empty());

    step(5);  // 0.583 s
    EXPECT_EQ(bar->getPercentage(), 50);
    step();  // 0.6 s: the second step
    EXPECT_EQ(bar->getPercentage(), 100);
    EXPECT_TRUE(hasFrame("EnemyBoss1_Left_1.png") && hasFrame("btn_exit_game.png") && hasFrame("GoldLabelFrame.png"));
    EXPECT_EQ(preloadedEffects(), GameAssetLoader::preloadedEffects());
    EXPECT_TRUE(menu()->getLoadingLayer()->isVisible());
    // A full bar is not yet the menu: the loading layer stays and the music is silent for another
    // 0.2 s.
    EXPECT_TRUE(backend->getAudio().getCallsNamed("playBackgroundMusic").empty());

    step(11);  // 0.783 s
    EXPECT_TRUE(menu()->getLoadingLayer()->isVisible());
    step();  // 0.8 s: the menu
    EXPECT_FALSE(menu()->getLoadingLayer()->isVisible());
    const auto music = backend->getAudio().getCallsNamed("playBackgroundMusic");
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0].arguments[0].asString(), "Audio/bg_music_menu_table.mp3");
    // Nothing was cleared since the launch, so the first two requests are those made while loading
    // and the last two came with the menu.
    EXPECT_EQ(platform.getRequestNames(),
              (std::vector<std::string>{"loadAdBannerNow", "loadRewardedVideoAd", "showAdFullScreenWithNoCallBack",
                                        "loadAdFullScreen"}));
}

TEST_F(MainMenu, WithoutLoadingTheMenuIsThereAtOnceWithItsRequestsAndVolumes) {
    // Only a stored 1 mutes. The third case stores 2 and -1, and both volumes stay at 1.
    const struct {
        int effectsMute;
        int musicMute;
        float effects;
        float music;
    } cases[] = {{1, 0, 0, 1}, {0, 1, 1, 0}, {2, -1, 1, 1}, {1, 1, 0, 0}};
    // Each pass writes the flags before it builds a new menu, which sets the volumes from them.
    for (const auto& c : cases) {
        SavedKeys::writeAndFlush(SavedKeys::SOUND_EFFECT_MUTE, c.effectsMute);
        SavedKeys::writeAndFlush(SavedKeys::BACKGROUND_MUSIC_MUTE, c.musicMute);
        platform.clearRequests();
        showMenu(MENU_WITHOUT_LOADING);
        ASSERT_NE(menu(), nullptr);
        EXPECT_EQ(menu()->getLoadingLayer(), nullptr);
        EXPECT_EQ(backend->getAudio().getEffectsVolume(), c.effects) << c.effectsMute;
        EXPECT_EQ(backend->getAudio().getBackgroundMusicVolume(), c.music) << c.musicMute;
        EXPECT_EQ(platform.getRequestNames(),
                  (std::vector<std::string>{"showAdFullScreenWithNoCallBack", "loadAdFullScreen", "loadAdBannerNow",
                                            "loadRewardedVideoAd"}));
    }
}

TEST_F(MainMenu, RateAndLeaderboardButtonsSendTheirRequests) {
    SavedKeys::writeAndFlush(SavedKeys::GAME_HIGH_LEVEL, 37);
    showMenu(MENU_WITHOUT_LOADING);
    // Drops the requests the menu made on opening, so that index 1 below is the leaderboard's.
    platform.clearRequests();
    tap(kRateButton);
    tap(kLeaderBoardButton);
    ASSERT_EQ(platform.getRequestNames(), (std::vector<std::string>{"rateGame", "submitHighScoreLeaderboard"}));
    EXPECT_EQ(platform.getRequests()[1].params.at("key_levelGame").asString(), "37");
}

TEST_F(MainMenu, ExitAndSettingsOpenOnePopupAtATime) {
    showMenu(MENU_WITHOUT_LOADING);
    tap(kExitButton);
    ASSERT_EQ(popups().size(), 1u);
    EXPECT_EQ(popups()[0]->getPopupType(), POPUP_EXIT);
    EXPECT_EQ(popups()[0]->getTag(), POPUP_TAG);
    // While the exit popup is up, neither button may add a second one or replace it.
    tap(kSettingButton);
    tap(kExitButton);
    ASSERT_EQ(popups().size(), 1u);
    EXPECT_EQ(popups()[0]->getPopupType(), POPUP_EXIT);

    // Taken out directly, without its closing animation, to show that a popup can be opened again
    // once the first is gone.
    popups()[0]->removeFromParent();
    step();
    tap(kSettingButton);
    ASSERT_EQ(popups().size(), 1u);
    EXPECT_EQ(popups()[0]->getPopupType(), POPUP_SETTING);
}

TEST_F(MainMenu, TheBackKeyOpensTheExitPopupAndClosesItOnlyOnceItIsShown) {
    showMenu(MENU_WITHOUT_LOADING);
    pressBack();
    ASSERT_EQ(popups().size(), 1u);
    EXPECT_EQ(popups()[0]->getPopupType(), POPUP_EXIT);
    PopupGame* popup = popups()[0];
    ASSERT_FALSE(popup->isFinishedShow());
    pressBack();
    ASSERT_EQ(popups().size(), 1u) << "closed while still showing";
    // Marks the popup as shown by hand instead of stepping through its animation; from here on the
    // back key may close it.
    popup->finishedShowPopup();
    pressBack();
    step(30);
    EXPECT_TRUE(popups().empty());
}

TEST_F(MainMenu, TheUpdateNoticeIgnoresTheBackKeyAndMakesNoRequests) {
    engine::Director::getInstance().runWithScene(MenuScene::sceneUpdateGame(session));
    step();
    ASSERT_NE(menu(), nullptr);
    EXPECT_TRUE(menu()->isShowingUpdate());
    ASSERT_EQ(popups().size(), 1u);
    EXPECT_EQ(popups()[0]->getPopupType(), POPUP_UPDATE);
    // With the popup marked as shown, the back key is ignored because of the notice itself and not
    // because it is still appearing.
    popups()[0]->finishedShowPopup();
    pressBack();
    step(30);
    EXPECT_EQ(popups().size(), 1u);
    EXPECT_TRUE(platform.getRequests().empty());
    EXPECT_TRUE(backend->getAudio().getCallsNamed("playBackgroundMusic").empty());
}

TEST_F(MainMenu, TwoFingersOnPlayInOneFrameBuildOneLevelSelect) {
    // With this counter stored, reaching the level select sends requestRateGame, which the test
    // counts: a second build would make it 2.
    SavedKeys::writeAndFlush(SavedKeys::GAME_OVER_COUNTER, 6);
    showMenu(MENU_WITHOUT_LOADING);
    platform.clearRequests();
    backend->touchDown(0, kPlayButton);
    backend->touchDown(1, kPlayButton);
    step();
    backend->touchUp(0, kPlayButton);
    backend->touchUp(1, kPlayButton);
    step(31);
    ASSERT_NE(firstLayerOf<TableMenuScene>(), nullptr);
    const std::vector<std::string> names = platform.getRequestNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "requestRateGame"), 1);
    // The bridge is a singleton that outlives the test, so the group is removed by hand.
    engine::MessageBridge::getInstance().removeGroup("RateGameSelectors");
}

TEST_F(MainMenu, AFingerOnPlayLiftedUnderTheExitQuestionStaysOnTheMenu) {
    showMenu(MENU_WITHOUT_LOADING);
    backend->touchDown(0, kPlayButton);
    step();
    backend->keyPress(engine::KeyCode::Back);
    backend->keyRelease(engine::KeyCode::Back);
    step();
    ASSERT_NE(menu()->getChildByTag(POPUP_TAG), nullptr);
    backend->touchUp(0, kPlayButton);
    // As many frames as the two-finger test needs to reach the level select, so still being on the
    // menu means the release was not taken.
    step(31);
    ASSERT_NE(menu(), nullptr) << "the question is modal";
    EXPECT_EQ(firstLayerOf<TableMenuScene>(), nullptr);
}

TEST_F(MainMenu, PlayLeadsToTheLevelSelectAndBackComesToTheMenuWithoutLoading) {
    showMenu(MENU_WITHOUT_LOADING);
    tap(kPlayButton);
    step(30);
    ASSERT_NE(firstLayerOf<TableMenuScene>(), nullptr);
    platform.clearRequests();
    // This point is the level select's own way back, not one of the menu's buttons.
    tap(Vec2(50, 440));
    step(30);
    ASSERT_NE(menu(), nullptr);
    EXPECT_EQ(menu()->getLoadingLayer(), nullptr);
    EXPECT_EQ(platform.getRequestNames(),
              (std::vector<std::string>{"showAdFullScreenWithNoCallBack", "loadAdFullScreen", "loadAdBannerNow",
                                        "loadRewardedVideoAd"}));
}

}  // namespace
}  // namespace gametest
