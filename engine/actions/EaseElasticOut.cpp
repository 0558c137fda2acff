#include "engine/actions/EaseElasticOut.h"

#include <cmath>

namespace engine {

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period) {
    if (!action || period <= 0) return nullptr;
    auto* ease = new EaseElasticOut(action, period);
    ease->autorelease();
    return ease;
}

// 2^(−10t)·sin((t − p/4)·2π/p) + 1: the quarter-period shift makes the wave
// start at −1, so the curve leaves 0 at exactly 0.
float EaseElasticOut::ease(float t) const {
    if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
    constexpr double kTwoPi = 6.28318530717958647692;
    const double period = period_;
    const double wave = std::sin((t - period / 4) * kTwoPi / period);
    return static_cast<float>(std::pow(2.0, -10.0 * t) * wave + 1);
}

}  // namespace engine
