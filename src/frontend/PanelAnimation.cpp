/*
 * Runs a panel's two scale animations as sequences whose last step is the caller's callback. Both
 * methods return at once, and the callback comes later from the panel's running actions.
 */
#include "src/frontend/PanelAnimation.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseElasticOut.h"
#include "engine/actions/EaseSineIn.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"

using namespace engine;

namespace {

constexpr float kShrunkScale = 0.1f;
constexpr float kPopInSeconds = 0.5f;
constexpr float kPopInElasticPeriod = 0.6f;
constexpr float kPopOutSeconds = 0.2f;

}  // namespace

void PanelAnimation::popIn(Node* panel, float wait, std::function<void()> shown) {
    // Set before the sequence starts, so the panel is never drawn at full size first.
    panel->setScale(kShrunkScale);
    // With a wait of 0.2 the callback comes 0.7 s after the call.
    panel->runAction(Sequence::create({
        EaseElasticOut::create(ScaleTo::create(kPopInSeconds, 1.0f), kPopInElasticPeriod),
        DelayTime::create(wait),
        CallFunc::create(std::move(shown)),
    }));
}

void PanelAnimation::popOut(Node* panel, std::function<void()> gone) {
    panel->runAction(Sequence::create({
        EaseSineIn::create(ScaleTo::create(kPopOutSeconds, kShrunkScale)),
        CallFunc::create(std::move(gone)),
    }));
}
