/*
 * Checks the timing of sequences and of the delays, calls, moves and scalings placed in them.
 * Actions are started on the fixture's node and stepped by a counted number of frames, and the
 * tests then look at call counts, call order or the node's position and scale. The common theme is
 * that one step's time is passed on: what a finished action leaves over goes to the next one
 * within the same update.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "tests/engine/actions/ActionTest.h"

namespace {

using engine::CallFunc;
using engine::DelayTime;
using engine::MoveTo;
using engine::ScaleTo;
using engine::Sequence;
using engine::Vec2;

using SequenceTest = ActionTest;

TEST_F(SequenceTest, CallAfterDelayRunsOnTheFrameTheDelayEnds) {
    int calls = 0;
    run(Sequence::create({DelayTime::create(0.5f), CallFunc::create([&] { ++calls; })}));
    // Half a second is 30 steps, so after 29 the call must still be waiting.
    stepFrames(29);
    EXPECT_EQ(calls, 0);
    stepFrames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(running(node_.get()), 0u);
    // Stepping on after the end shows that the call is not made twice.
    stepFrames(30);
    EXPECT_EQ(calls, 1);
}

struct TwoMovesCase {
    float dt;
    int probeFrame;      // a frame inside the second move
    float probeY;        // where the second move has got to by then
    int finishFrame;     // the frame on which 0.2 s is reached
};

class SequenceOvershootTest : public ActionTest, public testing::WithParamInterface<TwoMovesCase> {};

// The time the first move steps past its end is the second move's start.
TEST_P(SequenceOvershootTest, SecondMoveGetsTheFirstMovesOvershoot) {
    const TwoMovesCase& c = GetParam();
    run(Sequence::create({MoveTo::create(0.1f, Vec2(10, 0)), MoveTo::create(0.1f, Vec2(10, 20))}));
    // By this frame the first move is over, so x is already 10 and y shows how much time the
    // second move has had.
    stepFrames(c.probeFrame, c.dt);
    EXPECT_FLOAT_EQ(node_->getPositionX(), 10);
    EXPECT_NEAR(node_->getPositionY(), c.probeY, 1e-3);
    stepFrames(c.finishFrame - c.probeFrame - 1, c.dt);
    EXPECT_EQ(running(node_.get()), 1u);
    stepFrames(1, c.dt);
    EXPECT_EQ(running(node_.get()), 0u);
    EXPECT_EQ(node_->getPosition(), Vec2(10, 20));
}

// Seven steps of 1/60 s end 1/60 s into the second move, a sixth of its 20 units. Four steps of
// 0.03 s leave 0.02 s, which gives 4. One step of 0.15 s covers the whole first move and half of
// the second, which gives 10.
INSTANTIATE_TEST_SUITE_P(Steps, SequenceOvershootTest,
                         testing::Values(TwoMovesCase{1.0f / 60, 7, 20.0f / 6, 12},
                                         TwoMovesCase{0.03f, 4, 4, 7},
                                         TwoMovesCase{0.15f, 1, 10, 2}));

TEST_F(SequenceTest, InstantsRunInOrderInOneStepAndNestedSequencesShareTheClock) {
    std::string order;
    auto mark = [&](char c) { return CallFunc::create([&order, c] { order += c; }); };
    run(Sequence::create({mark('a'), mark('b'),
                          Sequence::create({DelayTime::create(0.1f), mark('c')}),
                          DelayTime::create(0), mark('d'), DelayTime::create(0.1f), mark('e')}));
    // Both leading calls take no time and run in the first step. The nested delay ends at step 6,
    // where 'c', the zero delay and 'd' all follow at once; 'e' comes 0.1 s later, at step 12.
    stepFrames(1);
    EXPECT_EQ(order, "ab");
    stepFrames(5);
    EXPECT_EQ(order, "abcd");
    stepFrames(6);
    EXPECT_EQ(order, "abcde");
}

TEST_F(SequenceTest, ActionAfterADelayStartsFromWhereTheNodeIsThen) {
    run(Sequence::create({DelayTime::create(0.1f), MoveTo::create(0.1f, Vec2(100, 0))}));
    stepFrames(3);
    // Moves the node during the delay. The move begins at step 6 from x = 50, so at step 9 it is
    // halfway to 100, at 75; a start taken at creation would give 50.
    node_->setPosition(50, 0);
    stepFrames(6);
    EXPECT_NEAR(node_->getPositionX(), 75, 1e-3);
}

TEST_F(SequenceTest, ScaleToUniformAndPerAxis) {
    node_->setScale(1);
    run(ScaleTo::create(0.5f, 2, 3));
    stepFrames(15);
    EXPECT_FLOAT_EQ(node_->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(node_->getScaleY(), 2);
    stepFrames(15);
    EXPECT_FLOAT_EQ(node_->getScaleX(), 2);
    EXPECT_FLOAT_EQ(node_->getScaleY(), 3);
    // With a single factor both axes go to the same value, here from the unequal 2 and 3 left by
    // the first scaling.
    run(ScaleTo::create(0.25f, 0.5f));
    stepFrames(15);
    EXPECT_FLOAT_EQ(node_->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(node_->getScaleY(), 0.5f);
}

// Two sequences that start each other from their last step, as a pulsing
// item does: the scale must come back to rest exactly, on the beat.
TEST_F(SequenceTest, PingPongThroughCallbacksKeepsItsBeatAndRestingScale) {
    const float rest = 40.0f / 64;
    node_->setScale(rest);
    engine::RefPtr<ScaleTo> grow(ScaleTo::create(0.5f, 1.05f * rest));
    engine::RefPtr<ScaleTo> shrink(ScaleTo::create(0.5f, rest));
    // Both functions are declared first because each lambda refers to the other's variable.
    // CallFunc takes its function when a pulse starts, so both must be assigned before pulseUp is
    // first called.
    std::function<void()> pulseUp;
    std::function<void()> pulseDown;
    int cycles = 0;
    pulseUp = [&] { run(Sequence::create({grow.get(), CallFunc::create(pulseDown)})); };
    pulseDown = [&] {
        ++cycles;
        run(Sequence::create({shrink.get(), CallFunc::create(pulseUp)}));
    };
    pulseUp();
    for (int cycle = 0; cycle < 5; ++cycle) {
        // Thirty steps up and thirty down make a cycle. If a handover cost an extra step, the
        // scale would not yet be back at rest here.
        stepFrames(60);
        EXPECT_FLOAT_EQ(node_->getScaleX(), rest) << "after cycle " << cycle;
    }
    EXPECT_EQ(cycles, 5);
    stepFrames(30);
    EXPECT_FLOAT_EQ(node_->getScaleX(), 1.05f * rest);
}

TEST_F(SequenceTest, MissingStepGivesNoSequence) {
    EXPECT_EQ(Sequence::create({DelayTime::create(1), nullptr}), nullptr);
    EXPECT_EQ(engine::RepeatForever::create(nullptr), nullptr);
}

}  // namespace
