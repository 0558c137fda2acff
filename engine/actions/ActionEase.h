#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/core/RefPtr.h"

namespace engine {

// Runs an interval action over the same time with its progress bent by an
// easing curve that starts at 0 and ends at 1.
class ActionEase : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    virtual float ease(float t) const = 0;

protected:
    explicit ActionEase(ActionInterval* action)
        : ActionInterval(action->getDuration()), inner_(action) {}

private:
    RefPtr<ActionInterval> inner_;
};

}  // namespace engine
