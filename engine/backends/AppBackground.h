#pragma once

#include <functional>

namespace engine {

class Director;
class TouchPoints;

// Whether the app is in the background, as a window or a page tells it,
// and what leaving and coming back mean on every backend: the touches and
// the button held when the app leaves end as cancelled, the backend forgets
// its own names for the fingers, and the director hears of each change
// once, however often the system repeats it.
class AppBackground {
public:
    // `forgetFingers` runs when the touches are cancelled.
    AppBackground(Director& director, TouchPoints& touches, std::function<void()> forgetFingers);

    bool isInBackground() const { return inBackground_; }
    void enter();
    void leave();

private:
    Director& director_;
    TouchPoints& touches_;
    std::function<void()> forgetFingers_;
    bool inBackground_ = false;
};

}  // namespace engine
