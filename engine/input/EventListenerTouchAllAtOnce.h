#pragma once

#include <functional>
#include <vector>

#include "engine/input/EventListener.h"

namespace engine {

class Touch;

// Receives every touch of an event together, after the single-touch
// listeners, minus the touches one of them swallowed. It never claims.
class EventListenerTouchAllAtOnce : public EventListener {
public:
    using Callback = std::function<void(const std::vector<Touch*>&)>;

    static EventListenerTouchAllAtOnce* create();

    Callback onTouchesBegan;
    Callback onTouchesMoved;
    Callback onTouchesEnded;
    Callback onTouchesCancelled;

private:
    EventListenerTouchAllAtOnce() : EventListener(Type::TouchAllAtOnce) {}
};

}  // namespace engine
