#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Scales the target from its scale when the action starts to fixed factors,
// the same on both axes or one per axis.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);

    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    ScaleTo(float duration, float scaleX, float scaleY)
        : ActionInterval(duration), endScaleX_(scaleX), endScaleY_(scaleY) {}

    float startScaleX_ = 1;
    float startScaleY_ = 1;
    float endScaleX_;
    float endScaleY_;
};

}  // namespace engine
