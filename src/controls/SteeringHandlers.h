#pragma once

#include <functional>

// What a steering control tells its owner. Angles are in degrees
// counter-clockwise from the right; `isNewTouch` is set for the first command
// of a touch, which must reach the player even when it points the way the
// last one did.
struct SteeringHandlers {
    std::function<void(float angle, bool isNewTouch)> onSteer;
    // The finger lifted: the player stands.
    std::function<void()> onRelease;
};
