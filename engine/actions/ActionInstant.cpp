#include "engine/actions/ActionInstant.h"

namespace engine {

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float) {
    // Marked first: the work may restart this very action, and that new run
    // must not be reported as done.
    done_ = true;
    update(1);
}

}  // namespace engine
