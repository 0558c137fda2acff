/*
 * The methods that take a dispatcher change the map of touches first and dispatch second, so a
 * handler that calls isDown() already sees the new state. A finger's id comes from pressFinger or
 * addFinger, goes with its moves, and becomes free again in liftFinger.
 */
#include "engine/backends/TouchPoints.h"

#include <vector>

#include "engine/input/EventDispatcher.h"

namespace engine {

int TouchPoints::addFinger(const Vec2& point) {
    // With fingers 1 and 3 down this stops at 2; with 1, 2 and 3 down it stops at 4.
    int id = kMouseId + 1;
    while (points_.count(id)) ++id;
    points_[id] = point;
    return id;
}

bool TouchPoints::pressMouse(EventDispatcher& dispatcher, bool down, const Vec2& point) {
    if (down == isDown(kMouseId)) return false;
    if (down) {
        place(kMouseId, point);
        dispatcher.dispatchTouchesBegan({kMouseId}, {point});
    } else {
        release(kMouseId);
        dispatcher.dispatchTouchesEnded({kMouseId}, {point});
    }
    return true;
}

bool TouchPoints::moveMouse(EventDispatcher& dispatcher, const Vec2& point) {
    if (!isDown(kMouseId)) return false;
    place(kMouseId, point);
    dispatcher.dispatchTouchesMoved({kMouseId}, {point});
    return true;
}

int TouchPoints::pressFinger(EventDispatcher& dispatcher, const Vec2& point) {
    const int id = addFinger(point);
    dispatcher.dispatchTouchesBegan({id}, {point});
    return id;
}

void TouchPoints::moveFinger(EventDispatcher& dispatcher, int id, const Vec2& point) {
    // place() adds an id that is missing, so the finger must still be down here.
    place(id, point);
    dispatcher.dispatchTouchesMoved({id}, {point});
}

void TouchPoints::liftFinger(EventDispatcher& dispatcher, int id, const Vec2& point, bool cancelled) {
    release(id);
    if (cancelled) {
        dispatcher.dispatchTouchesCancelled({id}, {point});
    } else {
        dispatcher.dispatchTouchesEnded({id}, {point});
    }
}

void TouchPoints::cancelAll(EventDispatcher& dispatcher) {
    if (points_.empty()) return;
    std::vector<int> ids;
    std::vector<Vec2> points;
    for (const auto& [id, point] : points_) {
        ids.push_back(id);
        points.push_back(point);
    }
    // Cleared after the copy but before the dispatch, so a touch that a handler puts down is kept.
    points_.clear();
    dispatcher.dispatchTouchesCancelled(ids, points);
}

}  // namespace engine
