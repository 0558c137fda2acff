#include "engine/actions/ScaleTo.h"

#include "engine/scene/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    auto* action = new ScaleTo(duration, scaleX, scaleY);
    action->autorelease();
    return action;
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startScaleX_ = target->getScaleX();
    startScaleY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    Node* target = getTarget();
    if (!target) return;
    // Weighted this way the ends come out exactly: a pulse that scales up and
    // back comes to rest on the very scale it left.
    target->setScaleX(startScaleX_ * (1 - t) + endScaleX_ * t);
    target->setScaleY(startScaleY_ * (1 - t) + endScaleY_ * t);
}

}  // namespace engine
