#pragma once

#include <map>

#include "engine/core/Geometry.h"

namespace engine {

class EventDispatcher;

// The touches a backend has reported down and not yet up, under the ids the
// engine knows them by: kMouseId for the mouse's button, and each finger
// the smallest id from 1 up that no finger down holds. Both backends number
// touches this way, so a touch script means the same in either.
class TouchPoints {
public:
    static constexpr int kMouseId = 0;

    bool isDown(int id) const { return points_.count(id) != 0; }
    // A new finger, down at `point`; its id.
    int addFinger(const Vec2& point);
    // A touch of a known id (the mouse) goes down, or moves while down.
    void place(int id, const Vec2& point) { points_[id] = point; }
    void release(int id) { points_.erase(id); }
    // The same, told to the game as it happens. The mouse's button going
    // the way it already is tells nothing: false.
    bool pressMouse(EventDispatcher& dispatcher, bool down, const Vec2& point);
    // False when the button is up: a mouse that only hovers is no touch.
    bool moveMouse(EventDispatcher& dispatcher, const Vec2& point);
    // A new finger down, told; its id.
    int pressFinger(EventDispatcher& dispatcher, const Vec2& point);
    void moveFinger(EventDispatcher& dispatcher, int id, const Vec2& point);
    // A finger lifted, or taken away by the system (`cancelled`).
    void liftFinger(EventDispatcher& dispatcher, int id, const Vec2& point, bool cancelled);
    // Every touch still down ends as cancelled, in one dispatch, mouse first
    // and then the fingers by id; none is down afterwards.
    void cancelAll(EventDispatcher& dispatcher);

private:
    std::map<int, Vec2> points_;
};

}  // namespace engine
