/*
 * Exercises the action manager through nodes that run, stop, pause and restart actions, with most
 * of the weight on callbacks that change things in the middle of an update. Actions and nodes come
 * from create functions with a reference held by the autorelease pool, so tests about lifetime
 * drain the pool before stepping; otherwise the pool would keep objects alive and hide the result.
 * Weak references then show whether a node is gone. Time moves only by stepped frames, at 60 to
 * the second, which makes positions exact enough to compare.
 */
#include <functional>
#include <string>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Follow.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/core/WeakRef.h"
#include "engine/scene/Scene.h"
#include "tests/engine/actions/ActionTest.h"
#include "tests/engine/scene/DirectorFixture.h"

namespace {

using engine::Action;
using engine::CallFunc;
using engine::DelayTime;
using engine::MoveTo;
using engine::Node;
using engine::RefPtr;
using engine::RepeatForever;
using engine::Sequence;
using engine::Vec2;
using engine::WeakRef;

using ActionManagerTest = ActionTest;

// Hands the action back so that creating, tagging and running it fit in one expression.
Action* tagged(Action* action, int tag) {
    action->setTag(tag);
    return action;
}

TEST_F(ActionManagerTest, StopOneByPointerOrTagAndStopAll) {
    Action* first = tagged(DelayTime::create(1), 7);
    Action* second = tagged(DelayTime::create(1), 7);
    Action* third = tagged(DelayTime::create(1), 8);
    for (Action* action : {first, second, third}) run(action);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 3u);
    EXPECT_EQ(node_->getActionByTag(7), first);

    // Two actions share tag 7. The lookup gives the one that was run first, and a stop by tag ends
    // that one alone, leaving the second to be found.
    node_->stopActionByTag(7);
    EXPECT_EQ(node_->getActionByTag(7), second);
    node_->stopAction(third);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1u);
    // Stopping clears the target. The pool has not been drained, so the pointer is still valid and
    // the same action can be run again below.
    EXPECT_EQ(third->getTarget(), nullptr);

    run(third);
    node_->stopAllActions();
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(node_->getActionByTag(8), nullptr);
    stepFrames(1);
}

// Only the manager holds the action when it is run again.
TEST_F(ActionManagerTest, RunningARunningActionRestartsIt) {
    run(tagged(MoveTo::create(0.5f, Vec2(100, 0)), 3));
    engine::AutoreleasePool::instance().drain();
    stepFrames(15);
    run(node_->getActionByTag(3));
    EXPECT_EQ(running(node_.get()), 1u);
    stepFrames(15);
    // The first 15 frames cover half of the way, to 50. The restart then takes its full half
    // second from there, so 15 more frames end halfway between 50 and 100. Without a restart the
    // node would be at 100.
    EXPECT_NEAR(node_->getPositionX(), 75, 1e-3);
}

TEST_F(ActionManagerTest, PausingATargetPausesItsOwnActionsOnly) {
    RefPtr<Node> child(Node::create());
    node_->addChild(child.get());
    run(MoveTo::create(1, Vec2(60, 0)));
    run(MoveTo::create(1, Vec2(60, 0)), child.get());
    // 15 frames are a quarter of a second, which moves each node 15 of its 60 units.
    stepFrames(15);
    node_->pause();
    EXPECT_TRUE(manager_.isTargetPaused(node_.get()));
    EXPECT_FALSE(manager_.isTargetPaused(child.get()));
    stepFrames(15);
    // The parent stayed at 15 while paused, and its child, which has a move of its own, went on to
    // 30.
    EXPECT_NEAR(node_->getPositionX(), 15, 1e-3);
    EXPECT_NEAR(child->getPositionX(), 30, 1e-3);
    node_->resume();
    stepFrames(15);
    EXPECT_NEAR(node_->getPositionX(), 30, 1e-3);
    EXPECT_NEAR(child->getPositionX(), 45, 1e-3);
}

TEST_F(ActionManagerTest, CallbackPausingItsTargetHoldsItsOtherActionsAtOnce) {
    run(CallFunc::create([&] { node_->pause(); }));
    run(MoveTo::create(1, Vec2(60, 0)));
    stepFrames(30);
    // The move comes after the callback in the same frame, and the exact 0 shows that it did not
    // get even that one step.
    EXPECT_EQ(node_->getPositionX(), 0);
    node_->resume();
    stepFrames(30);
    // The paused time is not made up: 30 frames after the resume give 30 units.
    EXPECT_NEAR(node_->getPositionX(), 30, 1e-3);
}

TEST_F(ActionManagerTest, ActionsAddedPausedWaitForResume) {
    // The last argument adds the action with its target paused, so nothing moves until
    // resumeTarget.
    manager_.addAction(MoveTo::create(1, Vec2(60, 0)), node_.get(), true);
    stepFrames(30);
    EXPECT_EQ(node_->getPositionX(), 0);
    manager_.resumeTarget(node_.get());
    stepFrames(30);
    EXPECT_NEAR(node_->getPositionX(), 30, 1e-3);
}

