/*
 * Checks how SDL events become touches, keys, window requests and background notices. Tests build
 * an event by hand and give it to send, which translates it and delivers the queue; listeners set
 * up by the fixture write what arrives into seen and keys. Window requests come back as a return
 * value instead. The background test calls translate directly, because there the notice has to
 * wait in the queue until the director's next frame.
 */
#include "engine/backends/sdl/SdlEventTranslator.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioEngine.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/EventQueue.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchAllAtOnce.h"
#include "engine/input/Touch.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

struct SeenTouch {
    std::string phase;
    int id;
    Vec2 location;
};

// Does what the game's application object does when it leaves and comes back.
class RecordingApplication : public Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {
        calls.push_back("background");
        Director::getInstance().stopAnimation();
        AudioEngine::getInstance().pauseBackgroundMusic();
    }
    void applicationWillEnterForeground() override {
        calls.push_back("foreground");
        Director::getInstance().startAnimation();
        AudioEngine::getInstance().resumeBackgroundMusic();
    }
    std::vector<std::string> calls;
};

class SdlEventTranslatorTest : public ::testing::Test {
protected:
    static constexpr int kWindowWidth = 1000;
    static constexpr int kWindowHeight = 600;

    void SetUp() override {
        Director::getInstance().reset();
        // Puts the default engine in place; TearDown does it again because the background test
        // installs one of its own.
        AudioEngine::setInstance(nullptr);
        auto* touches = EventListenerTouchAllAtOnce::create();
        touches->onTouchesBegan = record("began");
        touches->onTouchesMoved = record("moved");
        touches->onTouchesEnded = record("ended");
        touches->onTouchesCancelled = record("cancelled");
        auto* keyboard = EventListenerKeyboard::create();
        // Keys are noted by number, so the expected lists below pin the KeyCode values themselves.
        keyboard->onKeyPressed = [this](KeyCode key) { keys.push_back("pressed " + std::to_string(int(key))); };
        keyboard->onKeyReleased = [this](KeyCode key) { keys.push_back("released " + std::to_string(int(key))); };
        EventDispatcher& dispatcher = Director::getInstance().getEventDispatcher();
        dispatcher.addEventListenerWithFixedPriority(touches, 1);
        dispatcher.addEventListenerWithFixedPriority(keyboard, 1);
    }

    void TearDown() override {
        Director::getInstance().reset();
        AutoreleasePool::instance().drain();
        AudioEngine::setInstance(nullptr);
    }

    // Makes one callback for each phase. The id and location are copied while the callback runs,
    // so a later move of the same touch cannot change an entry already made.
    EventListenerTouchAllAtOnce::Callback record(const std::string& phase) {
        return [this, phase](const std::vector<Touch*>& list) {
            for (const Touch* touch : list) seen.push_back({phase, touch->getId(), touch->getLocation()});
        };
    }

    SdlEventTranslator::WindowRequest send(const SDL_Event& event) {
        const SdlEventTranslator::WindowRequest request = translator.translate(event);
        // The listeners run here, not in translate, so seen and keys are up to date as soon as
        // send returns.
        EventQueue::main().deliverAll();
        return request;
    }

    // The defaults describe a real left button; which is changed to SDL_TOUCH_MOUSEID for a click
    // that SDL made up from a finger.
    static SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        event.button.button = button;
        event.button.which = which;
        event.button.x = x;
        event.button.y = y;
        return event;
    }
    static SDL_Event mouseMotion(int x, int y) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = x;
        event.motion.y = y;
        // Set in every motion, even with no press before it, so motions dropped by the translator
        // are not dropped on account of this field.
        event.motion.state = SDL_BUTTON_LMASK;
        return event;
    }
    // Positions are fractions of the window from 0 to 1, not pixels as for the mouse.
    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 7) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = device;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        return event;
    }
    static SDL_Event key(Uint32 type, SDL_Keycode code, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = code;
        event.key.keysym.mod = mod;
        event.key.repeat = repeat;
        return event;
    }
    static SDL_Event gamepadButton(Uint32 type, Uint8 button) {
        SDL_Event event{};
        event.type = type;
        event.cbutton.button = button;
        return event;
    }
    // An event carries one axis only, so a diagonal takes two of them and the translator has to
    // remember the first.
    static SDL_Event stick(Uint8 axis, Sint16 value) {
        SDL_Event event{};
        event.type = SDL_CONTROLLERAXISMOTION;
        event.caxis.axis = axis;
        event.caxis.value = value;
        return event;
    }
    static SDL_Event window(Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        return event;
    }

    // The window size given here holds until a size event replaces it.
    SdlEventTranslator translator{Director::getInstance(), kWindowWidth, kWindowHeight};
    std::vector<SeenTouch> seen;
    std::vector<std::string> keys;
};

