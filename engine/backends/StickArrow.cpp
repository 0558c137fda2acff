/*
 * Picks an arrow from a stick's distance from rest, then its angle.
 */
#include "engine/backends/StickArrow.h"

#include <cmath>

namespace engine {

KeyCode StickArrow::of(double x, double y, double deadZone) {
    // Squares are compared, which needs no root; the edge itself counts as rest.
    if (x * x + y * y <= deadZone * deadZone) return KeyCode::Unknown;
    const double angle = std::atan2(y, x) * 180 / 3.14159265358979;
    if (angle >= -45 && angle <= 45) return KeyCode::RightArrow;
    if (angle > 45 && angle < 135) return KeyCode::UpArrow;
    if (angle > -135 && angle < -45) return KeyCode::DownArrow;
    // Left spans the jump in atan2: (-5, 1) is about 169 degrees, (-5, -1) about -169.
    return KeyCode::LeftArrow;
}

}  // namespace engine
