#pragma once

#include <functional>

#include "engine/input/EventListener.h"

namespace engine {

class Touch;

// Follows single touches. onTouchBegan returns true to claim the touch; only
// claimers see its moves and its end. A swallowing listener keeps the touches
// it claims from every listener served after it, multi-touch ones included.
class EventListenerTouchOneByOne : public EventListener {
public:
    using BeganCallback = std::function<bool(Touch*)>;
    using Callback = std::function<void(Touch*)>;

    static EventListenerTouchOneByOne* create();

    void setSwallowTouches(bool swallow) { swallowTouches_ = swallow; }
    bool isSwallowTouches() const { return swallowTouches_; }

    BeganCallback onTouchBegan;
    Callback onTouchMoved;
    Callback onTouchEnded;
    Callback onTouchCancelled;

private:
    EventListenerTouchOneByOne() : EventListener(Type::TouchOneByOne) {}

    bool swallowTouches_ = false;
};

}  // namespace engine
