/*
 * Checks the three ways to steer the player, namely joystick, four-way pad and keyboard, against a
 * level built from a small drawing. A test first calls build with a control method, which stores
 * the setting and then creates the level whose player, joystick and pad the fixture keeps as plain
 * pointers. Touches and keys enter through the backend and are delivered by the next step. Results
 * are read at both ends: the sprites and angles of the control, and the direction, last angle and
 * running status that reach the level.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/assets/SpriteFrameCache.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/store/KeyValueStore.h"
#include "src/controls/FourDirButton.h"
#include "src/controls/Joystick.h"
#include "src/player/BomberPlayer.h"
#include "tests/game/LevelTestBed.h"

namespace gametest {
namespace {

using engine::Vec2;

class Steering : public LevelTestBed {
protected:
    // The setting is written before the level is built, so that the level starts with it. The
    // joystick tests pass 1, the pad and keyboard tests 0. The pointers belong to the level and
    // are only borrowed here, so this has to run before any other helper that uses them.
    void build(int controlMethod) {
        engine::KeyValueStore::getInstance().setIntegerForKey("control_method", controlMethod);
        LevelFixture fixture = levelFromDrawing(kOpenRoom);
        fixture.values.randomTileCount = 3;
        level = buildFixture(fixture);
        player = level->getState().bomberPlayer;
        joystick = level->getJoystick();
        pad = level->getFourDirButton();
    }

    // A touch, then one frame so that it is delivered.
    void down(const Vec2& point) {
        backend->touchDown(0, point);
        step();
    }
    void move(const Vec2& point) {
        backend->touchMove(0, point);
        step();
    }
    void up(const Vec2& point) {
        backend->touchUp(0, point);
        step();
    }

    // Compares frame pointers, not pictures, which works because a sprite showing a cached frame
    // holds the same object that the cache returns for the name.
    static bool shows(const engine::Sprite* sprite, const std::string& frame) {
        return sprite->getSpriteFrame() == engine::SpriteFrameCache::getInstance().getSpriteFrameByName(frame);
    }

    // Which arrows are lit, as "rudl" letters.
    std::string litArrows() const {
        // The order of the letters is fixed and each arrow is tested by itself. A result such as
        // "u" therefore also proves that the other three arrows are dark, and two lit arrows would
        // give two letters.
        std::string lit;
        if (shows(pad->getRightButton(), "button_right_on.png")) lit += 'r';
        if (shows(pad->getUpButton(), "button_up_on.png")) lit += 'u';
        if (shows(pad->getLeftButton(), "button_left_on.png")) lit += 'l';
        if (shows(pad->getDownButton(), "button_down_on.png")) lit += 'd';
        return lit;
    }

    GameScene* level = nullptr;
    BomberPlayer* player = nullptr;
    Joystick* joystick = nullptr;
    FourDirButton* pad = nullptr;
};

TEST_F(Steering, TheJoystickIsBuiltToItsSizesAndRestsInTheCorner) {
    build(1);
    EXPECT_EQ(joystick->getBackgroundRadius(), 85);
    EXPECT_EQ(joystick->getThumbRadius(), 42);
    EXPECT_EQ(joystick->getBackgroundSprite()->getOpacity(), 80);
    EXPECT_EQ(joystick->getThumbSprite()->getOpacity(), 200);
    // Twice the base radius of 85 is 170. The thumb is 85 wide, so its half is 42.5, while its
    // radius reads 42.
    EXPECT_FLOAT_EQ(joystick->getBackgroundSprite()->getBoundingBox().size.width, 170);
    EXPECT_FLOAT_EQ(joystick->getThumbSprite()->getBoundingBox().size.width, 85);
    EXPECT_EQ(joystick->getBackgroundSprite()->getPosition(), Vec2(105, 110));
    EXPECT_EQ(joystick->getThumbSprite()->getPosition(), Vec2(105, 110));
    EXPECT_FLOAT_EQ(joystick->getThumbSprite()->getGlobalZOrder(), 99);
    EXPECT_FLOAT_EQ(joystick->getBackgroundSprite()->getGlobalZOrder(), 99);
}

TEST_F(Steering, TheJoystickFollowsTheFingerInsideItsRimAndSendsItsAngle) {
    build(1);
    down(Vec2(300, 200));
    EXPECT_EQ(joystick->getBackgroundSprite()->getPosition(), Vec2(300, 200)) << "the base jumps to the finger";
    EXPECT_FALSE(player->getPlayerRunningStatus()) << "a touch-down sends no direction";

    // The finger is 20 from the base's centre, inside the rim, so the thumb can sit exactly under
    // it.
    move(Vec2(320, 200));
    EXPECT_EQ(joystick->getThumbSprite()->getPosition(), Vec2(320, 200)) << "under the finger";
    EXPECT_FLOAT_EQ(joystick->getJoystickAngle(), 0);
    EXPECT_EQ(level->getMotion().getPlayerDirection(), Direction::Right);
    EXPECT_TRUE(player->getPlayerRunningStatus()) << "the first move of a touch steers, even the way of the last";
    // From the centre this is 30 across and 0.1 up, an angle of about 0.19 degrees. That is less
    // than one degree from the 0 already sent, so the level keeps 0.
    move(Vec2(330, 200.1f));
    EXPECT_FLOAT_EQ(level->getMotion().getLastJoystickAngle(), 0) << "later wobbles under a degree send nothing";

    // The finger is now 100 above the centre, past the thumb's reach of 43, which is the base
    // radius less the thumb's, 85 - 42. The thumb stops at 200 + 43 = 243, while the angle still
    // follows the finger.
    move(Vec2(300, 300));
    EXPECT_NEAR(joystick->getThumbSprite()->getPositionX(), 300, 1e-4);
    EXPECT_NEAR(joystick->getThumbSprite()->getPositionY(), 243, 1e-4) << "on the rim, 43 out";
    EXPECT_FLOAT_EQ(joystick->getJoystickAngle(), 90);
    EXPECT_EQ(level->getMotion().getPlayerDirection(), Direction::Up);
    EXPECT_TRUE(player->getPlayerRunningStatus());

    move(Vec2(250, 200));
    EXPECT_FLOAT_EQ(joystick->getJoystickAngle(), 180);
    EXPECT_EQ(level->getMotion().getPlayerDirection(), Direction::Left);
    // Angles run from -180 to 180, so crossing the horizontal on the left flips the sign: 50 left
    // and 1 down is about -178.85, although the finger turned by little more than one degree from
    // 180.
    move(Vec2(250, 199));
    EXPECT_NEAR(joystick->getJoystickAngle(), -178.85f, 0.01f) << "just below the horizontal";
    move(Vec2(400, 200));
    EXPECT_EQ(level->getMotion().getPlayerDirection(), Direction::Right);

    // The lift is far from the last move, and it still stops the player and sends both sprites
    // home. The node itself stays at the origin; only its sprites move.
    up(Vec2(250, 199));
    EXPECT_FALSE(player->getPlayerRunningStatus());
    EXPECT_EQ(joystick->getBackgroundSprite()->getPosition(), Vec2(105, 110));
    EXPECT_EQ(joystick->getThumbSprite()->getPosition(), Vec2(105, 110));
    EXPECT_EQ(joystick->getPosition(), Vec2(0, 0));
}

TEST_F(Steering, EveryNewDragOfTheJoystickSetsThePlayerGoingTheWayItPoints) {
    build(1);
    // The lift leaves the last angle at 90, so the second drag points exactly where the first did.
    // It steers only because the first move of a touch is sent without regard to the one-degree
    // threshold; otherwise the player would stand still on the second pass.
    for (int drag = 0; drag < 2; ++drag) {
        SCOPED_TRACE(drag);
        down(Vec2(300, 200));
        move(Vec2(300, 240));
        EXPECT_FLOAT_EQ(level->getMotion().getLastJoystickAngle(), 90);
        EXPECT_EQ(level->getMotion().getPlayerDirection(), Direction::Up);
        EXPECT_TRUE(player->getPlayerRunningStatus()) << "the same way as the drag before";
        up(Vec2(300, 240));
        EXPECT_FALSE(player->getPlayerRunningStatus());
    }
}

TEST_F(Steering, AButtonKeepsItsFingerFromTheJoystickButAFreeSecondFingerRecentresIt) {
    build(1);
    down(Vec2(300, 200));
    move(Vec2(300, 300));
    // Down and up are queued together and delivered in one frame, while finger 0 still holds the
    // stick.
    backend->touchDown(1, Vec2(710, 85));
    backend->touchUp(1, Vec2(710, 85));
    step();
    EXPECT_EQ(level->getBlasts().getActiveBombCount(), 1) << "the bomb button took its finger";
    EXPECT_EQ(joystick->getBackgroundSprite()->getPosition(), Vec2(300, 200)) << "and the stick never saw it";
    EXPECT_TRUE(player->getPlayerRunningStatus());

    // This finger lands on no button, so the joystick takes it as well and moves its base there,
    // although finger 0 is still down.
    backend->touchDown(2, Vec2(500, 200));
    step();
    EXPECT_EQ(joystick->getBackgroundSprite()->getPosition(), Vec2(500, 200));
    backend->touchUp(2, Vec2(500, 200));
    step();
    EXPECT_FALSE(player->getPlayerRunningStatus()) << "any free finger's lift ends the steering";
    EXPECT_EQ(joystick->getBackgroundSprite()->getPosition(), Vec2(105, 110));
    // Finger 0 is still down at this point, so it is lifted to leave no touch open.
    up(Vec2(300, 300));
}

TEST_F(Steering, ATouchThatNeverMovesOnlyStopsThePlayer) {
    build(1);
    // A new level starts with a last angle of 0. Setting 90 first makes it visible if the touch
    // below sends an angle of its own.
    level->receiveJoystickCommand(90, true);
    down(Vec2(400, 300));
    EXPECT_FLOAT_EQ(level->getMotion().getLastJoystickAngle(), 90);
    up(Vec2(400, 300));
    EXPECT_FLOAT_EQ(level->getMotion().getLastJoystickAngle(), 90);
    EXPECT_FALSE(player->getPlayerRunningStatus());
}

TEST_F(Steering, ADisabledJoystickIgnoresTouches) {
    build(1);
    joystick->setEnabled(false);
    down(Vec2(300, 200));
    // With the joystick enabled, this same drag would send 90 and start the player, so the 0
    // checked below shows that nothing got through.
    move(Vec2(300, 300));
    EXPECT_EQ(joystick->getBackgroundSprite()->getPosition(), Vec2(105, 110));
    EXPECT_FALSE(player->getPlayerRunningStatus());
    EXPECT_FLOAT_EQ(level->getMotion().getLastJoystickAngle(), 0);
}

TEST_F(Steering, ThePadIsBuiltToItsSizesOpacitiesAndDrawOrders) {
    build(0);
    EXPECT_NEAR(pad->getButtonSize().width, 191, 1e-3);
    // The container's scale turns the picture's original width into the 191 units seen on screen,
    // which is the size that getButtonSize already reports.
    EXPECT_NEAR(pad->getOriginalSize().width * pad->getButtonContainer()->getScale(), 191, 1e-3) << "on screen";
    // The rectangle is centred on the pad's own origin, so its left edge is at -191 / 2 = -95.5.
    const engine::Rect area = pad->rect();
    EXPECT_NEAR(area.origin.x, -95.5f, 1e-3);
    EXPECT_NEAR(area.origin.y, -pad->getButtonSize().height / 2, 1e-3);
    EXPECT_EQ(pad->getBackgroundSprite()->getOpacity(), 150);
    EXPECT_FLOAT_EQ(pad->getBackgroundSprite()->getGlobalZOrder(), 98);
    for (const engine::Sprite* arrow : {pad->getRightButton(), pad->getUpButton(), pad->getLeftButton(), pad->getDownButton()}) {
        EXPECT_EQ(arrow->getOpacity(), 200);
        EXPECT_FLOAT_EQ(arrow->getGlobalZOrder(), 99);
    }
    // Each arrow sits on the rim, about 0.886 of the rim's radius wide.
    const float rim = 0.48f * pad->getOriginalSize().width;
    // The rim is measured in the picture's original units, because the arrows live inside the
    // scaled container.
    EXPECT_EQ(pad->getRightButton()->getPosition(), Vec2(rim, 0));
    EXPECT_EQ(pad->getDownButton()->getAnchorPoint(), Vec2(0.5f, 0));
    // The square root of pi, halved, is about 0.886. A square with that side, in units of the
    // rim's radius, has a quarter of the area of the disc.
    EXPECT_NEAR(pad->getRightButton()->getBoundingBox().size.width, rim * std::sqrt(3.14159265f) / 2, 1e-2);

    // One row of the fading test: the opacity asked for, then what the disc and the arrows should
    // end up with.
    struct Faded {
        float opacity;
        int disc;
        int arrows;
    };
    // The disc is 50 fainter than the arrows, and each value is cut to a whole number within 0 to
    // 255. For 120.9 the arrows get 120 and the disc 70; for 30 the disc would be -20 and becomes
    // 0. At 300 the disc gets 250, not 205, so the 50 comes off before the limit is applied.
    for (const Faded& c : {Faded{120.9f, 70, 120}, Faded{30, 0, 30}, Faded{-10, 0, 0}, Faded{300, 250, 255}}) {
        pad->setBtnOpacity(c.opacity);
        EXPECT_EQ(pad->getBackgroundSprite()->getOpacity(), c.disc) << c.opacity;
        EXPECT_EQ(pad->getUpButton()->getOpacity(), c.arrows) << c.opacity;
    }
}

TEST_F(Steering, ThePadLightsTheArrowOfTheFingersQuarterAndSteers) {
    build(0);
    // The pad's centre is at (105, 110), so this point is straight above it by 50.
    down(Vec2(105, 160));
    EXPECT_EQ(litArrows(), "u");
    EXPECT_FLOAT_EQ(pad->getTouchAngle(), 90);
    EXPECT_EQ(level->getMotion().getPlayerDirection(), Direction::Up);
    EXPECT_TRUE(player->getPlayerRunningStatus()) << "the pad steers as soon as it is touched";

    move(Vec2(155, 110));
    EXPECT_EQ(litArrows(), "r");
    EXPECT_FLOAT_EQ(pad->getTouchAngle(), 0);
    EXPECT_EQ(level->getMotion().getPlayerDirection(), Direction::Right);

    // This is 290 above the centre, well past the pad's edge. Only the start of a touch has to be
    // inside; after that the pad follows the finger anywhere.
    move(Vec2(105, 400));
    EXPECT_EQ(litArrows(), "u") << "the finger may leave the pad";

    up(Vec2(105, 400));
    EXPECT_EQ(litArrows(), "");
    EXPECT_FALSE(player->getPlayerRunningStatus());
}

TEST_F(Steering, ThePadsQuartersGiveTheBoundariesToRightAndLeft) {
    build(0);
    struct Case {
        float angle;
        const char* lit;
    };
    // Exactly 45 and -45 belong to right, and exactly 135 and -135 to left, so up and down cover
    // only the angles strictly between. The pairs 45 and 45.01, -135 and -134.99 sit on either
    // side of such a boundary. Both 180 and -180 mean left.
    for (const Case& c : {Case{45, "r"}, Case{45.01f, "u"}, Case{135, "l"}, Case{-135, "l"}, Case{-134.99f, "d"},
                          Case{-45, "r"}, Case{-180, "l"}, Case{180, "l"}}) {
        pad->setImageOn(c.angle);
        EXPECT_EQ(litArrows(), c.lit) << c.angle;
    }
    // The last case left the left arrow lit, so "l" here means that the call neither lit another
    // arrow nor cleared this one.
    pad->setImageOn(std::nanf(""));
    EXPECT_EQ(litArrows(), "l") << "not a number changes nothing";
    pad->setImageEnd();
    EXPECT_EQ(litArrows(), "");
}

TEST_F(Steering, TouchesOutsideThePadOrWhileItIsOffReachTheControlsBehindIt) {
    build(0);
    int heard = 0;
    auto* behind = engine::EventListenerTouchOneByOne::create();
    // Returning false means that the listener claims nothing and only counts. Lower numbers are
    // served first, so at 5 it hears a touch only when the controls ahead of it let it pass.
    behind->onTouchBegan = [&heard](engine::Touch*) {
        ++heard;
        return false;
    };
    engine::Director::getInstance().getEventDispatcher().addEventListenerWithFixedPriority(behind, 5);

    // The point is 195 to the right of the pad's centre, beyond its half width of 95.5.
    down(Vec2(300, 110));
    up(Vec2(300, 110));
    EXPECT_EQ(heard, 1) << "outside the pad";
    EXPECT_EQ(litArrows(), "");

    down(Vec2(105, 160));
    up(Vec2(105, 160));
    EXPECT_EQ(heard, 1) << "the pad swallows what it takes";

    pad->setEnabled(false);
    down(Vec2(105, 160));
    EXPECT_EQ(heard, 2) << "a disabled pad refuses";
    EXPECT_EQ(litArrows(), "");
    EXPECT_FALSE(player->getPlayerRunningStatus());
    up(Vec2(105, 160));
    // The listener writes to heard, a local of this test, so it has to be gone before the test
    // returns.
    engine::Director::getInstance().getEventDispatcher().removeEventListener(behind);
}

TEST_F(Steering, AFreshPadStartsSwitchedOff) {
    build(0);
    // Creating a pad does not switch it on. Whoever makes one has to enable it before it accepts a
    // touch.
    FourDirButton* fresh = FourDirButton::create(1, -999, SteeringHandlers{});
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->isEnabled());
    EXPECT_EQ(fresh->getPriority(), -999);
    EXPECT_FALSE(fresh->onTouchBegan(engine::Touch::create(3, Vec2(0, 0))));
}

TEST_F(Steering, ArrowsAndWasdSteerLikeThePadBesideTheTouchControls) {
    build(0);
    using engine::KeyCode;
    struct Case {
        KeyCode key;
        Direction way;
    };
    for (const Case& c : {Case{KeyCode::RightArrow, Direction::Right}, Case{KeyCode::UpArrow, Direction::Up},
                          Case{KeyCode::LeftArrow, Direction::Left}, Case{KeyCode::DownArrow, Direction::Down},
                          Case{KeyCode::D, Direction::Right}, Case{KeyCode::W, Direction::Up},
                          Case{KeyCode::A, Direction::Left}, Case{KeyCode::S, Direction::Down}}) {
        // Each key is released before the next is pressed, so no case can be served by a key left
        // over from the one before.
        backend->keyPress(c.key);
        step();
        EXPECT_EQ(level->getMotion().getPlayerDirection(), c.way) << static_cast<int>(c.key);
        EXPECT_TRUE(player->getPlayerRunningStatus());
        backend->keyRelease(c.key);
        step();
        EXPECT_FALSE(player->getPlayerRunningStatus()) << "letting go of the only key stops the player";
    }
}

TEST_F(Steering, LettingGoOfOneKeyGoesBackToTheLastStillHeld) {
    build(0);
    using engine::KeyCode;
    // Both presses arrive in the same frame, and their order within it still counts: W came
    // second, so up wins.
    backend->keyPress(KeyCode::RightArrow);
    backend->keyPress(KeyCode::W);
    step();
    EXPECT_EQ(level->getMotion().getPlayerDirection(), Direction::Up) << "the newest key steers";
    backend->keyRelease(KeyCode::W);
    step();
    EXPECT_EQ(level->getMotion().getPlayerDirection(), Direction::Right);
    EXPECT_TRUE(player->getPlayerRunningStatus());

    // A key and the pad at once: each leaves the other's work alone until it ends.
    down(Vec2(105, 160));
    EXPECT_EQ(level->getMotion().getPlayerDirection(), Direction::Up);
    EXPECT_EQ(litArrows(), "u");
    // Space must disturb neither the pad's direction nor the held arrow key.
    backend->keyPress(KeyCode::Space);
    step();
    EXPECT_EQ(level->getMotion().getPlayerDirection(), Direction::Up) << "other keys do not steer";
    // The pad's lift stops the player although RightArrow is still down. Going back to a held key
    // happens when another key is released, not when the pad is let go.
    up(Vec2(105, 160));
    EXPECT_FALSE(player->getPlayerRunningStatus());
    backend->keyRelease(KeyCode::RightArrow);
    step();
    EXPECT_FALSE(player->getPlayerRunningStatus());
    EXPECT_EQ(litArrows(), "");
}

}  // namespace
}  // namespace gametest
