/*
 * Plays the level select screen through simulated touches, keys and saved values, and checks which
 * levels are open, which page shows, what a tap starts and when the rating question is sent. A
 * test writes its saved keys first and then calls show(), as the screen is built from the keys as
 * they stand. Input goes to the backend and takes effect over the following step() calls. Results
 * are read from the session, the key store, the bridge and the recorded platform requests, while
 * screen() tells whether the level select is still the running scene.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/SpriteFrameCache.h"
#include "engine/bridge/MessageBridge.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextLabel.h"
#include "engine/store/KeyValueStore.h"
#include "src/frontend/LevelErrorNotice.h"
#include "src/frontend/PopupGame.h"
#include "src/frontend/TableMenuScene.h"
#include "src/level/GameScene.h"
#include "src/services/SavedKeys.h"
#include "tests/game/LevelTestBed.h"

namespace gametest {
namespace {

using engine::Rect;
using engine::Sprite;
using engine::Vec2;

// Points are in design units with y growing upwards, so these two sit above the first row of
// levels at 360.
const Vec2 kPlayNowButton(735, 440);
const Vec2 kStoreButton(650, 440);
// Level 1's button, top left of the first page.
const Vec2 kFirstLevel(112, 360);

class LevelSelect : public LevelTestBed {
protected:
    // May be called repeatedly in one test: each call builds a new screen, which then shows the
    // keys stored by that time. The step comes before screen() looks, so the new scene has had a
    // frame.
    TableMenuScene* show() {
        engine::Director::getInstance().runWithScene(TableMenuScene::scene(session));
        step();
        return screen();
    }

    // Null when no scene runs, and also when the first child of the running scene is something
    // else, such as a level or an error notice. Tests use that null to tell that the level select
    // has gone.
    static TableMenuScene* screen() {
        engine::Scene* scene = engine::Director::getInstance().getRunningScene();
        if (!scene || scene->getChildren().empty()) return nullptr;
        return dynamic_cast<TableMenuScene*>(scene->getChildren().front());
    }

    // Down and up fall in separate frames. Tests that need two fingers in one frame call the
    // backend directly instead.
    void tap(const Vec2& point) {
        backend->touchDown(0, point);
        step();
        backend->touchUp(0, point);
        step();
    }

    static int stored(const char* key) { return engine::KeyValueStore::getInstance().getIntegerForKey(key); }

    // Plays the platform's reply to the rating request by calling the callback the screen
    // registered under this name.
    static void answer(const engine::ValueMap& value) {
        engine::MessageBridge::getInstance().invoke("callBackRequestGame", value);
    }

    // The count runs on over several show() calls until the recorded requests are cleared, so an
    // unchanged number means that the latest screen asked nothing.
    int ratingRequests() const {
        int count = 0;
        for (const std::string& name : platform.getRequestNames()) count += name == "requestRateGame";
        return count;
    }
};

TEST_F(LevelSelect, LevelsPastTheHighestUnlockedOneAreLocked) {
    // The saved value is clamped to 1..250: 0 and -3 still leave level 1 open, and 400 opens all
    // 250.
    const struct {
        int highLevel;
        int lastPlayable;
    } cases[] = {{0, 1}, {1, 1}, {50, 50}, {250, 250}, {-3, 1}, {400, 250}};
    for (const auto& c : cases) {
        SavedKeys::writeAndFlush(SavedKeys::GAME_HIGH_LEVEL, c.highLevel);
        const TableMenuScene* levels = show();
        ASSERT_NE(levels, nullptr);
        const auto& buttons = levels->getLevelButtons();
        ASSERT_EQ(buttons.size(), 250u);
        // Levels count from 1 and buttons from 0, hence level - 1. The ASSERT ends the test at the
        // first wrong button instead of reporting up to 250 of them.
        for (int level = 1; level <= 250; ++level) {
            ASSERT_EQ(buttons[level - 1]->isEnabled(), level <= c.lastPlayable)
                << "level " << level << " with game_high_level " << c.highLevel;
        }
    }
}

TEST_F(LevelSelect, TheButtonsShowTheirAreaAndTheirNumberAtFiftySevenUnitsWide) {
    const TableMenuScene* levels = show();
    // Index 100 is level 101, the first of the third area: with 50 levels to an area, (101 - 1) /
    // 50 = 2, and the picture names count from 1, which gives _3.
    const engine::MenuItem* level101 = levels->getLevelButtons()[100].get();
    EXPECT_EQ(level101->getNormalImage()->getSpriteFrame(),
              engine::SpriteFrameCache::getInstance().getSpriteFrameByName("LevelUnlocked_3.png"));
    EXPECT_EQ(level101->getSelectedImage()->getSpriteFrame(),
              engine::SpriteFrameCache::getInstance().getSpriteFrameByName("LevelSelect_3.png"));
    // The content size is unscaled, so the width on screen is the product of the two.
    EXPECT_FLOAT_EQ(level101->getContentSize().width * level101->getScale(), 57);
    ASSERT_EQ(level101->getNormalImage()->getChildren().size(), 1u);
    const auto* number = dynamic_cast<const engine::TextLabel*>(level101->getNormalImage()->getChildren().front());
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->getString(), "101");
    EXPECT_EQ(number->getFontFile(), "fonts/HoboStd.ttf");
}

TEST_F(LevelSelect, AMissingAreaPictureLeavesOnlyItsOwnPageBare) {
    namespace fs = std::filesystem;
    const fs::path areas = fs::path(root) / "Area";
    // Area is a symbolic link in the test's root. Its target has to be read before the link is
    // removed, and removing the link leaves the generated pictures themselves in place.
    const fs::path generated = fs::read_symlink(areas);
    fs::remove(areas);
    fs::create_directory(areas);
    // Area_2.png is left out, so the second page is the one without its picture.
    for (const char* kept : {"Area_1.png", "Area_3.png", "Area_4.png", "Area_5.png"}) {
        fs::create_symlink(generated / kept, areas / kept);
    }
    const TableMenuScene* levels = show();
    ASSERT_NE(levels, nullptr);
    std::vector<float> pictureCentres;
    for (const engine::Node* child : levels->getLevelGrid()->getPageContainer()->getChildren()) {
        // The area pictures are the children at z-order -1, which tells them from the rest of the
        // page container.
        if (child->getLocalZOrder() == -1) pictureCentres.push_back(child->getPositionX());
    }
    // Pages are 800 wide and a picture sits at its page's middle, 400 + 800 * page. The missing
    // 1200 is the second page, and the later pictures must not move up to fill the gap.
    EXPECT_EQ(pictureCentres, (std::vector<float>{400, 2000, 2800, 3600}));
}

TEST_F(LevelSelect, ItOpensOnThePageOfTheCurrentLevelWithTheMarkerAboveIt) {
    // The page is (level - 1) / 50 after clamping to 1..250: 50 is the last level of page 0 and 51
    // the first of page 1. A stored 300 becomes 250 on page 4, while 0 and -4 become level 1.
    const struct {
        int stored;
        int page;
        int marked;
    } cases[] = {{51, 1, 51}, {50, 0, 50}, {0, 0, 1}, {300, 4, 250}, {-4, 0, 1}};
    for (const auto& c : cases) {
        SavedKeys::writeAndFlush(SavedKeys::GAME_CURRENT_LEVEL, c.stored);
        const TableMenuScene* levels = show();
        const SlidingMenuGrid* grid = levels->getLevelGrid();
        EXPECT_EQ(grid->getCurrentPage(), c.page) << c.stored;
        // The container slides left by one screen width per page, so page 4 puts it at -3200.
        EXPECT_EQ(grid->getPageContainer()->getPosition(), Vec2(-800.0f * c.page, 0)) << c.stored;
        const Vec2 button = levels->getLevelButtons()[c.marked - 1]->getPosition();
        const Sprite* marker = grid->getLevelIndicator();
        ASSERT_NE(marker, nullptr);
        // Its tip on the top half of its own button, its top clear of the
        // bottom of the button one row (60) above, 57 tall.
        const Rect box = marker->getBoundingBox();
        EXPECT_EQ(box.getMidX(), button.x) << c.stored;
        EXPECT_GT(box.getMinY(), button.y) << c.stored;
        // The limit comes to 60 - 28.5 = 31.5 above the centre of the marker's own button.
        EXPECT_LT(box.getMaxY(), button.y + 60 - 57 / 2.0f) << c.stored;
    }
}

TEST_F(LevelSelect, PlayNowStartsTheClampedCurrentLevelAndALevelButtonItsOwn) {
    LevelFixture fixture = levelFromDrawing(kOpenRoom);
    fixture.values.randomTileCount = 2;
    writeLevel(1, fixture);
    show();
    // This test has stored no current level so far, so Play Now has to fall back to level 1 and
    // also write that 1 to the key.
    tap(kPlayNowButton);
    step(31);
    ASSERT_TRUE(session.hasLevel()) << session.getBuildError();
    EXPECT_EQ(session.getLevelNumber(), 1);
    EXPECT_EQ(stored(SavedKeys::GAME_CURRENT_LEVEL), 1);
    leaveLevel();

    // With 7 stored, a button that started the current level instead of its own would show up
    // here. The tap must also overwrite the 7 with 1.
    SavedKeys::writeAndFlush(SavedKeys::GAME_CURRENT_LEVEL, 7);
    show();
    tap(kFirstLevel);
    step(31);
    ASSERT_TRUE(session.hasLevel()) << session.getBuildError();
    EXPECT_EQ(session.getLevelNumber(), 1);
    EXPECT_EQ(stored(SavedKeys::GAME_CURRENT_LEVEL), 1);
}

TEST_F(LevelSelect, TwoFingersLiftedInOneFrameStartOnlyTheFirstChoice) {
    LevelFixture fixture = levelFromDrawing(kOpenRoom);
    fixture.values.randomTileCount = 2;
    writeLevel(1, fixture);
    const Vec2 kBackButton(50, 440);
    // The second finger rests either on the same button or on the way out of the screen, so
    // neither a repeated choice nor a different one may win over the first.
    for (const Vec2& second : {kFirstLevel, kBackButton}) {
        SCOPED_TRACE(second == kFirstLevel ? "both on level 1" : "level 1, then back");
        show();
        backend->touchDown(0, kFirstLevel);
        step();
        backend->touchDown(1, second);
        step();
        // Both lifts are queued before the next step, so they arrive in the same frame, and finger
        // 0 comes first. A step between them would test something else.
        backend->touchUp(0, kFirstLevel);
        backend->touchUp(1, second);
        step(32);
        ASSERT_TRUE(session.hasLevel()) << "a second scene replaced the level before it ran";
        EXPECT_TRUE(session.isPlaying());
        EXPECT_EQ(engine::Director::getInstance().getRunningScene()->getChildren().front(), session.getLevel());
        leaveLevel();
    }
}

TEST_F(LevelSelect, FingersLiftedUnderTheOpenStoreOpenNoSecondStoreAndStartNoLevel) {
    for (const Vec2& waiting : {kStoreButton, kFirstLevel}) {
        SCOPED_TRACE(waiting == kStoreButton ? "a second finger on the store" : "a finger on level 1");
        show();
        // Finger 1 goes down before the store opens and stays down while finger 0 taps the store
        // button. Its lift then comes when the popup already covers the screen.
        backend->touchDown(1, waiting);
        step();
        tap(kStoreButton);
        ASSERT_NE(screen()->getChildByTag(POPUP_TAG), nullptr);
        backend->touchUp(1, waiting);
        step(32);
        ASSERT_NE(screen(), nullptr);
        EXPECT_FALSE(session.hasLevel());
        int stores = 0;
        // The popups are counted because getChildByTag() returns a single child and would not
        // reveal a second store.
        for (const engine::Node* child : screen()->getChildren()) stores += child->getTag() == POPUP_TAG;
        EXPECT_EQ(stores, 1);
    }
}

TEST_F(LevelSelect, ALockedButtonStartsNothing) {
    show();
    // 64 units right of level 1's centre, which is beyond that 57 wide button. No higher level was
    // unlocked in this test, so level 1 alone is playable.
    tap(Vec2(176, 360));
    step(31);
    EXPECT_FALSE(session.hasLevel());
    EXPECT_NE(screen(), nullptr);
}

TEST_F(LevelSelect, TheStoreOpensOverTheGridTheBannerComesAfterATenthAndBackIsIgnored) {
    show();
    // Drops what was requested while the screen was being built, so the checks below see the
    // banner request alone.
    platform.clearRequests();
    // show() has already run one frame, so these four make five. The sixth reaches 6 / 60 = 0.1 s.
    step(4);
    EXPECT_TRUE(platform.getRequests().empty());
    step();  // 0.1 s after the build
    EXPECT_EQ(platform.getRequestNames(), (std::vector<std::string>{"loadAdBannerNow"}));

    backend->keyPress(engine::KeyCode::Back);
    backend->keyRelease(engine::KeyCode::Back);
    step(30);
    EXPECT_EQ(screen()->getChildByTag(POPUP_TAG), nullptr);

    tap(kStoreButton);
    auto* store = dynamic_cast<PopupGame*>(screen()->getChildByTag(POPUP_TAG));
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getPopupType(), POPUP_STORE);
    EXPECT_EQ(store->getLocalZOrder(), 2);
}

TEST_F(LevelSelect, TheRatingRequestWaitsForTheSixthGameOver) {
    SavedKeys::writeAndFlush(SavedKeys::GAME_OVER_COUNTER, 5);
    show();
    EXPECT_EQ(ratingRequests(), 0);
    // The callback is registered together with the request, so a screen that does not ask must
    // leave none behind.
    EXPECT_FALSE(engine::MessageBridge::getInstance().hasCallback("callBackRequestGame"));

    SavedKeys::writeAndFlush(SavedKeys::GAME_OVER_COUNTER, 6);
    show();
    EXPECT_EQ(ratingRequests(), 1);
    EXPECT_TRUE(engine::MessageBridge::getInstance().hasCallback("callBackRequestGame"));
    const auto& requests = platform.getRequests();
    EXPECT_TRUE(requests.back().params.empty());

    // The counter still stands at 6, so the switch alone must hold the request back.
    SavedKeys::writeAndFlush(SavedKeys::IS_ENABLE_SHOW_RATE_GAME, 1);
    show();
    EXPECT_EQ(ratingRequests(), 1) << "switched off for good";
}

TEST_F(LevelSelect, EachRatingAnswerChangesItsKeyAndEndsTheRequest) {
    // "remind" starts the count again from 0, while "cancel" and "rate" keep the counter and
    // switch the question off. An unknown answer or none leaves both keys as they were, yet still
    // ends the request.
    const struct {
        const char* answer;
        int counter;
        int switchedOff;
    } cases[] = {{"remind", 0, 0}, {"cancel", 9, 1}, {"rate", 9, 1}, {"later", 9, 0}, {nullptr, 9, 0}};
    for (const auto& c : cases) {
        // Both keys are set again each round, since the previous answer may have changed them.
        SavedKeys::writeAndFlush(SavedKeys::GAME_OVER_COUNTER, 9);
        SavedKeys::writeAndFlush(SavedKeys::IS_ENABLE_SHOW_RATE_GAME, 0);
        show();
        engine::ValueMap value;
        if (c.answer) value["callbackRate"] = c.answer;
        answer(value);
        step();
        const std::string name = c.answer ? c.answer : "(none)";
        EXPECT_EQ(stored(SavedKeys::GAME_OVER_COUNTER), c.counter) << name;
        EXPECT_EQ(stored(SavedKeys::IS_ENABLE_SHOW_RATE_GAME), c.switchedOff) << name;
        EXPECT_FALSE(engine::MessageBridge::getInstance().hasCallback("callBackRequestGame")) << name;
    }
}

TEST_F(LevelSelect, AnAnswerAfterTheScreenIsGoneStillCountsOnce) {
    SavedKeys::writeAndFlush(SavedKeys::GAME_OVER_COUNTER, 6);
    // Two screens send two requests, but the single answer below has to settle the matter and
    // leave no callback registered.
    show();
    show();
    EXPECT_EQ(ratingRequests(), 2);
    // Takes the level select away, so the answer has to be handled without a screen to receive it.
    leaveLevel();
    ASSERT_EQ(screen(), nullptr);
    engine::ValueMap value;
    value["callbackRate"] = "remind";
    answer(value);
    step();
    EXPECT_EQ(stored(SavedKeys::GAME_OVER_COUNTER), 0);
    EXPECT_FALSE(engine::MessageBridge::getInstance().hasCallback("callBackRequestGame"));
}

TEST_F(LevelSelect, ALevelThatCannotBeBuiltSaysWhyAndGoesBackToTheLevelSelect) {
    for (const bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "back key" : "tap");
        engine::Director& director = engine::Director::getInstance();
        engine::Scene* notice = LevelErrorNotice::scene("level 4: no breakable tile for the key", session);
        // The first round may start with no running scene. The second starts on the level select
        // that the first one returned to, so the notice has to replace it.
        if (director.getRunningScene()) {
            director.replaceScene(notice);
        } else {
            director.runWithScene(notice);
        }
        step();
        // Makes sure the notice really took over. Otherwise the level select from the round before
        // would satisfy the last check.
        ASSERT_EQ(screen(), nullptr);
        if (byBackKey) {
            backend->keyPress(engine::KeyCode::Back);
            backend->keyRelease(engine::KeyCode::Back);
            step();
        } else {
            tap({400, 240});
        }
        step(60);
        EXPECT_NE(screen(), nullptr);
    }
}

}  // namespace
}  // namespace gametest