TEST_F(ActionManagerTest, CallbackStoppingAllActionsOfItsTargetEndsItsOwnSequence) {
    std::string calls;
    run(MoveTo::create(1, Vec2(60, 0)));
    run(Sequence::create({CallFunc::create([&] {
                              calls += 'a';
                              node_->stopAllActions();
                          }),
                          CallFunc::create([&] { calls += 'b'; })}));
    run(CallFunc::create([&] { calls += 'c'; }));
    stepFrames(2);
    // Neither 'b', the rest of the sequence that is being stepped, nor 'c', an action further on
    // in the same update, may run once the callback has stopped everything.
    EXPECT_EQ(calls, "a");
    EXPECT_EQ(running(node_.get()), 0u);
}

TEST_F(ActionManagerTest, CallbackRemovingItsTargetFromTheTreeDestroysItThereAndThen) {
    WeakRef<Node> weak;
    // Starts as true so that the test fails if the callback never runs.
    bool aliveAfterRemoval = true;
    int laterCalls = 0;
    {
        Node* child = Node::create();
        node_->addChild(child);
        weak = WeakRef<Node>(child);
        run(Sequence::create({CallFunc::create([&] {
                                  weak.get()->removeFromParent();
                                  aliveAfterRemoval = !weak.expired();
                              }),
                              CallFunc::create([&] { ++laterCalls; })}),
            child);
        run(RepeatForever::create(MoveTo::create(0.1f, Vec2(5, 5))), child);
        // After this the parent holds the only reference to the child, so removeFromParent inside
        // the callback destroys it on the spot, together with the sequence that is running.
        engine::AutoreleasePool::instance().drain();
    }
    stepFrames(2);
    EXPECT_FALSE(aliveAfterRemoval);
    EXPECT_EQ(laterCalls, 0);
    EXPECT_TRUE(weak.expired());
    EXPECT_TRUE(node_->getChildren().empty());
}

TEST_F(ActionManagerTest, CallbackReleasingItsOwnTargetIsSafe) {
    RefPtr<Node> owner(Node::create());
    WeakRef<Node> weak(owner.get());
    int calls = 0;
    run(Sequence::create({CallFunc::create([&] { owner.reset(); }), DelayTime::create(0.05f),
                          CallFunc::create([&] { ++calls; })}),
        owner.get());
    run(MoveTo::create(1, Vec2(10, 10)), owner.get());
    // Leaves owner as the last reference to the node; its callback gives that up while the node's
    // own action is being stepped.
    engine::AutoreleasePool::instance().drain();
    stepFrames(1);
    EXPECT_TRUE(weak.expired());
    // Five frames last about 0.083 seconds, longer than the 0.05 second delay, so a sequence that
    // had survived would have made its second call by now.
    stepFrames(5);
    EXPECT_EQ(calls, 0);
}

// The first target's callback ends the second target, which comes later in
// the same update.
TEST_F(ActionManagerTest, CallbackDestroyingATargetNotYetSteppedIsSafe) {
    RefPtr<Node> later(Node::create());
    WeakRef<Node> weak(later.get());
    int laterSteps = 0;
    run(CallFunc::create([&] { later.reset(); }));
    // The zero delay lets this sequence reach its callback in the very first frame, so a single
    // step on the destroyed target would be counted.
    run(RepeatForever::create(
            Sequence::create({DelayTime::create(0), CallFunc::create([&] { ++laterSteps; })})),
        later.get());
    engine::AutoreleasePool::instance().drain();
    stepFrames(3);
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(laterSteps, 0);
}

// The node's only owner is a callback waiting in one of its own actions, so
// stopping its actions destroys it halfway through.
TEST_F(ActionManagerTest, StoppingActionsThatOwnTheirTargetIsSafe) {
    Node* owned = Node::create();
    WeakRef<Node> weak(owned);
    RefPtr<Node> owner(owned);
    // The lambda holds a copy of owner, which closes a ring: the action keeps the callback, the
    // callback keeps the node, and the node is the target of the action.
    run(Sequence::create({DelayTime::create(1), CallFunc::create([owner] {})}), owned);
    run(MoveTo::create(1, Vec2(5, 5)), owned);
    run(RepeatForever::create(DelayTime::create(0.1f)), owned);
    owner.reset();
    engine::AutoreleasePool::instance().drain();
    stepFrames(1);
    // The next line uses the raw pointer, which is valid only while the node lives.
    ASSERT_FALSE(weak.expired());
    // Releasing the sequence frees the lambda and with it the node, while the node's other two
    // actions are still being dealt with.
    owned->stopAllActions();
    EXPECT_TRUE(weak.expired());
    stepFrames(1);
}

