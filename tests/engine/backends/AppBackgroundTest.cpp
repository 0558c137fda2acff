/*
 * Checks that leaving and coming back are each told to the application once, and that held touches
 * are cancelled before the application hears of it. Presses go through TouchPoints to the
 * dispatcher, AppBackground ends them on enter, and the queue hands everything on when deliver is
 * called. The touch listener and the application write into the same list, so one comparison
 * settles the order across both.
 */
#include "engine/backends/AppBackground.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backends/TouchPoints.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/EventQueue.h"
#include "engine/input/EventListenerTouchAllAtOnce.h"
#include "engine/input/Touch.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// The game's side: what it hears, in the order it hears it.
class LifecycleLog : public Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { heard.push_back("background"); }
    void applicationWillEnterForeground() override { heard.push_back("foreground"); }
    std::vector<std::string> heard;
};

class AppBackgroundTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director& director = Director::getInstance();
        director.reset();
        director.setApplication(&game);
        director.runWithScene(Scene::create());
        auto* listener = EventListenerTouchAllAtOnce::create();
        listener->onTouchesBegan = [](const std::vector<Touch*>&) {};
        // Writes one line for each callback, not for each touch: two touches cancelled together
        // read "cancelled 0 1", while two separate cancels would give two lines.
        listener->onTouchesCancelled = [this](const std::vector<Touch*>& list) {
            std::string line = "cancelled";
            for (const Touch* touch : list) line += " " + std::to_string(touch->getId());
            game.heard.push_back(line);
        };
        director.getEventDispatcher().addEventListenerWithFixedPriority(listener, 1);
    }

    void TearDown() override {
        // The application is a member of the fixture and the director outlives it, so the pointer
        // is taken back here.
        Director::getInstance().setApplication(nullptr);
        Director::getInstance().reset();
        AutoreleasePool::instance().drain();
    }

    static void deliver() { EventQueue::main().deliverAll(); }

    LifecycleLog game;
    TouchPoints touches;
    int fingersForgotten = 0;
    // Declared last because it works on the touches above and its callback counts into
    // fingersForgotten; members are destroyed in reverse, so it goes first.
    AppBackground background{Director::getInstance(), touches, [this] { ++fingersForgotten; }};
};

// However often the system says it, the app leaves and comes back once each.
// What was held when it left ends in one cancel, heard before the leaving,
// and nothing is left down.
TEST_F(AppBackgroundTest, EachChangeIsToldOnceAndTheTouchesHeldEndCancelledFirst) {
    EventDispatcher& dispatcher = Director::getInstance().getEventDispatcher();
    touches.pressMouse(dispatcher, true, Vec2(10, 10));
    touches.pressFinger(dispatcher, Vec2(20, 20));
    deliver();

    background.leave();
    EXPECT_FALSE(background.isInBackground()) << "not gone, so not back";
    for (int i = 0; i < 2; ++i) background.enter();
    EXPECT_TRUE(background.isInBackground());
    // Two enters in a row ran the callback once, since the second found the app already in the
    // background.
    EXPECT_EQ(fingersForgotten, 1);
    // The touches are up as soon as enter returns, before the queue is delivered.
    EXPECT_FALSE(touches.isDown(TouchPoints::kMouseId));
    EXPECT_FALSE(touches.isDown(1));
    deliver();
    for (int i = 0; i < 2; ++i) background.leave();
    EXPECT_FALSE(background.isInBackground());
    background.enter();
    deliver();

    EXPECT_EQ(game.heard, (std::vector<std::string>{"cancelled 0 1", "background", "foreground", "background"}))
        << "nothing was down the second time";
    // The callback runs on each real departure, even the second, when no touch was held and no
    // cancel was sent.
    EXPECT_EQ(fingersForgotten, 2);
}

}  // namespace
}  // namespace engine
