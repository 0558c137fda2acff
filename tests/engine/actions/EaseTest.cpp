/*
 * Checks easing curves in two ways: by running an eased move on a node and reading the progress
 * from its position, and by calling a curve's ease function directly. The parameterised test takes
 * a wrapper that puts a curve around a plain move, and compares start, midpoint and end with
 * values worked out by hand.
 */
#include <functional>
#include <string>

#include "engine/actions/EaseBounceIn.h"
#include "engine/actions/EaseElasticOut.h"
#include "engine/actions/EaseSineIn.h"
#include "engine/actions/MoveTo.h"
#include "tests/engine/actions/ActionTest.h"

namespace {

using engine::ActionInterval;
using engine::MoveTo;

struct EaseCase {
    const char* name;
    std::function<ActionInterval*(ActionInterval*)> wrap;
    float atHalf;
};

class EaseTest : public ActionTest, public testing::WithParamInterface<EaseCase> {};

// A one-second move over 1000 units shows the eased progress as its x.
TEST_P(EaseTest, StartsAtZeroEndsAtOneAndMatchesItsMidpoint) {
    run(GetParam().wrap(MoveTo::create(1, engine::Vec2(1000, 0))));
    // A step of zero length shows the curve's value at time 0. The two steps of 0.5 s that follow
    // have no rounding error, so they land exactly on the midpoint and the end.
    stepFrames(1, 0);
    EXPECT_FLOAT_EQ(node_->getPositionX(), 0);
    stepFrames(1, 0.5f);
    // The result may lie beyond the target: the default elastic curve is at x = 1015.625 here.
    EXPECT_NEAR(node_->getPositionX() / 1000, GetParam().atHalf, 1e-5);
    stepFrames(1, 0.5f);
    EXPECT_FLOAT_EQ(node_->getPositionX(), 1000);
    EXPECT_EQ(running(node_.get()), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Curves, EaseTest,
    testing::Values(
        // 1 − cos(π/4)
        EaseCase{"SineIn", [](ActionInterval* a) { return engine::EaseSineIn::create(a); },
                 0.29289322f},
        // 1 − (7.5625·(0.5 − 1.5/2.75)² + 0.75)
        EaseCase{"BounceIn", [](ActionInterval* a) { return engine::EaseBounceIn::create(a); },
                 0.234375f},
        // 2^−5·sin(5π/6) + 1
        EaseCase{"ElasticOutDefault",
                 [](ActionInterval* a) { return engine::EaseElasticOut::create(a); }, 1.015625f},
        // 2^−5·sin(7π/6) + 1
        EaseCase{"ElasticOutPeriod06",
                 [](ActionInterval* a) { return engine::EaseElasticOut::create(a, 0.6f); },
                 0.984375f}),
    [](const testing::TestParamInfo<EaseCase>& testCase) { return std::string(testCase.param.name); });

// The mirrored ball: hop tops a quarter, a sixteenth and a sixty-fourth high,
// touching down between them.
TEST(EaseCurve, BounceInHopsBeforeItRises) {
    // The curve is asked directly, so the move inside needs neither a target nor the manager.
    engine::RefPtr<engine::EaseBounceIn> bounce(
        engine::EaseBounceIn::create(MoveTo::create(1, engine::Vec2())));
    const struct {
        float fromEnd;
        float height;
    } points[] = {{2.625f / 2.75f, 0.015625f}, {2.5f / 2.75f, 0},    {2.25f / 2.75f, 0.0625f},
                  {2 / 2.75f, 0},              {1.5f / 2.75f, 0.25f}, {1 / 2.75f, 0}};
    for (const auto& point : points) {
        EXPECT_NEAR(bounce->ease(1 - point.fromEnd), point.height, 1e-5) << point.fromEnd;
    }
    // There is no fixture here to drain the pool.
    engine::AutoreleasePool::instance().drain();
}

}  // namespace
