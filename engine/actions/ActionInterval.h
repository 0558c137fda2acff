#pragma once

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

// An action spread over its duration. Elapsed time is kept in double so that
// steps of 1/60 s add up to 0.5 s on the thirtieth frame, not the thirty-first.
class ActionInterval : public FiniteTimeAction {
public:
    // Float steps never add up to a duration exactly; an action whose elapsed
    // time is this close to its end has reached it.
    static constexpr double kTimeTolerance = 1e-6;

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return reachedEnd(); }

    // Time stepped past the end, handed on by whoever runs the next action.
    double getOvershoot() const;

protected:
    explicit ActionInterval(float duration) : FiniteTimeAction(duration) {}

private:
    bool reachedEnd() const { return elapsed_ >= getDuration() - kTimeTolerance; }
    float progress() const;

    double elapsed_ = 0;
};

}  // namespace engine
