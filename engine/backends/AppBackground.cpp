#include "engine/backends/AppBackground.h"

#include <utility>

#include "engine/backends/TouchPoints.h"
#include "engine/scene/Director.h"

namespace engine {

AppBackground::AppBackground(Director& director, TouchPoints& touches, std::function<void()> forgetFingers)
    : director_(director), touches_(touches), forgetFingers_(std::move(forgetFingers)) {}

// The game hears the touches end before it hears that the app has left.
void AppBackground::enter() {
    if (inBackground_) return;
    inBackground_ = true;
    forgetFingers_();
    touches_.cancelAll(director_.getEventDispatcher());
    director_.notifyEnterBackground();
}

void AppBackground::leave() {
    if (!inBackground_) return;
    inBackground_ = false;
    director_.notifyEnterForeground();
}

}  // namespace engine
