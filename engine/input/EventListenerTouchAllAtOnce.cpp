/*
 * Makes multi-touch listeners on the heap and hands them to the autorelease pool.
 */
#include "engine/input/EventListenerTouchAllAtOnce.h"

namespace engine {

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create() {
    auto* listener = new EventListenerTouchAllAtOnce();
    listener->autorelease();
    return listener;
}

}  // namespace engine
