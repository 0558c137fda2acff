#pragma once

#include "engine/actions/Action.h"

namespace engine {

// An action with a known length in seconds; only these go into a sequence.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }

protected:
    explicit FiniteTimeAction(float duration) : duration_(duration > 0 ? duration : 0) {}

private:
    float duration_;
};

}  // namespace engine
