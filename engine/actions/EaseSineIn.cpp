/*
 * Wraps an interval action in a sine curve, refusing a null one because the base constructor reads
 * its duration.
 */
#include "engine/actions/EaseSineIn.h"

#include <cmath>

namespace engine {

EaseSineIn* EaseSineIn::create(ActionInterval* action) {
    if (!action) return nullptr;
    auto* ease = new EaseSineIn(action);
    ease->autorelease();
    return ease;
}

float EaseSineIn::ease(float t) const {
    constexpr double kHalfPi = 1.57079632679489661923;
    // Halfway through the time, t = 0.5 gives 1 − cos(π/4), about 0.29 of the way.
    return static_cast<float>(1 - std::cos(t * kHalfPi));
}

}  // namespace engine
