/*
 * Passes start, stop and progress on to the inner action; only the wrapper's clock is stepped, and
 * the inner action just receives eased progress.
 */
#include "engine/actions/ActionEase.h"

namespace engine {

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) { inner_->update(ease(t)); }

}  // namespace engine
