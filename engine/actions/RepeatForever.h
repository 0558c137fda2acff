#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/RefPtr.h"

namespace engine {

// Runs an action again and again until it is stopped. The time a loop steps
// past its end goes to the next loop, so a looping animation keeps its beat.
class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* action);

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }

private:
    explicit RepeatForever(ActionInterval* action) : inner_(action) {}

    RefPtr<ActionInterval> inner_;
};

}  // namespace engine
