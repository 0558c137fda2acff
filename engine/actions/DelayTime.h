#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Does nothing for its duration; in a sequence it delays what follows.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);

private:
    explicit DelayTime(float duration) : ActionInterval(duration) {}
};

}  // namespace engine
