/*
 * Puts scene nodes through the rules their callers lean on: child order, ownership, transforms,
 * entering and leaving a running scene, and when actions and timers run. A new node is held by a
 * pool that a step drains, so a node that must outlast a step needs a parent or a RefPtr. Tests
 * that need callbacks ask the fixture for a running scene, attach nodes to it and count calls over
 * a known number of steps.
 */
#include <gtest/gtest.h>

#include "DirectorFixture.h"
#include "TestNodes.h"
#include "engine/core/RefPtr.h"
#include "engine/core/WeakRef.h"
#include "engine/scene/Node.h"

namespace {

using engine::Node;
using engine::Rect;
using engine::Vec2;
using enginetest::LoggedNode;
using enginetest::StepAction;

using NodeTest = enginetest::DirectorFixture;

TEST_F(NodeTest, ChildrenAreOrderedByLocalZThenByFirstAddition) {
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    Node* d = Node::create();
    parent->addChild(a, 1);
    parent->addChild(b, -1, 7);
    parent->addChild(c, 1);
    parent->addChild(d, 0);
    // The children a and c share z 1, so they stand in the order they were added.
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{b, d, a, c}));
    // c gets its new z before a does, yet a comes first below: a tie goes by the order of
    // addition, not by the order of the z changes.
    c->setLocalZOrder(-2);
    a->setLocalZOrder(-2);
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{a, c, b, d}));
    EXPECT_EQ(parent->getChildByTag(7), b);
    EXPECT_EQ(parent->getChildByTag(99), nullptr);
    EXPECT_EQ(b->getParent(), parent);

    // A child with a parent is refused elsewhere.
    Node* other = Node::create();
    other->addChild(a);
    EXPECT_EQ(a->getParent(), parent);
    EXPECT_EQ(other->getChildrenCount(), 0u);
}

TEST_F(NodeTest, ParentHoldsItsChildrenUntilRemoved) {
    // A weak reference does not keep the node alive, so it shows when the last owner lets go.
    engine::WeakRef<Node> child;
    engine::RefPtr<Node> parent(Node::create());
    child = engine::WeakRef<Node>(Node::create());
    parent->addChild(child.get(), 0, 3);
    step();  // drains the pool
    ASSERT_FALSE(child.expired());
    // With the pool drained the parent is the last holder, so the removal destroys the child at
    // once, with no further step.
    parent->removeChildByTag(3);
    EXPECT_TRUE(child.expired());
}

struct TransformCase {
    const char* name;
    Vec2 position;
    Vec2 anchor;
    float scaleX;
    float scaleY;
    Rect boundingBox;
};

// A box starts at position - anchor * size * scale. Scaled about the anchor, x is 100 - 0.5 * 40 *
// 2 = 60, the width 40 * 2 = 80 and the height 20 * 0.5 = 10. A negative scale runs the picture
// from 0 to -40, and the box is still given with a positive width, from -40.
TEST_F(NodeTest, BoundingBoxResolvesAnchorScaleAndPosition) {
    const TransformCase cases[] = {
        {"plain", {10, 20}, {0, 0}, 1, 1, {10, 20, 40, 20}},
        {"centred", {100, 100}, {0.5f, 0.5f}, 1, 1, {80, 90, 40, 20}},
        {"scaled about the anchor", {100, 100}, {0.5f, 0}, 2, 0.5f, {60, 100, 80, 10}},
        {"mirrored by a negative scale", {0, 0}, {0, 0}, -1, 1, {-40, 0, 40, 20}},
    };
    for (const TransformCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = Node::create();
        node->setContentSize({40, 20});
        node->setPosition(c.position);
        node->setAnchorPoint(c.anchor);
        node->setScale(c.scaleX, c.scaleY);
        EXPECT_EQ(node->getBoundingBox(), c.boundingBox);
    }
}

TEST_F(NodeTest, ConvertsPointsBetweenWorldAndNestedNodeSpace) {
    Node* outer = Node::create();
    outer->setPosition(100, 50);
    outer->setScale(2);
    Node* inner = Node::create();
    inner->setContentSize({10, 10});
    inner->setAnchorPoint({0.5f, 0.5f});
    inner->setPosition(20, 10);
    // From its anchor inner's corner lies (-5, -5), mirrored (5, -5), so it lands at (25, 5) in
    // outer and at (25 * 2 + 100, 5 * 2 + 50) = (150, 60) in the world.
    inner->setScaleX(-1);
    outer->addChild(inner);
    // inner's origin: anchor (5, 5) sits at (20, 10) in outer, mirrored in x.
    EXPECT_EQ(inner->convertToWorldSpace({0, 0}), Vec2(150, 60));
    EXPECT_EQ(inner->convertToNodeSpace({150, 60}), Vec2(0, 0));
    // Undoing outer gives ((140 - 100) / 2, (70 - 50) / 2) = (20, 10), which is inner's position
    // and so its anchor (5, 5).
    EXPECT_EQ(inner->convertToNodeSpace({140, 70}), Vec2(5, 5));
    EXPECT_EQ(inner->convertToWorldSpace(inner->convertToNodeSpace({123, 45})), Vec2(123, 45));
}