TEST_F(ActionManagerTest, CallbackRunningNewActionsStartsThemNextFrame) {
    int againCalls = 0;
    int otherCalls = 0;
    // Capped, so that a manager stepping new actions at once fails here
    // instead of spinning.
    std::function<void()> again = [&] {
        if (++againCalls == 10) return;
        run(CallFunc::create(again));
        run(CallFunc::create([&] { ++otherCalls; }), Node::create());
    };
    run(CallFunc::create(again));
    stepFrames(1);
    // Frame 1 runs the first callback only. The two actions it adds, one on the same node and one
    // on a new node, wait for frame 2, which brings the counts to 2 and 1.
    EXPECT_EQ(againCalls, 1);
    EXPECT_EQ(otherCalls, 0);
    EXPECT_EQ(running(node_.get()), 1u);
    stepFrames(1);
    EXPECT_EQ(againCalls, 2);
    EXPECT_EQ(otherCalls, 1);
}

TEST_F(ActionManagerTest, CallbackRestartingItsOwnSequenceBeginsItAfresh) {
    std::string calls;
    RefPtr<Sequence> sequence;
    sequence = Sequence::create({CallFunc::create([&] {
                                     calls += 'a';
                                     if (calls.size() < 4) run(sequence.get());
                                 }),
                                 CallFunc::create([&] { calls += 'b'; })});
    run(sequence.get());
    stepFrames(1);
    EXPECT_EQ(calls, "a");
    stepFrames(3);
    // The first three frames each add an 'a' and restart the sequence before it gets to 'b'. In
    // the fourth the text is already four letters long, so there is no restart and 'b' follows in
    // the same frame.
    EXPECT_EQ(calls, "aaaab");
    EXPECT_EQ(running(node_.get()), 0u);
    sequence.reset();
}

TEST_F(ActionManagerTest, DestroyedTargetTakesItsActionsAlong) {
    RefPtr<MoveTo> move(MoveTo::create(1, Vec2(1, 1)));
    {
        RefPtr<Node> doomed(Node::create());
        run(move.get(), doomed.get());
        run(RepeatForever::create(DelayTime::create(0.1f)), doomed.get());
        // Drained inside the block, so that the closing brace drops the last reference to the
        // node.
        engine::AutoreleasePool::instance().drain();
    }
    EXPECT_EQ(move->getTarget(), nullptr);
    // The one reference left is the test's own, so the manager gave up its hold when the target
    // died.
    EXPECT_EQ(move->getReferenceCount(), 1u);
    stepFrames(2);
}

using ReplacedSceneTest = enginetest::DirectorFixture;

// The manager holds actions, not nodes: a level whose camera follows its
// player and whose nodes loop actions goes the moment it is replaced.
TEST_F(ReplacedSceneTest, SceneWithRunningActionsDiesAtOnce) {
    engine::Scene* scene = runNewScene();
    WeakRef<engine::Scene> weakScene(scene);
    Node* board = Node::create();
    Node* player = Node::create();
    WeakRef<Node> weakPlayer(player);
    scene->addChild(board);
    board->addChild(player);
    board->runAction(engine::Follow::create(player, engine::Rect(-180, 0, 2360, 480)));
    player->runAction(RepeatForever::create(Sequence::create(
        {MoveTo::create(0.5f, Vec2(900, 100)), MoveTo::create(0.5f, Vec2(100, 100))})));
    step(45);
    // 45 frames are 0.75 seconds: half a second out to 900, then half of the way back to 100,
    // which is 500. This and the next check show that both actions were running before the scene
    // is replaced.
    EXPECT_NEAR(player->getPositionX(), 500, 1e-2);
    EXPECT_LT(board->getPositionX(), -100);

    director().replaceScene(engine::Scene::create());
    // The checks come after one more step, in which the replacement has taken place; the raw scene
    // and node pointers must not be used from here on.
    step();
    EXPECT_TRUE(weakScene.expired());
    EXPECT_TRUE(weakPlayer.expired());
}

TEST(ActionCreation, CreateFunctionsAutorelease) {
    engine::AutoreleasePool& pool = engine::AutoreleasePool::instance();
    Action* actions[] = {MoveTo::create(1, Vec2()), DelayTime::create(1),
                         CallFunc::create([] {}), Sequence::create({DelayTime::create(1)}),
                         RepeatForever::create(DelayTime::create(1))};
    for (Action* action : actions) {
        EXPECT_TRUE(pool.contains(action));
        // The pool owns the single reference, so the pointers in the array dangle once it is
        // drained.
        EXPECT_EQ(action->getReferenceCount(), 1u);
    }
    pool.drain();
}

}  // namespace
