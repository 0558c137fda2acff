/*
 * Progress from 0 to 1 is turned into seconds and measured against each step's start and length.
 * Starting only rewinds to the first step; update starts steps as it reaches them, finishes those
 * whose end has passed and returns at the first one still running.
 */
#include "engine/actions/Sequence.h"

#include <algorithm>

namespace engine {

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    // Checked first because totalDuration and the constructor call getDuration on each pointer.
    if (std::find(actions.begin(), actions.end(), nullptr) != actions.end()) return nullptr;
    auto* sequence = new Sequence(actions, totalDuration(actions));
    sequence->autorelease();
    return sequence;
}

Sequence::Sequence(const std::vector<FiniteTimeAction*>& actions, float duration)
    : ActionInterval(duration) {
    double start = 0;
    for (FiniteTimeAction* action : actions) {
        steps_.push_back({action, start});
        start += action->getDuration();
    }
}

float Sequence::totalDuration(const std::vector<FiniteTimeAction*>& actions) {
    double total = 0;
    for (const FiniteTimeAction* action : actions) total += action->getDuration();
    return static_cast<float>(total);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentAction_ = nullptr;
}

void Sequence::stop() {
    if (currentAction_) currentAction_->stop();
    currentAction_ = nullptr;
    ActionInterval::stop();
}

void Sequence::update(float t) {
    if (!getTarget()) return;
    const double now = std::clamp(static_cast<double>(t), 0.0, 1.0) * getDuration();
    const unsigned int run = getRunId();
    while (current_ < steps_.size()) {
        if (!currentAction_) startCurrent();
        const double duration = currentAction_->getDuration();
        // With steps of 0.1 s and 0.3 s, 0.25 s into the sequence gives (0.25 - 0.1) / 0.3 = 0.5
        // for the second. A step of no length fails this test, so it is finished at once and the
        // division never sees zero.
        if (now < currentStart_ + duration - kTimeTolerance) {
            const double fraction = (now - currentStart_) / duration;
            currentAction_->update(static_cast<float>(std::clamp(fraction, 0.0, 1.0)));
            return;
        }
        if (!finishCurrent(run)) return;
    }
}

void Sequence::startCurrent() {
    currentAction_ = steps_[current_].action.get();
    currentStart_ = steps_[current_].start;
    currentAction_->startWithTarget(getTarget());
}

bool Sequence::finishCurrent(unsigned int run) {
    // This update may stop the sequence and clear currentAction_, so the run id is checked before
    // the pointer is used again.
    currentAction_->update(1);
    if (getRunId() != run) return false;
    currentAction_->stop();
    currentAction_ = nullptr;
    ++current_;
    return true;
}

}  // namespace engine
