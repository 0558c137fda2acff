/*
 * Each step goes to the inner action; when that reports done it is stopped, restarted on the same
 * target and stepped again by its overshoot, so one long step can run through several loops.
 */
#include "engine/actions/RepeatForever.h"

namespace engine {

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) return nullptr;
    auto* repeat = new RepeatForever(action);
    repeat->autorelease();
    return repeat;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    inner_->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    if (!getTarget()) return;
    // Compared after each inner step, so the loop ends if that step stopped or restarted this
    // action.
    const unsigned int run = getRunId();
    inner_->step(dt);
    while (getRunId() == run && inner_->isDone()) {
        const double overshoot = inner_->getOvershoot();
        inner_->stop();
        inner_->startWithTarget(getTarget());
        // A loop of no length would spin here for ever; it runs once a step.
        if (inner_->getDuration() <= ActionInterval::kTimeTolerance) return;
        inner_->step(static_cast<float>(overshoot));
    }
}

}  // namespace engine
