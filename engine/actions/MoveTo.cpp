#include "engine/actions/MoveTo.h"

#include "engine/scene/Node.h"

namespace engine {

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    auto* action = new MoveTo(duration, position);
    action->autorelease();
    return action;
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveTo::update(float t) {
    Node* target = getTarget();
    if (!target) return;
    // Weighted this way the ends come out exactly, with no rounding left over.
    target->setPosition(start_ * (1 - t) + end_ * t);
}

}  // namespace engine
