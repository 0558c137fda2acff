#include "engine/actions/EaseBounceIn.h"

namespace engine {

EaseBounceIn* EaseBounceIn::create(ActionInterval* action) {
    if (!action) return nullptr;
    auto* ease = new EaseBounceIn(action);
    ease->autorelease();
    return ease;
}

float EaseBounceIn::ease(float t) const { return static_cast<float>(1 - bounceOut(1 - t)); }

// A ball dropped onto 1: the fall, then hops a quarter, a sixteenth and a
// sixty-fourth as high, the last two each half as long as the hop before.
double EaseBounceIn::bounceOut(double t) {
    constexpr double kSpan = 2.75;
    constexpr double kSteepness = 7.5625;
    if (t < 1 / kSpan) return kSteepness * t * t;
    if (t < 2 / kSpan) {
        t -= 1.5 / kSpan;
        return kSteepness * t * t + 0.75;
    }
    if (t < 2.5 / kSpan) {
        t -= 2.25 / kSpan;
        return kSteepness * t * t + 0.9375;
    }
    t -= 2.625 / kSpan;
    return kSteepness * t * t + 0.984375;
}

}  // namespace engine
