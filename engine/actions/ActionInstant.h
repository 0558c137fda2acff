#pragma once

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

// An action that does all its work in one go, on its first step.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }

protected:
    ActionInstant() : FiniteTimeAction(0) {}

private:
    bool done_ = false;
};

}  // namespace engine
