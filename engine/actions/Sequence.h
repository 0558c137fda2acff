#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/core/RefPtr.h"

namespace engine {

// Runs actions one after another. Each one starts the moment the one before
// it ends, in the same step, with the time left over from that step: a 0.5 s
// delay and a call stepped at 1/60 s call on the thirtieth frame, and two
// 0.1 s moves finish together at 0.2 s.
class Sequence : public ActionInterval {
public:
    // Gives nothing when any of the actions is missing, so a sequence never
    // runs with a step left out.
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    Sequence(const std::vector<FiniteTimeAction*>& actions, float duration);

    static float totalDuration(const std::vector<FiniteTimeAction*>& actions);
    void startCurrent();
    // Finishes the running action; false when that stopped or restarted the
    // sequence itself.
    bool finishCurrent(unsigned int run);

    struct Step {
        RefPtr<FiniteTimeAction> action;
        double start = 0;  // seconds into the sequence
    };

    std::vector<Step> steps_;
    std::size_t current_ = 0;
    // The running step, kept here so a step of the sequence reads no further
    // than this object and the action; null until the step has started.
    FiniteTimeAction* currentAction_ = nullptr;
    double currentStart_ = 0;
};

}  // namespace engine
