/*
 * Adds up the stepped time and hands update() the share of the duration that has passed.
 */
#include "engine/actions/ActionInterval.h"

#include <algorithm>

namespace engine {

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
}

void ActionInterval::step(float dt) {
    elapsed_ += dt;
    update(progress());
}

double ActionInterval::getOvershoot() const { return std::max(0.0, elapsed_ - getDuration()); }

float ActionInterval::progress() const {
    // Gives exactly 1 at the end, and catches a zero duration at elapsed 0 before the division
    // below.
    if (reachedEnd()) return 1;
    return static_cast<float>(std::max(0.0, elapsed_ / getDuration()));
}

}  // namespace engine
