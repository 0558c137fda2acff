/*
 * Starting and stopping both move the run id on, so a stop followed by a restart still shows as a
 * change.
 */
#include "engine/actions/Action.h"

namespace engine {

void Action::startWithTarget(Node* target) {
    target_ = target;
    ++runId_;
}

void Action::stop() {
    target_ = nullptr;
    ++runId_;
}

void Action::update(float) {}

}  // namespace engine
