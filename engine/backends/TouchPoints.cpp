#include "engine/backends/TouchPoints.h"

#include <vector>

#include "engine/input/EventDispatcher.h"

namespace engine {

int TouchPoints::addFinger(const Vec2& point) {
    int id = kMouseId + 1;
    while (points_.count(id)) ++id;
    points_[id] = point;
    return id;
}

void TouchPoints::cancelAll(EventDispatcher& dispatcher) {
    if (points_.empty()) return;
    std::vector<int> ids;
    std::vector<Vec2> points;
    for (const auto& [id, point] : points_) {
        ids.push_back(id);
        points.push_back(point);
    }
    points_.clear();
    dispatcher.dispatchTouchesCancelled(ids, points);
}

}  // namespace engine
