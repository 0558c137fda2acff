#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Bounces at the start, in growing hops, before it settles into the move:
// the mirror image of a ball dropped onto the end value.
class EaseBounceIn : public ActionEase {
public:
    static EaseBounceIn* create(ActionInterval* action);

    float ease(float t) const override;

private:
    explicit EaseBounceIn(ActionInterval* action) : ActionEase(action) {}

    static double bounceOut(double t);
};

}  // namespace engine
