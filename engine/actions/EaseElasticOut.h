#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Shoots past the end value and swings back around it in shrinking waves,
// one wave each period (a fraction of the duration).
class EaseElasticOut : public ActionEase {
public:
    static constexpr float kDefaultPeriod = 0.3f;

    static EaseElasticOut* create(ActionInterval* action, float period = kDefaultPeriod);

    float ease(float t) const override;

private:
    EaseElasticOut(ActionInterval* action, float period) : ActionEase(action), period_(period) {}

    float period_;
};

}  // namespace engine
