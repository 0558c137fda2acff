/*
 * Drives the game's popups from outside: a test opens one over a level or the main menu, sends
 * touches, keys or a platform message, steps frames, and reads back scenes, session state, stored
 * keys and platform requests. The Popups fixture holds the shared helpers, and PopupSettings adds
 * the opening of the two popups with choices. Timing is counted in frames, sixty to the second.
 * The tap, pressBack and payOut helpers run one frame each, which the counts around them include.
 * A scene change takes hold in a later frame, so a step comes between asking for a screen and
 * looking at it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/SpriteFrameCache.h"
#include "engine/audio/AudioEngine.h"
#include "engine/bridge/MessageBridge.h"
#include "engine/core/RefPtr.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/store/KeyValueStore.h"
#include "src/controls/Joystick.h"
#include "src/controls/MButton.h"
#include "src/frontend/ChoicesPopup.h"
#include "src/frontend/GameOverPopup.h"
#include "src/frontend/MenuScene.h"
#include "src/frontend/PopupGame.h"
#include "src/frontend/PopupFactory.h"
#include "src/frontend/PopupScene.h"
#include "src/frontend/TableMenuScene.h"
#include "src/services/SavedKeys.h"
#include "tests/game/LevelTestBed.h"

namespace gametest {
namespace {

using engine::Director;
using engine::RefPtr;
using engine::Vec2;

// Frames in a second of game time: the 0.6 s and 0.7 s below become 36 and 42 frames.
constexpr int kSecond = 60;
// The 0.5 s elastic scale and the 0.1 s wait after it.
constexpr int kShowFrames = 36;
// The same with the exit and update popups' 0.2 s wait.
constexpr int kLongShowFrames = 42;
// 0.2 s, after which a popup told to close must be off its parent.
constexpr int kHideFrames = 12;
// 1.5 s from the last death, or from the clock running out, to the popup.
constexpr int kGameOverWait = 90;

// Reads the store itself, so a choice that changes the screen or the volume but is not written
// gets noticed.
int stored(const char* key) { return engine::KeyValueStore::getInstance().getIntegerForKey(key); }

// Compares the button's present frame with the one cached under that name, so it says something
// only while the sheet with that name is loaded.
bool shows(const MButton* button, const char* frame) {
    return button->getButtonSprite()->getSpriteFrame() ==
           engine::SpriteFrameCache::getInstance().getSpriteFrameByName(frame);
}

// How a popup comes to be over a level.
enum class Opening { Pause, OutOfLives, NoContinue };

// One way to open a popup and where its two buttons lie. The pause popup's home button is at
// (-120, -50) from the panel's centre, which gives (280, 190).
struct PopupButtons {
    Opening opening;
    const char* name;
    Vec2 home;
    Vec2 replay;
};

// The home and replay buttons on screen: the panel's centre (400, 240) plus
// their place on it.
const PopupButtons kLevelPopups[] = {
    {Opening::Pause, "pause", Vec2(280, 190), Vec2(400, 190)},
    {Opening::OutOfLives, "out of lives", Vec2(330, 160), Vec2(470, 160)},
    {Opening::NoContinue, "game over", Vec2(330, 230), Vec2(470, 230)},
};

class Popups : public LevelTestBed {
protected:
    // Leaves a level the session still holds first, so a loop can call this in each pass and get a
    // fresh room.
    GameScene* buildRoom() {
        if (session.hasLevel()) leaveLevel();
        level = buildFixture(levelFromDrawing(kTwoCrateRoom));
        return level;
    }

    // Opens the popup as the level would and returns it, its show animation
    // just begun.
    PopupGame* open(Opening opening) {
        // Pausing opens the popup within the call, so no frame has passed when it is returned.
        if (opening == Opening::Pause) {
            level->handlePauseGame();
            return popupOf(level);
        }
        loseEveryLife();
        step(kGameOverWait);
        if (opening == Opening::OutOfLives) return popupOf(level);
        // What the level opens once its one continue is spent.
        popupOf(level)->removeFromParent();
        // Built straight from the factory, so no continue has to be spent first. As a child of the
        // level it is found by popupOf like the level's own.
        PopupGame* noContinue = PopupFactory::create(POPUP_GAME_OVER, session);
        level->addChild(noContinue);
        return noContinue;
    }

    // Two deaths bring lifeQuantity to 0. The second of play between them lets the first run its
    // course before the next is reported.
    void loseEveryLife() {
        level->handlePlayerDie();
        step(kSecond);
        level->handlePlayerDie();
    }

    // Null when no child carries the tag or the child is not a PopupGame, so tests also use it to
    // ask whether a popup is still up.
    static PopupGame* popupOf(const engine::Node* screen) {
        return dynamic_cast<PopupGame*>(screen->getChildByTag(POPUP_TAG));
    }

    static GameOverPopup* gameOverOf(PopupGame* popup) { return dynamic_cast<GameOverPopup*>(popup); }

    // The layer of the running scene, when it is of that kind.
    template <typename Screen>
    static Screen* runningScreen() {
        // During a fade the director already reports the incoming scene, so the new screen can be
        // looked at before the fade is over.
        engine::Scene* scene = Director::getInstance().getRunningScene();
        if (!scene || scene->getChildren().empty()) return nullptr;
        return dynamic_cast<Screen*>(scene->getChildren().front());
    }

    // The main menu with the popup one of its buttons opens, just opened.
    PopupGame* openOverMenu(void (MenuScene::*button)()) {
        // The scene becomes the running one in the next frame, hence the step before the menu is
        // looked up.
        Director::getInstance().runWithScene(MenuScene::scene(MENU_WITHOUT_LOADING, session));
        step();
        menu = runningScreen<MenuScene>();
        (menu->*button)();
        // This frame already counts towards the popup's show animation.
        step();
        return popupOf(menu);
    }

    // Press and release fall in the same frame, which is run here: a tap after 34 frames of an
    // animation leaves it at 35.
    void tap(const Vec2& point) {
        backend->touchDown(0, point);
        backend->touchUp(0, point);
        step();
    }

    void pressBack() {
        backend->keyPress(engine::KeyCode::Back);
        backend->keyRelease(engine::KeyCode::Back);
        step();
    }

    // Counts from the last clearRequests, so a test that repeats an action compares with an
    // earlier count.
    std::size_t requests(const char* name) const {
        std::size_t count = 0;
        for (const auto& request : platform.getRequests()) count += request.name == name;
        return count;
    }

    // Plays the platform's part after an ad: the callback is invoked by name whether or not a
    // popup has registered one.
    void payOut() {
        engine::MessageBridge::getInstance().invoke("getRewardFromAd", {});
        step();
    }

    // Plain pointers that keep nothing alive. A test that needs an object past a scene change
    // holds it in a RefPtr.
    GameScene* level = nullptr;
    MenuScene* menu = nullptr;
};

TEST_F(Popups, HomeActsOnlyAfterTheShowAnimationAndOnlyOnce) {
    for (const PopupButtons& c : kLevelPopups) {
        SCOPED_TRACE(c.name);
        buildRoom();
        // Held by reference count because home replaces the scene the popup hangs in, and
        // callbackHome is called on it again afterwards.
        RefPtr<PopupGame> popup = open(c.opening);
        ASSERT_NE(popup.get(), nullptr);
        // 34 frames and the tap's own make 35, one short of the animation's 36.
        step(kShowFrames - 2);
        tap(c.home);
        EXPECT_EQ(runningScreen<GameScene>(), level) << "still popping in";
        EXPECT_TRUE(session.hasLevel());

        step();
        ASSERT_TRUE(popup->isFinishedShow());
        tap(c.home);
        EXPECT_FALSE(session.hasLevel()) << "the level is forgotten at once";
        EXPECT_TRUE(Director::getInstance().isFading());
        // Kept for comparison: a second home that worked would bring in another scene object, even
        // if of the same kind.
        engine::Scene* levelSelect = Director::getInstance().getRunningScene();
        ASSERT_NE(runningScreen<TableMenuScene>(), nullptr);

        // Called directly, as the popup's scene has been replaced. The second that follows gives
        // an unwanted scene change time to show.
        popup->callbackHome();
        step(kSecond);
        EXPECT_EQ(Director::getInstance().getRunningScene(), levelSelect) << "a second home does nothing";
    }
}

TEST_F(Popups, ReplayPassesThroughTheTransitionSceneToTheSameLevel) {
    for (const PopupButtons& c : kLevelPopups) {
        SCOPED_TRACE(c.name);
        if (session.hasLevel()) leaveLevel();
        // A number other than 1 shows that replay returns to the session's level and not simply to
        // the first.
        writeLevel(3, levelFromDrawing(kTwoCrateRoom));
        level = buildLevel(3);
        ASSERT_NE(level, nullptr);
        RefPtr<PopupGame> popup = open(c.opening);
        step(kShowFrames - 2);
        tap(c.replay);
        EXPECT_EQ(runningScreen<GameScene>(), level) << "still popping in";

        step();
        tap(c.replay);
        ASSERT_NE(runningScreen<PopupScene>(), nullptr) << "at once, without a fade";
        EXPECT_FALSE(Director::getInstance().isFading());
        EXPECT_FALSE(session.hasLevel()) << "the old level is gone";
        engine::Scene* transition = Director::getInstance().getRunningScene();
        // Comes while the transition scene is waiting; if it were acted on, the running scene
        // would no longer be the one just saved.
        popup->callbackReplayGame();

        // The 0.2 s wait ends in the eleventh step after the scene came; the
        // fade it asks for begins at the next frame's scene change.
        step(11);
        EXPECT_EQ(Director::getInstance().getRunningScene(), transition) << "a second replay does nothing";
        EXPECT_FALSE(Director::getInstance().isFading());
        step();
        EXPECT_TRUE(Director::getInstance().isFading());
        GameScene* replayed = runningScreen<GameScene>();
        ASSERT_NE(replayed, nullptr);
        EXPECT_EQ(session.getLevelNumber(), 3);
        EXPECT_TRUE(session.isPlaying());
        // The fade began in the step before. Five more frames leave it unfinished and the sixth
        // completes it.
        step(5);
        EXPECT_TRUE(Director::getInstance().isFading());
        step();  // 0.1 s
        EXPECT_FALSE(Director::getInstance().isFading());
        EXPECT_EQ(runningScreen<GameScene>(), replayed);
        EXPECT_FALSE(replayed->getState().gameStopped);
    }
}

TEST_F(Popups, ATransitionSceneOfAnotherKindStaysPut) {
    // The value 1 is a kind the transition scene does not act on. Two seconds are far beyond the
    // 0.2 s wait of a replay, so a change would have happened by then.
    Director::getInstance().runWithScene(PopupScene::scene(static_cast<typePopupScene>(1), session));
    step(2 * kSecond);
    PopupScene* transition = runningScreen<PopupScene>();
    ASSERT_NE(transition, nullptr);
    EXPECT_EQ(transition->getChildrenCount(), 1u) << "only its background";
    EXPECT_FALSE(Director::getInstance().isFading());
    EXPECT_FALSE(session.hasLevel());
}

TEST_F(Popups, EnteringTheGameFadesToTheCurrentLevel) {
    writeLevel(5, levelFromDrawing(kTwoCrateRoom));
    // The level is chosen through the session alone, since enterGameScene takes no number.
    session.setLevelNumber(5);
    PopupGame* settings = openOverMenu(&MenuScene::callbackSettingGame);
    settings->enterGameScene();
    // The first of these frames brings in the scene and its fade, so thirty frames leave the fade
    // running and the 31st ends it.
    step(30);
    EXPECT_TRUE(Director::getInstance().isFading());
    step();  // 0.5 s
    ASSERT_NE(runningScreen<GameScene>(), nullptr);
    EXPECT_FALSE(Director::getInstance().isFading());
    EXPECT_TRUE(session.isPlaying());
}

TEST_F(Popups, ExitAsksThePlatformToQuitOnlyAfterTheQuestionHasShown) {
    PopupGame* question = openOverMenu(&MenuScene::callbackExitGame);
    ASSERT_NE(question, nullptr);
    const Vec2 yes(520, 200);
    const Vec2 no(280, 200);
    // One frame passed in openOverMenu; 39 here and one in the tap make 41, just short of the 42
    // the question needs.
    step(kLongShowFrames - 3);
    tap(yes);
    EXPECT_EQ(requests("exitGameNow"), 0u);
    step();
    ASSERT_TRUE(question->isFinishedShow());
    tap(yes);
    EXPECT_EQ(requests("exitGameNow"), 1u);
    EXPECT_TRUE(platform.getRequests().back().params.empty());

    // Yes only sent a request and left the question up, so no can be tried on the same popup. It
    // is still found right after the tap because popping out takes frames.
    tap(no);
    EXPECT_EQ(popupOf(menu), question) << "no pops the question out";
    step(kHideFrames);
    EXPECT_EQ(popupOf(menu), nullptr);
}

TEST_F(Popups, TheUpdateButtonOpensTheMoreGamesPageEvenBeforeTheLoadingScreenHasLoadedItsPicture) {
    for (const bool sheetsLoaded : {true, false}) {
        SCOPED_TRACE(sheetsLoaded);
        // Empties the cache before the scene is built, so the button has to appear without the
        // sheets.
        if (!sheetsLoaded) engine::SpriteFrameCache::getInstance().removeSpriteFrames();
        Director::getInstance().replaceScene(MenuScene::sceneUpdateGame(session));
        step(kLongShowFrames);
        // Requests add up over both passes, so each pass measures from its own start.
        const std::size_t before = requests("moreGame");
        tap(Vec2(400, 225));
        EXPECT_EQ(requests("moreGame"), before + 1);
    }
}

TEST_F(Popups, TheExitQuestionAskedOverTheLoadingScreenHasItsButtons) {
    engine::SpriteFrameCache::getInstance().removeSpriteFrames();
    Director::getInstance().runWithScene(MenuScene::scene(MENU_WITH_LOADING, session));
    step();
    pressBack();
    menu = runningScreen<MenuScene>();
    ASSERT_NE(menu, nullptr);
    PopupGame* question = popupOf(menu);
    ASSERT_NE(question, nullptr);
    step(kLongShowFrames);
    tap(Vec2(520, 200));
    EXPECT_EQ(requests("exitGameNow"), 1u) << "yes";
    tap(Vec2(280, 200));
    step(kHideFrames);
    EXPECT_EQ(popupOf(menu), nullptr) << "no";
}

TEST_F(Popups, TheBackKeyClosesTheSettingsOnceShownButNeverAGameOverPopup) {
    PopupGame* settings = openOverMenu(&MenuScene::callbackSettingGame);
    ASSERT_NE(settings, nullptr);
    pressBack();
    EXPECT_EQ(popupOf(menu), settings) << "still popping in";
    step(kShowFrames);
    pressBack();
    step(kHideFrames);
    EXPECT_EQ(popupOf(menu), nullptr);

    buildRoom();
    PopupGame* gameOver = open(Opening::OutOfLives);
    step(kShowFrames);
    pressBack();
    step(kHideFrames);
    // The same object as before: the key neither closed the popup nor put another in its place.
    EXPECT_EQ(popupOf(level), gameOver);
    EXPECT_EQ(gameOver->getPopupType(), POPUP_GAME_OVER_LIVES) << "no pause popup either";
}

// Where the pause and settings popups put their choices on screen.
struct SettingsPlaces {
    const char* name;
    Vec2 sound;
    Vec2 music;
    Vec2 dpad;
    Vec2 joystick;
};
// Four in a row, 74 apart around the centre: from 400 - 111 = 289 to 400 + 111 = 511.
const SettingsPlaces kPauseChoices{"pause", Vec2(289, 310), Vec2(363, 310), Vec2(437, 310), Vec2(511, 310)};
// Two rows of two, 70 to either side of the centre.
const SettingsPlaces kSettingChoices{"settings", Vec2(330, 300), Vec2(470, 300), Vec2(330, 180), Vec2(470, 180)};

class PopupSettings : public Popups {
protected:
    // The pause popup over a level, or the settings popup over the menu, shown.
    ChoicesPopup* openChoices(const SettingsPlaces& places) {
        PopupGame* popup = nullptr;
        // Compares addresses, not contents: callers must pass kPauseChoices itself, as a copy of
        // it would open the settings popup.
        if (&places == &kPauseChoices) {
            buildRoom();
            popup = open(Opening::Pause);
        } else {
            popup = openOverMenu(&MenuScene::callbackSettingGame);
        }
        // The buttons do nothing until the animation is over, so the popup is handed out ready to
        // be tapped.
        step(kShowFrames);
        return dynamic_cast<ChoicesPopup*>(popup);
    }
};

TEST_F(PopupSettings, TheTogglesShowTheVolumesAndEachPressFlipsOneAndStoresItsMute) {
    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    for (const SettingsPlaces* places : {&kPauseChoices, &kSettingChoices}) {
        SCOPED_TRACE(places->name);
        // The menu sets the volumes from the stored mutes as it is built.
        SavedKeys::writeAndFlush(SavedKeys::SOUND_EFFECT_MUTE, 0);
        SavedKeys::writeAndFlush(SavedKeys::BACKGROUND_MUSIC_MUTE, 1);
        // The pause pass builds no menu, so the volumes are set by hand to agree with the stored
        // mutes. Sound starts on and music off, which covers both starting pictures.
        audio.setEffectsVolume(1);
        audio.setBackgroundMusicVolume(0);
        ChoicesPopup* popup = openChoices(*places);
        ASSERT_NE(popup, nullptr);
        MButton* sound = popup->getSoundButton();
        MButton* music = popup->getMusicButton();
        EXPECT_TRUE(shows(sound, "pause_sound.png"));
        EXPECT_TRUE(shows(music, "pause_music_off.png"));

        tap(places->sound);
        EXPECT_EQ(audio.getEffectsVolume(), 0);
        EXPECT_EQ(stored(SavedKeys::SOUND_EFFECT_MUTE), 1);
        EXPECT_TRUE(shows(sound, "pause_sound_off.png"));
        EXPECT_TRUE(shows(music, "pause_music_off.png")) << "music untouched";
        tap(places->sound);
        EXPECT_EQ(audio.getEffectsVolume(), 1.0f);
        EXPECT_EQ(stored(SavedKeys::SOUND_EFFECT_MUTE), 0);
        EXPECT_TRUE(shows(sound, "pause_sound.png"));

        tap(places->music);
        EXPECT_EQ(audio.getBackgroundMusicVolume(), 1.0f);
        EXPECT_EQ(stored(SavedKeys::BACKGROUND_MUSIC_MUTE), 0);
        EXPECT_TRUE(shows(music, "pause_music.png"));
        EXPECT_EQ(audio.getEffectsVolume(), 1.0f) << "effects untouched";
        tap(places->music);
        EXPECT_EQ(audio.getBackgroundMusicVolume(), 0);
        EXPECT_EQ(stored(SavedKeys::BACKGROUND_MUSIC_MUTE), 1);
        EXPECT_TRUE(shows(music, "pause_music_off.png"));
        EXPECT_NE(popup->getParent(), nullptr) << "the toggles leave the popup open";
    }
}

TEST_F(PopupSettings, TheIndicatorMarksTheStoredMethodAndFollowsAChoice) {
    // Where the indicator stays when the stored method, here 2, belongs to neither box.
    const Vec2 centre(0, 0);
    for (const SettingsPlaces* places : {&kPauseChoices, &kSettingChoices}) {
        for (int method : {0, 1, 2}) {
            SCOPED_TRACE(std::string(places->name) + " method " + std::to_string(method));
            SavedKeys::writeAndFlush(SavedKeys::CONTROL_METHOD, method);
            ChoicesPopup* popup = openChoices(*places);
            ASSERT_NE(popup, nullptr);
            const Vec2 marked = popup->getControlIndicator()->getPosition();
            const Vec2 expected = method == 0   ? popup->getDpadBox()->getPosition()
                                  : method == 1 ? popup->getJoystickBox()->getPosition()
                                                : centre;
            EXPECT_EQ(marked, expected);
            popup->removeFromParent();
            step();
        }
    }
    EXPECT_NE(kPauseChoices.dpad, kSettingChoices.dpad);

    // The loop left 2 stored, so the joystick tap is a real change to 1. The dpad tap then leaves
    // 0, from which the settings part starts.
    ChoicesPopup* pause = openChoices(kPauseChoices);
    tap(kPauseChoices.joystick);
    EXPECT_EQ(stored(SavedKeys::CONTROL_METHOD), 1);
    EXPECT_EQ(pause->getControlIndicator()->getPosition(), pause->getJoystickBox()->getPosition());
    ASSERT_NE(level->getJoystick(), nullptr);
    EXPECT_TRUE(level->getJoystick()->isVisible()) << "the level steers by joystick now";
    tap(kPauseChoices.dpad);
    EXPECT_EQ(stored(SavedKeys::CONTROL_METHOD), 0);
    EXPECT_EQ(pause->getControlIndicator()->getPosition(), pause->getDpadBox()->getPosition());

    // The old level has to go first, or the last check could not tell it from one built by the
    // choice.
    leaveLevel();
    ChoicesPopup* settings = openChoices(kSettingChoices);
    tap(kSettingChoices.joystick);
    EXPECT_EQ(stored(SavedKeys::CONTROL_METHOD), 1);
    EXPECT_EQ(settings->getControlIndicator()->getPosition(), settings->getJoystickBox()->getPosition());
    EXPECT_FALSE(session.hasLevel()) << "the menu's choice builds no level";
}

TEST_F(Popups, APayoutClosesAContinuePopupAndContinuesForItsReason) {
    buildRoom();
    GameOverPopup* outOfLives = gameOverOf(open(Opening::OutOfLives));
    ASSERT_NE(outOfLives, nullptr);
    EXPECT_EQ(outOfLives->getGameOverType(), OVER_LIVES);
    step(kShowFrames);
    const Vec2 watch(400, 250);
    tap(watch);
    tap(watch);
    EXPECT_EQ(requests("showRewardedVideoAd"), 2u) << "the button stays usable";
    EXPECT_EQ(popupOf(level), outOfLives);

    // Forgets earlier requests, so the loadRewardedVideoAd counted below is the one the payout
    // caused.
    platform.clearRequests();
    payOut();
    EXPECT_EQ(popupOf(level), nullptr);
    EXPECT_TRUE(session.isPlaying());
    // Continuing after lost lives gives one life and armour; after a timeout, further down, it
    // gives 30 on the clock and leaves both lives.
    EXPECT_EQ(level->getState().lifeQuantity, 1);
    EXPECT_TRUE(level->getState().armorEnable);
    EXPECT_EQ(requests("loadRewardedVideoAd"), 1u);
    EXPECT_FALSE(engine::MessageBridge::getInstance().hasCallback("getRewardFromAd"));

    buildRoom();
    // Nobody plays, so the level's 240 seconds run out, and the 90 frames after them bring up the
    // popup.
    step(240 * kSecond + kGameOverWait);
    GameOverPopup* outOfTime = gameOverOf(popupOf(level));
    ASSERT_NE(outOfTime, nullptr);
    EXPECT_EQ(outOfTime->getGameOverType(), OVER_TIME);
    payOut();
    EXPECT_EQ(popupOf(level), nullptr);
    EXPECT_TRUE(session.isPlaying());
    EXPECT_EQ(level->getState().timeLeft, 30);
    EXPECT_EQ(level->getState().lifeQuantity, 2);
}

TEST_F(Popups, APayoutNobodyAskedForGrantsNothing) {
    buildRoom();
    PopupGame* pause = open(Opening::Pause);
    payOut();
    EXPECT_EQ(popupOf(level), pause);
    EXPECT_TRUE(level->getState().gameStopped);
    pause->removePopup();

    GameOverPopup* gameOver = gameOverOf(open(Opening::NoContinue));
    // This popup has no reason to continue from, so the payout leaves it up and the lives at 0.
    EXPECT_EQ(gameOver->getGameOverType(), GameOverPopup::NO_GAME_OVER);
    payOut();
    EXPECT_EQ(popupOf(level), gameOver);
    EXPECT_FALSE(session.isPlaying());
    EXPECT_EQ(level->getState().lifeQuantity, 0);
}

// A listener just behind every popup's own, standing for whatever lies
// under the popup.
class TouchRecorder {
public:
    // The callback holds a pointer to this object, so the destructor must take the listener out,
    // and a copy would count into the original.
    TouchRecorder() : listener(engine::EventListenerTouchOneByOne::create()) {
        listener->onTouchBegan = [this](engine::Touch*) {
            ++touches;
            return true;
        };
        Director::getInstance().getEventDispatcher().addEventListenerWithFixedPriority(listener.get(), -2999);
    }
    ~TouchRecorder() { Director::getInstance().getEventDispatcher().removeEventListener(listener.get()); }
    TouchRecorder(const TouchRecorder&) = delete;
    TouchRecorder& operator=(const TouchRecorder&) = delete;

    RefPtr<engine::EventListenerTouchOneByOne> listener;
    int touches = 0;
};

TEST_F(Popups, EveryPopupClaimsTheTouchesItsButtonsDoNotTake) {
    // An otherwise empty scene, so that no other screen takes the touches.
    Director::getInstance().runWithScene(engine::Scene::create());
    step();
    engine::Layer* screen = engine::Layer::create();
    Director::getInstance().getRunningScene()->addChild(screen);
    TouchRecorder under;
    const Vec2 corner(15, 15);
    // POPUP_HOW_TO is not in the list because a tap off any button closes that card, which would
    // fail the parent check.
    for (typePopupGame type : {POPUP_PAUSE, POPUP_GAME_OVER, POPUP_GAME_OVER_LIVES, POPUP_GAME_OVER_TIME, POPUP_EXIT,
                               POPUP_SETTING, POPUP_UPDATE}) {
        SCOPED_TRACE(type);
        PopupGame* popup = PopupFactory::create(type, session);
        screen->addChild(popup);
        // One tap falls within the show animation and one after it, since touches must be held
        // back in both.
        tap(corner);
        step(kLongShowFrames);
        tap(corner);
        EXPECT_EQ(under.touches, 0);
        EXPECT_EQ(popup->getParent(), screen);
        popup->removeFromParent();
        // The same tap now reaches the recorder, which shows that the zeros above were not due to
        // a deaf listener.
        tap(corner);
        EXPECT_EQ(under.touches, 1) << "with the popup gone the touch goes through";
        under.touches = 0;
    }
}

// The first start of level 1 on a store that never saw the card: the card
// is up, the level and its clock wait; the tap or key that dismisses it does
// nothing else (the tap lands on the pause button, the key is the bomb's).
TEST_F(Popups, HowToCardHoldsLevelOneUntilDismissedOnce) {
    const struct {
        const char* name;
        bool byKey;
    } ways[] = {{"tap", false}, {"key", true}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        // Reset in each pass, since dismissing the card in the pass before stored a 1.
        SavedKeys::writeAndFlush(SavedKeys::HOW_TO_SEEN, 0);
        ASSERT_NE(buildRoom(), nullptr);
        PopupGame* card = popupOf(level);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->getPopupType(), POPUP_HOW_TO);
        const int clock = level->getState().timeLeft;
        step(3 * kSecond);
        EXPECT_TRUE(level->getState().gameStopped);
        EXPECT_EQ(level->getState().timeLeft, clock) << "the clock waits for the card";

        if (way.byKey) {
            backend->keyPress(engine::KeyCode::Space);
            backend->keyRelease(engine::KeyCode::Space);
            step();
        } else {
            tap(Vec2(760, 450));
        }
        step(kHideFrames);
        EXPECT_EQ(popupOf(level), nullptr);
        EXPECT_FALSE(level->getState().gameStopped);
        // Space would lay a bomb in a running level, so 0 shows that the key went to the card
        // alone.
        EXPECT_EQ(level->getBlasts().getActiveBombCount(), 0);
        EXPECT_EQ(stored(SavedKeys::HOW_TO_SEEN), 1);
        step(2 * kSecond);
        EXPECT_LT(level->getState().timeLeft, clock) << "the clock runs again";

        ASSERT_NE(buildRoom(), nullptr);
        EXPECT_EQ(popupOf(level), nullptr) << "a second start shows no card";
    }
}

TEST_F(Popups, HowToCardIsForLevelOneOnly) {
    // The card counts as unseen here, so it must be the level's number that keeps it away.
    SavedKeys::writeAndFlush(SavedKeys::HOW_TO_SEEN, 0);
    writeLevel(2, levelFromDrawing(kTwoCrateRoom));
    level = buildLevel(2);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(popupOf(level), nullptr);
    EXPECT_FALSE(level->getState().gameStopped);
}

TEST_F(Popups, SettingsOpensTheHowToCardAgain) {
    PopupGame* settings = openOverMenu(&MenuScene::callbackSettingGame);
    ASSERT_NE(settings, nullptr);
    step(kShowFrames);
    // The lookup by tag gives the card one frame after this tap, no longer the settings popup.
    tap(Vec2(390, 386));
    PopupGame* card = popupOf(menu);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getPopupType(), POPUP_HOW_TO);
    step(kShowFrames);
    tap(Vec2(400, 240));
    step(kHideFrames);
    // Closing the card leaves the menu bare: the settings popup does not come back.
    EXPECT_EQ(popupOf(menu), nullptr);
    EXPECT_EQ(runningScreen<MenuScene>(), menu);
}

}  // namespace
}  // namespace gametest
