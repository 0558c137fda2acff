#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/core/Geometry.h"

namespace engine {

// Moves the target in a straight line from wherever it is when the move
// starts to a fixed position.
class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Vec2& position);

    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    MoveTo(float duration, const Vec2& position) : ActionInterval(duration), end_(position) {}

    Vec2 start_;
    Vec2 end_;
};

}  // namespace engine
