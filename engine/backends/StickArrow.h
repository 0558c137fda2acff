#pragma once

#include "engine/input/KeyCode.h"

namespace engine {

// A gamepad's stick as the arrow keys: pushed past its dead zone, the arrow
// of the quarter it points into (right from -45 to 45 degrees, left from 135
// to -135, as the game turns angles into ways); at rest, no key. Both
// backends read sticks this way, whatever range their axes report.
class StickArrow {
public:
    // x to the right and y up, in the axis's own units, like `deadZone`.
    static KeyCode of(double x, double y, double deadZone);
};

}  // namespace engine
