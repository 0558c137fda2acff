/*
 * Checks who hears a touch or key, in which order, and what happens when listeners change
 * meanwhile. Most tests register listeners that write to a shared history, feed input to the
 * backend, let step() deliver it, and compare the history with the exact expected lines. A touch
 * is offered to the single-touch listeners in priority order; those that claim it follow it to its
 * end, and what nobody swallowed goes to the multi-touch listeners.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../scene/DirectorFixture.h"
#include "engine/core/RefPtr.h"
#include "engine/core/WeakRef.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchAllAtOnce.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace {

using engine::EventListenerKeyboard;
using engine::EventListenerTouchAllAtOnce;
using engine::EventListenerTouchOneByOne;
using engine::KeyCode;
using engine::Node;
using engine::Touch;
using engine::Vec2;
using Log = std::vector<std::string>;

// Builds listeners that log to the fixture's history, so one comparison covers both who was called
// and in what order.
class EventDispatcherTest : public enginetest::DirectorFixture {
protected:
    engine::EventDispatcher& dispatcher() { return director().getEventDispatcher(); }

    // A single-touch listener that logs "<name> began|moved|ended|cancelled <id>".
    EventListenerTouchOneByOne* single(const std::string& name, bool claims, bool swallows) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallows);
        // The name is captured by value because the callbacks run long after this helper has
        // returned.
        listener->onTouchBegan = [this, name, claims](Touch* t) {
            history.push_back(name + " began " + std::to_string(t->getId()));
            // The answer decides whether this listener gets the rest of the touch; swallowing only
            // matters for touches it claims.
            return claims;
        };
        listener->onTouchMoved = [this, name](Touch* t) { history.push_back(name + " moved " + std::to_string(t->getId())); };
        listener->onTouchEnded = [this, name](Touch* t) { history.push_back(name + " ended " + std::to_string(t->getId())); };
        listener->onTouchCancelled = [this, name](Touch* t) {
            history.push_back(name + " cancelled " + std::to_string(t->getId()));
        };
        return listener;
    }

    // A multi-touch listener that logs "<name> began|moved|ended <ids...>".
    EventListenerTouchAllAtOnce* multi(const std::string& name) {
        auto* listener = EventListenerTouchAllAtOnce::create();
        // Makes one callback per phase. A whole batch becomes one line, so a list split over two
        // calls would show.
        const auto logger = [this, name](const char* phase) {
            return [this, name, phase](const std::vector<Touch*>& touches) {
                std::string line = name + " " + phase;
                for (Touch* t : touches) line += " " + std::to_string(t->getId());
                history.push_back(line);
            };
        };
        listener->onTouchesBegan = logger("began");
        listener->onTouchesMoved = logger("moved");
        listener->onTouchesEnded = logger("ended");
        return listener;
    }

    // Both halves are queued before the one step, so a claiming listener logs began and ended for
    // each tap.
    void tap(int id, const Vec2& point = {5, 5}) {
        backend->touchDown(id, point);
        backend->touchUp(id, point);
        step();
    }
};

TEST_F(EventDispatcherTest, ServesFixedNegativeThenSceneGraphFrontMostFirstThenFixedPositive) {
    engine::Scene* scene = runNewScene();
    Node* back = Node::create();
    Node* front = Node::create();
    Node* frontByGlobalOrder = Node::create();
    // Added first and so behind its siblings by child order; only the global order can bring it to
    // the front.
    frontByGlobalOrder->setGlobalZOrder(5);
    scene->addChild(frontByGlobalOrder);
    scene->addChild(back);
    scene->addChild(front);
    // Registered in an order unlike the expected one, so priority has to do the sorting. The two
    // at -1000 tie and keep their order of registration. All refuse the touch, which lets it
    // travel through the whole list.
    dispatcher().addEventListenerWithFixedPriority(single("positive", false, false), 3);
    dispatcher().addEventListenerWithSceneGraphPriority(single("back", false, false), back);
    dispatcher().addEventListenerWithFixedPriority(single("minus1000", false, false), -1000);
    dispatcher().addEventListenerWithSceneGraphPriority(single("front", false, false), front);
    dispatcher().addEventListenerWithFixedPriority(single("minus2000", false, false), -2000);
    dispatcher().addEventListenerWithSceneGraphPriority(single("global", false, false), frontByGlobalOrder);
    dispatcher().addEventListenerWithFixedPriority(single("minus1000 later", false, false), -1000);
    tap(0);
    EXPECT_EQ(history, (Log{"minus2000 began 0", "minus1000 began 0", "minus1000 later began 0", "global began 0",
                            "front began 0", "back began 0", "positive began 0"}));
}

TEST_F(EventDispatcherTest, ClaimersAloneFollowATouchAndSwallowingStopsEveryoneAfter) {
    runNewScene();
    dispatcher().addEventListenerWithFixedPriority(single("claims", true, false), -30);
    dispatcher().addEventListenerWithFixedPriority(single("refuses", false, false), -20);
    dispatcher().addEventListenerWithFixedPriority(single("swallows", true, true), -10);
    dispatcher().addEventListenerWithFixedPriority(single("after", true, false), -5);
    dispatcher().addEventListenerWithSceneGraphPriority(multi("multi"), director().getRunningScene());
    backend->touchDown(4, {1, 1});
    backend->touchMove(4, {2, 2});
    backend->touchUp(4, {3, 3});
    step();
    // "refuses" is asked once and then left out. "swallows" ends the round, so "after" and "multi"
    // hear nothing at any phase, while "claims", asked earlier, keeps following the touch.
    EXPECT_EQ(history, (Log{"claims began 4", "refuses began 4", "swallows began 4", "claims moved 4", "swallows moved 4",
                            "claims ended 4", "swallows ended 4"}));
}

TEST_F(EventDispatcherTest, MultiTouchListenersGetWhatNobodySwallowed) {
    engine::Scene* scene = runNewScene();
    auto* button = single("button", false, true);
    // Replaces the helper's callback: the button claims only touches left of x = 100. Touch 1 at
    // 50 is claimed and swallowed; touch 2 at 300 is refused, so it passes on even though the
    // listener is set to swallow.
    button->onTouchBegan = [this](Touch* t) {
        history.push_back("button began " + std::to_string(t->getId()));
        return t->getLocation().x < 100;
    };
    dispatcher().addEventListenerWithFixedPriority(button, -1000);
    dispatcher().addEventListenerWithFixedPriority(single("watcher", true, false), -999);
    dispatcher().addEventListenerWithSceneGraphPriority(multi("joystick"), scene);
    // Handed to the dispatcher directly as one batch, ids and points matched by position, so that
    // both fingers land in the same call.
    dispatcher().dispatchTouchesBegan({1, 2}, {{50, 50}, {300, 50}});
    dispatcher().dispatchTouchesMoved({1, 2}, {{60, 50}, {310, 50}});
    dispatcher().dispatchTouchesEnded({1, 2}, {{60, 50}, {310, 50}});
    step();
    // The watcher claims touch 2 without swallowing it, so the joystick still gets it. Touch 1
    // stays away from the joystick in later phases too: the decision made at its beginning holds.
    EXPECT_EQ(history, (Log{"button began 1", "button began 2", "watcher began 2", "joystick began 2",
                            "button moved 1", "watcher moved 2", "joystick moved 2", "button ended 1",
                            "watcher ended 2", "joystick ended 2"}));
}

TEST_F(EventDispatcherTest, TouchesCarryTheirPathInDesignUnits) {
    runNewScene();
    std::vector<Vec2> seen;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [](Touch*) { return true; };
    listener->onTouchMoved = [&seen](Touch* t) {
        // Four entries per move: start, previous, current, delta.
        seen.insert(seen.end(), {t->getStartLocation(), t->getPreviousLocation(), t->getLocation(), t->getDelta()});
    };
    dispatcher().addEventListenerWithFixedPriority(listener, -1);
    backend->touchDown(0, {10, 20});
    backend->touchMove(0, {15, 20});
    backend->touchMove(0, {15, 30});
    step();
    // The start stays at (10, 20) while the previous point advances: the second move goes from
    // (15, 20) to (15, 30), a delta of (0, 10).
    EXPECT_EQ(seen, (std::vector<Vec2>{{10, 20}, {10, 20}, {15, 20}, {5, 0}, {10, 20}, {15, 20}, {15, 30}, {0, 10}}));
}

TEST_F(EventDispatcherTest, ChangesDuringADispatchApplyAfterItButRemovedListenersFallSilentAtOnce) {
    runNewScene();
    auto* late = single("late", true, false);
    auto* doomed = single("doomed", true, false);
    auto* first = single("first", true, false);
    // Changes the list while the dispatcher is walking it: one listener added, one still to come
    // removed, and the running one removed as well.
    first->onTouchBegan = [this, late, doomed, first](Touch*) {
        history.push_back("first began");
        dispatcher().addEventListenerWithFixedPriority(late, -5);
        dispatcher().removeEventListener(doomed);
        dispatcher().removeEventListener(first);  // its own: it must survive this call
        return true;
    };
    dispatcher().addEventListenerWithFixedPriority(first, -10);
    dispatcher().addEventListenerWithFixedPriority(doomed, -1);
    tap(0);
    // "late" would come after "first" by priority but joins only once the dispatch is over.
    // "first" claims the touch, yet being removed it never hears the end.
    EXPECT_EQ(history, (Log{"first began"}));
    history.clear();
    tap(1);
    EXPECT_EQ(history, (Log{"late began 1", "late ended 1"}));
    // Only "late" is left, as both removals took effect.
    EXPECT_EQ(dispatcher().getListenerCount(), 1u);
}

TEST_F(EventDispatcherTest, AListenerTakenOutAndPutBackDuringADispatchIsRegisteredOnce) {
    runNewScene();
    auto* moving = single("moving", true, false);
    auto* mover = single("mover", false, false);
    mover->onTouchBegan = [this, moving](Touch*) {
        // Taking it out and putting it back must neither leave two entries nor lose the listener.
        dispatcher().removeEventListener(moving);
        dispatcher().addEventListenerWithFixedPriority(moving, -5);
        return false;
    };
    dispatcher().addEventListenerWithFixedPriority(mover, -10);
    dispatcher().addEventListenerWithFixedPriority(moving, -1);
    tap(0);
    EXPECT_EQ(history, (Log{})) << "put back, it waits for the next touch";
    // Stops the swap from happening again; a listener without this callback simply stays out of
    // the touch.
    mover->onTouchBegan = nullptr;
    tap(1);
    EXPECT_EQ(history, (Log{"moving began 1", "moving ended 1"}));
    EXPECT_EQ(dispatcher().getListenerCount(), 2u);
}

TEST_F(EventDispatcherTest, SceneGraphListenersServeOnlyWhileTheirNodeIsShownInTheRunningScene) {
    engine::Scene* scene = runNewScene();
    // The RefPtr keeps the parent alive while it is in no scene, and the weak reference lets the
    // test see the child die without prolonging its life.
    engine::RefPtr<Node> parent(Node::create());
    engine::WeakRef<Node> node(Node::create());
    parent->addChild(node.get());
    dispatcher().addEventListenerWithSceneGraphPriority(single("node", false, false), node.get());
    // The parent is not in the running scene yet, so its child's listener is passed over.
    tap(0);
    parent->setVisible(true);
    scene->addChild(parent.get());
    tap(1);
    // Hiding the parent silences the child's listener, though the child's own flag is untouched.
    parent->setVisible(false);
    tap(2);
    parent->setVisible(true);
    tap(3);
    // The parent is the child's last owner by now, so this destroys it, and its listener must
    // leave the dispatcher with it.
    parent->removeAllChildren();
    ASSERT_TRUE(node.expired());
    tap(4);
    EXPECT_EQ(history, (Log{"node began 1", "node began 3"}));
    EXPECT_EQ(dispatcher().getListenerCount(), 0u);
}

// A control that listens only while it is on screen, as the game's do.
class ListeningNode : public Node {
public:
    static ListeningNode* create(int* touches) {
        auto* node = new ListeningNode(touches);
        return engine::createdIfInitialised(node, node->init());
    }
    void onEnter() override {
        // The base class enters first here and exits last in onExit, so the listener exists only
        // while the node is on stage.
        Node::onEnter();
        listener_ = EventListenerTouchOneByOne::create();
        // Counts the touch and claims it in one expression, since the raised count is above zero.
        listener_->onTouchBegan = [this](Touch*) { return ++*touches_ > 0; };
        engine::Director::getInstance().getEventDispatcher().addEventListenerWithFixedPriority(listener_, -1000);
    }
    void onExit() override {
        // A fixed-priority listener is not tied to a node, so it has to be removed by hand; its
        // callback holds `this` and would otherwise reach a node that may be gone.
        engine::Director::getInstance().getEventDispatcher().removeEventListener(listener_);
        Node::onExit();
    }

private:
    explicit ListeningNode(int* touches) : touches_(touches) {}
    int* touches_;
    // A plain pointer that holds no reference; set on entering and used again on leaving.
    EventListenerTouchOneByOne* listener_ = nullptr;
};

TEST_F(EventDispatcherTest, ListenersMadeOnEnterGoOnExit) {
    engine::Scene* scene = runNewScene();
    int touches = 0;
    scene->addChild(ListeningNode::create(&touches));
    tap(0);
    EXPECT_EQ(touches, 1);
    EXPECT_EQ(dispatcher().getListenerCount(), 1u);
    // Replacing the scene makes the old one exit during the next step, which runs the node's
    // onExit.
    director().replaceScene(engine::Scene::create());
    step();
    EXPECT_EQ(dispatcher().getListenerCount(), 0u);
    tap(1);
    EXPECT_EQ(touches, 1);
}

TEST_F(EventDispatcherTest, ATouchDownForAFingerStillDownCancelsTheOldTouch) {
    runNewScene();
    dispatcher().addEventListenerWithFixedPriority(single("button", true, true), -1);
    backend->touchDown(0, {1, 1});
    // Finger 0 is still down, so its first touch must end as cancelled before the new one begins;
    // otherwise the button would see two beginnings and one end.
    backend->touchDown(0, {2, 2});
    backend->touchUp(0, {2, 2});
    // Finger 7 was never down, so its release is ignored.
    backend->touchUp(7, {2, 2});
    step();
    EXPECT_EQ(history, (Log{"button began 0", "button cancelled 0", "button began 0", "button ended 0"}));
}

TEST_F(EventDispatcherTest, KeysReachEveryKeyListenerByPriority) {
    runNewScene();
    const auto keyListener = [this](const std::string& name) {
        auto* listener = EventListenerKeyboard::create();
        listener->onKeyReleased = [this, name](KeyCode key) {
            history.push_back(name + " " + std::to_string(static_cast<int>(key)));
        };
        return listener;
    };
    dispatcher().addEventListenerWithFixedPriority(keyListener("menu"), 10);
    dispatcher().addEventListenerWithFixedPriority(keyListener("level"), -20);
    auto* disabled = keyListener("disabled");
    // At -30 it would come first if it were enabled.
    disabled->setEnabled(false);
    dispatcher().addEventListenerWithFixedPriority(disabled, -30);
    backend->keyPress(KeyCode::Back);
    backend->keyRelease(KeyCode::Back);
    step();
    // 6 is the number of KeyCode::Back. The press leaves no line because these listeners only
    // handle releases.
    EXPECT_EQ(history, (Log{"level 6", "menu 6"}));
}

TEST_F(EventDispatcherTest, ASwallowingKeyListenerKeepsTheKeyFromLaterOnes) {
    runNewScene();
    auto* overlay = EventListenerKeyboard::create();
    overlay->onKeyReleased = [this](KeyCode) { history.push_back("overlay"); };
    // Asked per key and direction: only the release of Back is kept from later listeners.
    overlay->swallowsKey = [](KeyCode key, bool pressed) { return !pressed && key == KeyCode::Back; };
    auto* level = EventListenerKeyboard::create();
    level->onKeyPressed = [this](KeyCode) { history.push_back("level pressed"); };
    level->onKeyReleased = [this](KeyCode) { history.push_back("level released"); };
    dispatcher().addEventListenerWithFixedPriority(overlay, -10000);
    dispatcher().addEventListenerWithFixedPriority(level, -20);
    backend->keyPress(KeyCode::Back);
    backend->keyRelease(KeyCode::Back);
    backend->keyRelease(KeyCode::Enter);
    step();
    // Back's press passes through to the level and its release stops at the overlay. Enter's
    // release reaches both, the overlay first.
    EXPECT_EQ(history, (Log{"level pressed", "overlay", "overlay", "level released"}));
}

TEST_F(EventDispatcherTest, BadRegistrationsAreRefused) {
    runNewScene();
    auto* listener = single("twice", true, false);
    // Zero is no valid fixed priority, and the null node below is refused too; both leave the
    // listener free to be registered properly.
    dispatcher().addEventListenerWithFixedPriority(listener, 0);
    EXPECT_FALSE(listener->isRegistered());
    dispatcher().addEventListenerWithSceneGraphPriority(listener, nullptr);
    EXPECT_FALSE(listener->isRegistered());
    dispatcher().addEventListenerWithFixedPriority(listener, -1);
    // Already registered, so this adds no second entry, and the tap is logged once.
    dispatcher().addEventListenerWithFixedPriority(listener, -2);
    EXPECT_EQ(dispatcher().getListenerCount(), 1u);
    tap(0);
    EXPECT_EQ(history, (Log{"twice began 0", "twice ended 0"}));
}

TEST_F(EventDispatcherTest, InputQueuedBeforeAResetIsDropped) {
    runNewScene();
    dispatcher().addEventListenerWithFixedPriority(single("old", true, false), -1);
    // Still waiting in the queue when the reset comes, as no step has run.
    backend->touchDown(0, {1, 1});
    director().reset();
    runNewScene();
    dispatcher().addEventListenerWithFixedPriority(single("new", true, false), -1);
    step();
    // Neither listener may hear the touch: the old one went with the reset, and the new one must
    // not receive input from before it.
    EXPECT_TRUE(history.empty());
}

}  // namespace