TEST_F(NodeTest, EnterAndExitReachTheSubtreeInOrder) {
    // The nodes write to the log from their destructors, so it has to outlive them; the fixture's
    // own history does.
    std::vector<std::string>& log = history;
    engine::Scene* scene = runNewScene();
    LoggedNode* parent = LoggedNode::create("parent", &log);
    parent->addChild(LoggedNode::create("child", &log));
    scene->addChild(parent);
    EXPECT_TRUE(parent->isRunning());
    EXPECT_TRUE(parent->getChildren()[0]->isRunning());
    parent->removeFromParent();
    // The pool still holds both nodes after the removal, so their last lines can come only once
    // this step drains it.
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"child enter", "parent enter", "parent exit", "child exit",
                                             "parent destroyed", "child destroyed"}));
}

TEST_F(NodeTest, PausingANodeStopsItsOwnActionsAndTimersButNotItsChildrens) {
    engine::Scene* scene = runNewScene();
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    scene->addChild(parent);
    int parentSteps = 0;
    int parentTicks = 0;
    int childSteps = 0;
    int childTicks = 0;
    // The action never ends and the timer has an interval of 0, so both counters grow by one on
    // each frame in which they run.
    parent->runAction(StepAction::create([&] { ++parentSteps; }));
    parent->schedule([&](float) { ++parentTicks; }, 0, "tick");
    child->runAction(StepAction::create([&] { ++childSteps; }));
    child->schedule([&](float) { ++childTicks; }, 0, "tick");

    parent->pause();
    step(3);
    EXPECT_EQ(parentSteps, 0);
    EXPECT_EQ(parentTicks, 0);
    EXPECT_EQ(childSteps, 3);
    EXPECT_EQ(childTicks, 3);

    // Added while paused: also waits.
    parent->runAction(StepAction::create([&] { parentSteps += 100; }));
    parent->resume();
    step(2);
    // Both actions run on both frames after the resume: 2 * (1 + 100) = 202.
    EXPECT_EQ(parentSteps, 202);
    EXPECT_EQ(parentTicks, 2);
}

TEST_F(NodeTest, ActionsAndTimersRunOnlyWhileTheNodeIsInTheRunningScene) {
    engine::Scene* scene = runNewScene();
    // The node spends steps without a parent, so the test holds it itself; the pool would let it
    // go at the first one.
    engine::RefPtr<Node> node(Node::create());
    int steps = 0;
    int updates = 0;
    node->runAction(StepAction::create([&] { ++steps; }));
    node->schedule([&](float) { ++updates; }, 0, "tick");
    step(2);
    EXPECT_EQ(steps + updates, 0);
    scene->addChild(node.get());
    step(2);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(updates, 2);
    node->removeFromParentAndCleanup(false);
    step(2);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u) << "without cleanup the action waits";
    scene->addChild(node.get());
    // Removal without an argument also cleans up: the action and the timer that the earlier
    // removal kept are dropped.
    node->removeFromParent();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(node->isScheduled("tick"));
}

TEST_F(NodeTest, ANodeDestroyedByItsOwnTimerTakesItsEntriesAlong) {
    engine::Scene* scene = runNewScene();
    engine::WeakRef<Node> node(Node::create());
    scene->addChild(node.get());
    step();  // now only the scene holds it
    int ticks = 0;
    int steps = 0;
    node.get()->runAction(StepAction::create([&] { ++steps; }));
    node.get()->schedule([&node, &ticks](float) {
        ++ticks;
        // The scene's hold is the last one, so this destroys the node while its own timer is being
        // called.
        node.get()->removeFromParent();
        EXPECT_TRUE(node.expired());
    }, 0, "suicide");
    node.get()->schedule([&](float) { ++ticks; }, 0, "after");
    step(10);
    // One tick means that the "after" timer went with the node; one action step means that the
    // action had its turn in that frame before the timers.
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

}  // namespace