void expectTouch(const SeenTouch& touch, const std::string& phase, int id, const Vec2& location) {
    EXPECT_EQ(touch.phase, phase);
    EXPECT_EQ(touch.id, id);
    EXPECT_NEAR(touch.location.x, location.x, 1e-3);
    EXPECT_NEAR(touch.location.y, location.y, 1e-3);
}

// A 1000 x 600 window: 1.25 pixels a design unit across and down, y turned over.
TEST_F(SdlEventTranslatorTest, LeftMouseButtonIsTouchZeroInDesignUnits) {
    // No button is down yet, so this gives no touch; nor does the motion after the release.
    send(mouseMotion(10, 10));
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 500, 150));
    send(mouseMotion(250, 600));
    // Another button pressed while the left one is held neither starts a second touch nor disturbs
    // the first.
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT));
    send(mouseButton(SDL_MOUSEBUTTONUP, 1000, 0));
    send(mouseMotion(20, 20));
    ASSERT_EQ(seen.size(), 3u);
    // 500 / 1.25 = 400 across, and 480 - 150 / 1.25 = 360 up.
    expectTouch(seen[0], "began", 0, {400, 360});
    expectTouch(seen[1], "moved", 0, {200, 0});
    expectTouch(seen[2], "ended", 0, {800, 480});
}

TEST_F(SdlEventTranslatorTest, MouseFollowsTheWindowSize) {
    SDL_Event resized = window(SDL_WINDOWEVENT_SIZE_CHANGED);
    // For this event data1 is the new width and data2 the new height.
    resized.window.data1 = 400;
    resized.window.data2 = 960;
    send(resized);
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 240));
    ASSERT_EQ(seen.size(), 1u);
    // The scales are now 2 across and 0.5 down: 100 * 2 = 200 and 480 - 240 * 0.5 = 360. The old
    // size would have given (80, 288).
    expectTouch(seen[0], "began", 0, {200, 360});
}

