// Stepping the action manager with 2,000 running actions, the kinds a level
// runs: looping walk animations on sprites, pulses (a repeated sequence of
// two scales and a call) and patrols (a repeated sequence of two moves). The
// mix has a third of each; the other cases run one kind alone. Run from a
// release build.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/actions/ActionManager.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace {

using engine::RefPtr;

// Also the item count given to the benchmark library, so items per second means action steps per
// second.
constexpr int kActions = 2000;
constexpr int kWalkFrames = 12;
constexpr float kFrame = 1.0f / 60;

enum class Kind { Walk, Pulse, Patrol };

// Holds counted references to what a run creates. The frames, the animation and the targets
// therefore outlive the drain of the autorelease pool that comes before the timed loop.
struct Running {
    std::vector<RefPtr<engine::SpriteFrame>> frames;
    RefPtr<engine::Animation> walk;
    std::vector<RefPtr<engine::Node>> targets;
};

// Cuts the walk frames side by side from one row of the sheet, at x = 0, 40 and so on up to 440.
// The caller's vector keeps the references, while the local list only lends raw pointers to the
// animation.
RefPtr<engine::Animation> makeWalk(std::vector<RefPtr<engine::SpriteFrame>>& frames) {
    std::vector<engine::SpriteFrame*> list;
    for (int i = 0; i < kWalkFrames; ++i) {
        frames.emplace_back(engine::SpriteFrame::create(
            "sheet.png", engine::Rect(i * 40.0f, 0, 40, 40), false, engine::Vec2(),
            engine::Size(40, 40)));
        list.push_back(frames.back().get());
    }
    return engine::Animation::create(list, 0.05f);
}

void startOne(Running& running, Kind kind) {
    engine::Node* target = nullptr;
    engine::Action* action = nullptr;
    switch (kind) {
        case Kind::Walk:
            // A walk changes the picture shown, so it needs a sprite; scaling and moving work on a
            // bare node.
            target = engine::Sprite::create();
            action = engine::RepeatForever::create(engine::Animate::create(running.walk.get()));
            break;
        case Kind::Pulse:
            target = engine::Node::create();
            // One pulse lasts a second, about 60 updates of kFrame. The empty lambda adds the cost
            // of a call step without any work of its own.
            action = engine::RepeatForever::create(engine::Sequence::create(
                {engine::ScaleTo::create(0.5f, 1.05f), engine::ScaleTo::create(0.5f, 1),
                 engine::CallFunc::create([] {})}));
            break;
        case Kind::Patrol:
            target = engine::Node::create();
            // The second move ends at the origin, so later rounds cover the same 400 units out and
            // back, 1.4 seconds a round.
            action = engine::RepeatForever::create(engine::Sequence::create(
                {engine::MoveTo::create(0.7f, engine::Vec2(400, 0)),
                 engine::MoveTo::create(0.7f, engine::Vec2(0, 0))}));
            break;
    }
    running.targets.emplace_back(target);
    engine::Director::getInstance().getActionManager().addAction(action, target, false);
}

// The targets cycle through the given kinds.
void BM_StepRunningActions(benchmark::State& state, std::vector<Kind> kinds) {
    Running running;
    running.walk = makeWalk(running.frames);
    // With three kinds, 2,000 targets split into 667 walks, 667 pulses and 666 patrols.
    for (int i = 0; i < kActions; ++i) startOne(running, kinds[i % kinds.size()]);
    // Drops the pool's references now, so that releasing them does not fall into the timing.
    engine::AutoreleasePool::instance().drain();

    engine::ActionManager& manager = engine::Director::getInstance().getActionManager();
    for ([[maybe_unused]] auto _ : state) manager.update(kFrame);
    state.SetItemsProcessed(state.iterations() * kActions);
}
BENCHMARK_CAPTURE(BM_StepRunningActions, mixed, std::vector<Kind>{Kind::Walk, Kind::Pulse, Kind::Patrol})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_StepRunningActions, walk, std::vector<Kind>{Kind::Walk})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_StepRunningActions, pulse, std::vector<Kind>{Kind::Pulse})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_StepRunningActions, patrol, std::vector<Kind>{Kind::Patrol})->Unit(benchmark::kMicrosecond);

}  // namespace
