#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Starts slowly and ends at full speed: 1 − cos(t·π/2).
class EaseSineIn : public ActionEase {
public:
    static EaseSineIn* create(ActionInterval* action);

    float ease(float t) const override;

private:
    explicit EaseSineIn(ActionInterval* action) : ActionEase(action) {}
};

}  // namespace engine
