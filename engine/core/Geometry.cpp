/*
 * Uses atan2, which keeps the quadrant and needs no division by x.
 */
#include "engine/core/Geometry.h"

namespace engine {

float Vec2::angleDegrees() const {
    constexpr double kDegreesPerRadian = 180.0 / 3.14159265358979323846;
    return static_cast<float>(std::atan2(y, x) * kDegreesPerRadian);
}

}  // namespace engine