TEST_F(SdlEventTranslatorTest, FingersGetTheirOwnSmallIds) {
    send(finger(SDL_FINGERDOWN, 501, 0.5f, 0.5f));
    send(finger(SDL_FINGERDOWN, 502, 0.25f, 1.0f));
    send(finger(SDL_FINGERMOTION, 502, 0.0f, 0.0f));
    send(finger(SDL_FINGERUP, 501, 0.75f, 0.25f));
    // Finger 501 has lifted and freed id 1, so this one gets 1 and not 3.
    send(finger(SDL_FINGERDOWN, 503, 1.0f, 0.0f));
    // This finger never went down, so its motion is dropped.
    send(finger(SDL_FINGERMOTION, 999, 0.1f, 0.1f));
    // Made up by SDL from the mouse, and the mouse made up from a finger.
    send(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    ASSERT_EQ(seen.size(), 5u);
    expectTouch(seen[0], "began", 1, {400, 240});
    expectTouch(seen[1], "began", 2, {200, 0});
    expectTouch(seen[2], "moved", 2, {0, 480});
    expectTouch(seen[3], "ended", 1, {600, 360});
    expectTouch(seen[4], "began", 1, {800, 480});
}

TEST_F(SdlEventTranslatorTest, EscapeBackspaceAndAndroidBackAreTheBackKey) {
    for (const SDL_Keycode code : {SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_AC_BACK}) {
        send(key(SDL_KEYDOWN, code));
        // A repeat, sent by the system while a key is held, must not add a second press.
        send(key(SDL_KEYDOWN, code, KMOD_NONE, 1));
        send(key(SDL_KEYUP, code));
    }
    // A key without a meaning in the game leaves no entry.
    send(key(SDL_KEYDOWN, SDLK_q));
    const std::vector<std::string> expected = {"pressed 6", "released 6", "pressed 6",
                                               "released 6", "pressed 6", "released 6"};
    EXPECT_EQ(keys, expected);
}

TEST_F(SdlEventTranslatorTest, ArrowsAndWasdComeAsTheirOwnKeysWithoutRepeats) {
    for (const SDL_Keycode code : {SDLK_UP, SDLK_LEFT, SDLK_DOWN, SDLK_RIGHT, SDLK_w, SDLK_a, SDLK_s, SDLK_d}) {
        send(key(SDL_KEYDOWN, code));
        send(key(SDL_KEYDOWN, code, KMOD_NONE, 1));
        send(key(SDL_KEYUP, code));
    }
    // In the order of the keys above: up 28, left 26, down 29, right 27, then W, A, S and D, whose
    // numbers are those of the capital letters.
    const std::vector<int> codes = {28, 26, 29, 27, 87, 65, 83, 68};
    std::vector<std::string> expected;
    for (int code : codes) {
        expected.push_back("pressed " + std::to_string(code));
        expected.push_back("released " + std::to_string(code));
    }
    EXPECT_EQ(keys, expected);
}

TEST_F(SdlEventTranslatorTest, TheGamepadsDpadIsTheArrowKeysAndAAndBTheButtonKeys) {
    // The X button is sent as well but has no key, so seven buttons give only six pairs.
    for (const Uint8 button : {SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_LEFT,
                               SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
                               SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_X}) {
        send(gamepadButton(SDL_CONTROLLERBUTTONDOWN, button));
        send(gamepadButton(SDL_CONTROLLERBUTTONUP, button));
    }
    // The A button gives 59 and B gives 69, the same numbers as Space and E on the keyboard, so
    // the game need not know which device was used.
    EXPECT_EQ(keys, (std::vector<std::string>{"pressed 28", "released 28", "pressed 26", "released 26", "pressed 29",
                                              "released 29", "pressed 27", "released 27", "pressed 59", "released 59",
                                              "pressed 69", "released 69"}));
}

TEST_F(SdlEventTranslatorTest, EnterSpaceEAndLeftCtrlComeAsTheirOwnKeys) {
    for (const SDL_Keycode code : {SDLK_RETURN, SDLK_KP_ENTER, SDLK_SPACE, SDLK_e, SDLK_LCTRL, SDLK_RCTRL}) {
        send(key(SDL_KEYDOWN, code));
    }
    // Six keys go in and five presses come out: both Enter keys give 35, and the right Ctrl gives
    // nothing.
    EXPECT_EQ(keys, (std::vector<std::string>{"pressed 35", "pressed 35", "pressed 59", "pressed 69", "pressed 14"}));
}

TEST_F(SdlEventTranslatorTest, TheLeftStickPressesTheArrowOfItsQuarterPastTheDeadZone) {
    const Sint16 full = 32767;
    send(stick(SDL_CONTROLLER_AXIS_LEFTX, 7000));
    EXPECT_TRUE(keys.empty()) << "inside the dead zone";
    // Presses right (27). The next event makes the axes equal, which still counts as right, so
    // nothing is added to the list.
    send(stick(SDL_CONTROLLER_AXIS_LEFTX, full));
    send(stick(SDL_CONTROLLER_AXIS_LEFTY, -full));  // up and right: exactly 45 degrees is right
    send(stick(SDL_CONTROLLER_AXIS_LEFTY, -full - 1));  // a hair further up: up
    // Up is held by the other axis, so letting go of this one changes nothing.
    send(stick(SDL_CONTROLLER_AXIS_LEFTX, 0));
    send(stick(SDL_CONTROLLER_AXIS_RIGHTX, full));  // the right stick does not steer
    send(stick(SDL_CONTROLLER_AXIS_LEFTY, 0));
    // The old arrow is released before the new one is pressed, so two are never held at once, and
    // centring the stick releases the last.
    const std::vector<std::string> expected = {"pressed 27", "released 27", "pressed 28", "released 28"};
    EXPECT_EQ(keys, expected);
}

TEST_F(SdlEventTranslatorTest, WindowKeysToggleWithoutReachingTheGame) {
    using Request = SdlEventTranslator::WindowRequest;
    EXPECT_EQ(send(key(SDL_KEYDOWN, SDLK_F3)), Request::ToggleStatistics);
    EXPECT_EQ(send(key(SDL_KEYDOWN, SDLK_F3, KMOD_NONE, 1)), Request::None) << "a held key toggles once";
    EXPECT_EQ(send(key(SDL_KEYUP, SDLK_F3)), Request::None);
    EXPECT_EQ(send(key(SDL_KEYDOWN, SDLK_F11)), Request::ToggleFullscreen);
    EXPECT_EQ(send(key(SDL_KEYUP, SDLK_F11)), Request::None);
    // With Alt held, Enter asks for fullscreen and is kept from the game; without it, further
    // down, the same key arrives as 35.
    EXPECT_EQ(send(key(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT)), Request::ToggleFullscreen);
    EXPECT_EQ(send(key(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT, 1)), Request::None);
    // None of the window keys above, pressed or released, left anything for the game.
    EXPECT_TRUE(keys.empty());
    EXPECT_EQ(send(key(SDL_KEYDOWN, SDLK_RETURN)), Request::None);
    EXPECT_EQ(keys, std::vector<std::string>{"pressed 35"});
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(send(quit), Request::Quit);
}

// Losing focus and minimising both mean the background, once; the loop stops
// and the music pauses, in that order, and nothing steps until the app is
// back.
TEST_F(SdlEventTranslatorTest, BackgroundAndForegroundComeOnceEachAndStopTheLoop) {
    Director& director = Director::getInstance();
    RecordingApplication application;
    director.setApplication(&application);
    // AudioEngine takes ownership on the next line; the plain pointer is kept to read the calls
    // while this engine is installed.
    auto* audio = new RecordingAudioEngine();
    AudioEngine::setInstance(std::unique_ptr<AudioEngine>(audio));
    director.runWithScene(Scene::create());

    // Sent and delivered before the app leaves, so that a touch is down when it does.
    send(finger(SDL_FINGERDOWN, 11, 0.5f, 0.5f));
    // Goes past send, which would deliver the notice at once instead of leaving it for the frame
    // below.
    translator.translate(window(SDL_WINDOWEVENT_FOCUS_LOST));
    translator.translate(window(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(translator.isInBackground());
    // The notice arrives at the start of the next frame, which still ends.
    director.runFixedSteps(Director::kFixedStep);
    EXPECT_FALSE(director.isAnimating());
    const unsigned long long framesBefore = director.getFrameCount();
    // A whole second is offered while the loop is stopped, and no step or frame comes of it.
    EXPECT_EQ(director.runFixedSteps(1.0), 0);
    EXPECT_EQ(director.getFrameCount(), framesBefore);
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));

    translator.translate(window(SDL_WINDOWEVENT_RESTORED));
    translator.translate(window(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_FALSE(translator.isInBackground());
    // No time passes, yet the call still delivers the waiting notice, and that starts the
    // animation again.
    director.runFixedSteps(0);
    EXPECT_TRUE(director.isAnimating());
    // One step's time gives one step: the second offered in the background was not saved up.
    EXPECT_EQ(director.runFixedSteps(Director::kFixedStep), 1);

    EXPECT_EQ(application.calls, (std::vector<std::string>{"background", "foreground"}));
    std::vector<std::string> music;
    for (const AudioCall& call : audio->getCalls()) music.push_back(call.name);
    // One pause and one resume, although two window events announced each change.
    EXPECT_EQ(music, (std::vector<std::string>{"pauseBackgroundMusic", "resumeBackgroundMusic"}));
    // The finger held when the app left is cancelled; the click in the
    // background never reaches the game.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].phase, "began");
    EXPECT_EQ(seen[1].phase, "cancelled");
    // Id 1 is the finger's; the mouse would have been 0.
    EXPECT_EQ(seen[1].id, 1);
    // The application is a local of this test and the director lives on, so the pointer is cleared
    // before TearDown runs.
    director.setApplication(nullptr);
}

}  // namespace
}  // namespace engine
