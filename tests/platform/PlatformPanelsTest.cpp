/*
 * Checks the rewarded video card, the rating question and the thank-you notice by sending named
 * requests, stepping frames and reading the text that was drawn. The fixture's rewards and
 * ratingAnswers hold what came back to the game, while gameTouches and gameKeys count the input
 * that a panel let through to it. Time is counted in frames, and a request, a tap or a key press
 * uses up a frame of its own. Adding one of these before a timed step therefore shifts the frame
 * on which a panel is expected to close.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlatformFixture.h"
#include "engine/scene/Sprite.h"
#include "platform/desktop/RewardedVideoCard.h"

namespace {

using engine::KeyCode;
using engine::Log;
using engine::Value;
using engine::ValueMap;
using PlatformPanels = platformtest::PlatformFixture;

constexpr int kFramesPerSecond = 60;
// Follows the card's own length, so a change to kVideoSeconds moves the stepped frames with it,
// but not the literal countdown texts the tests look for.
constexpr int kVideoFrames = desktop::RewardedVideoCard::kVideoSeconds * kFramesPerSecond;

TEST_F(PlatformPanels, TheRewardedVideoPaysOnlyAtItsEndFromAboveTheGame) {
    // A game layer drawn high above the board, as the more-games picture is.
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrame(
        engine::SpriteFrame::create("picture.png", {0, 0, 800, 480}, false, {}, {800, 480}));
    picture->setGlobalZOrder(200);
    director().getRunningScene()->addChild(picture);

    request("showRewardedVideoAd");
    ASSERT_NE(textOnScreen("Reward in 5 s"), nullptr);
    // The picture being the first command of the frame means that the card's own commands all come
    // after it, despite the picture's global order of 200.
    EXPECT_EQ(lastFrame().front().texture, "picture.png") << "the card draws over every game layer";
    request("showRewardedVideoAd");
    EXPECT_EQ(countOnScreen("Rewarded video"), 1) << "a second request does not stack a second card";

    tap({20, 20});
    press(KeyCode::Enter);
    EXPECT_EQ(gameTouches, 0) << "the card takes touches before the game's popups";
    ASSERT_NE(textOnScreen("Reward in 5 s"), nullptr) << "Enter does not cut the video short";

    // The two requests, the tap and Enter took four frames; one more than
    // this is the video's last.
    step(kVideoFrames - 5);
    EXPECT_NE(textOnScreen("Reward in 1 s"), nullptr);
    EXPECT_EQ(rewards, 0);
    step();
    EXPECT_EQ(countOnScreen("Rewarded video"), 0) << "the card closes itself at the end";
    step();
    EXPECT_EQ(rewards, 1);
    // Another full length with no card open: a countdown that outlived its card would pay a second
    // time in here.
    step(kVideoFrames);
    EXPECT_EQ(rewards, 1);
    tap({20, 20});
    EXPECT_EQ(gameTouches, 1) << "the game has its touches back";
}

TEST_F(PlatformPanels, ARewardedVideoClosedEarlyEarnsNothing) {
    struct Case {
        const char* how;
        int touchId;  // -1: the back key
    };
    for (const Case& c : {Case{"the mouse on Close", 0}, Case{"a finger on Close", 4}, Case{"the back key", -1}}) {
        SCOPED_TRACE(c.how);
        request("showRewardedVideoAd");
        step(kVideoFrames / 2);
        if (c.touchId < 0) {
            press(KeyCode::Back);
        } else {
            tapText("Close", c.touchId);
        }
        EXPECT_EQ(countOnScreen("Rewarded video"), 0);
        // Half the length was played before closing, so a whole length more goes well past the
        // frame on which the reward would have been due. The count is not cleared between the
        // cases, so it has to stay 0 through all three.
        step(kVideoFrames);
        EXPECT_EQ(rewards, 0);
    }
    EXPECT_EQ(gameTouches, 0);
    EXPECT_EQ(gameKeys, 0) << "the back key that closed the card stays with it";
    press(KeyCode::Back);
    EXPECT_EQ(gameKeys, 1) << "with no card open the game hears the back key";
}

// The card closes on the press alone, and the release that follows normally stays with the card.
// Here that release never arrives, and a card that went on waiting for it would swallow the next
// back key, so the test requires the next press to reach the game.
TEST_F(PlatformPanels, ABackKeyWhoseReleaseWasLostGoesToTheGameNextTime) {
    request("showRewardedVideoAd");
    backend->keyPress(KeyCode::Back);
    step();
    ASSERT_EQ(countOnScreen("Rewarded video"), 0);
    // Input is off while a scene fades, so this release reaches nobody.
    director().getEventDispatcher().setEnabled(false);
    backend->keyRelease(KeyCode::Back);
    step();
    director().getEventDispatcher().setEnabled(true);
    press(KeyCode::Back);
    EXPECT_EQ(gameKeys, 1);
}

TEST_F(PlatformPanels, PanelsOpenWhenTheDirectorStopsDoNotComeBack) {
    request("showRewardedVideoAd");
    request("requestRateGame");
    director().reset();
    // After the reset the director gets its renderer and a scene again before the next frame is
    // stepped. The frames then run for a whole video, long enough for a card that had survived to
    // draw itself or pay.
    director().setRenderer(&backend->getRenderer());
    runNewScene();
    step(kVideoFrames);
    EXPECT_TRUE(lastFrame().empty());
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(ratingAnswers.empty());
    request("rateGame");
    EXPECT_NE(textOnScreen("Thank you!"), nullptr) << "the next request shows again";
    EXPECT_EQ(countOnScreen("Rewarded video"), 0);
}

TEST_F(PlatformPanels, ATouchThatLeavesCloseBeforeItLiftsClosesNothing) {
    request("showRewardedVideoAd");
    backend->touchDown(0, centreOf("Close"));
    // The touch went down on the button but ends at (400, 400), so a button that acted on the
    // press alone, or that ignored where the finger lifts, would close the card here.
    backend->touchMove(0, {400, 400});
    backend->touchUp(0, {400, 400});
    step();
    EXPECT_EQ(countOnScreen("Rewarded video"), 1);
    tap({400, 400});
    EXPECT_EQ(countOnScreen("Rewarded video"), 1) << "a tap beside the buttons does nothing";
}

TEST_F(PlatformPanels, EachRatingAnswerReachesTheGameOnce) {
    struct Case {
        const char* how;
        std::vector<KeyCode> keys;  // empty: tap the button
        const char* button;
        const char* answer;
    };
    // The key cases fix the order of the buttons and show that the selection stops at the ends.
    // Counting from 0, right, right, left goes 1, 2, 1 and answers "remind"; down three times goes
    // 1, 2, 2 and answers "cancel", where wrapping round would return to 0 and answer "rate".
    const std::vector<Case> cases = {
        {"tap Rate now", {}, "Rate now", "rate"},
        {"tap Later", {}, "Later", "remind"},
        {"tap No, thanks", {}, "No, thanks", "cancel"},
        {"Enter on the first button", {KeyCode::Enter}, "", "rate"},
        {"right twice, left, Enter", {KeyCode::RightArrow, KeyCode::RightArrow, KeyCode::LeftArrow, KeyCode::Enter},
         "", "remind"},
        {"down past the end, Enter", {KeyCode::DownArrow, KeyCode::DownArrow, KeyCode::DownArrow, KeyCode::Enter}, "",
         "cancel"},
        {"the back key puts it off", {KeyCode::Back}, "", "remind"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        ratingAnswers.clear();
        request("requestRateGame");
        // Asked again while the question is open: it must neither stack a second panel nor lead to
        // a second answer, which the counts of 1 below check.
        request("requestRateGame");
        ASSERT_EQ(countOnScreen("Enjoying Blastmaze?"), 1);
        if (c.keys.empty()) tapText(c.button);
        for (KeyCode key : c.keys) press(key);
        step();
        EXPECT_EQ(countOnScreen("Enjoying Blastmaze?"), 0);
        ASSERT_EQ(ratingAnswers.size(), 1u);
        EXPECT_EQ(ratingAnswers.front(), (ValueMap{{"callbackRate", Value(c.answer)}}));
    }
    EXPECT_EQ(gameTouches, 0);
}

TEST_F(PlatformPanels, TheThankYouNoticeGoesByItselfOrOnOk) {
    request("rateGame");
    ASSERT_NE(textOnScreen("Thank you!"), nullptr);
    // The request took one frame, so these 178 bring the notice to frame 179 of its 180, and the
    // single step below is the one that removes it.
    step(3 * kFramesPerSecond - 2);
    EXPECT_NE(textOnScreen("Thank you!"), nullptr);
    step();
    EXPECT_EQ(textOnScreen("Thank you!"), nullptr);

    request("rateGame");
    tapText("OK");
    EXPECT_EQ(textOnScreen("Thank you!"), nullptr);
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(ratingAnswers.empty()) << "thanks are not an answer to the rating question";
}

TEST_F(PlatformPanels, AdvertisementRequestsAreOnlyLoggedAndUnknownOnesIgnored) {
    const char* advertisements[] = {"loadAdBannerNow", "hideAdBanner", "loadAdFullScreen",
                                    "showAdFullScreenWithNoCallBack", "loadRewardedVideoAd", "loadAdBanner",
                                    "showAdBanner", "showAdFullScreen"};
    for (const char* name : advertisements) {
        SCOPED_TRACE(name);
        request(name);
        EXPECT_TRUE(wasLogged(Log::Level::Debug, std::string("\"") + name + "\" acknowledged"));
    }
    request("loginLeaderBoard");
    request("showInterstitialNow", {{"x", Value(1)}});
    EXPECT_TRUE(wasLogged(Log::Level::Warning, "unknown request \"showInterstitialNow\""));
    EXPECT_EQ(lastFrame().size(), 0u) << "none of them shows anything";
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(launched.empty());
}

}  // namespace
