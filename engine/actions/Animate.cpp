/*
 * Turns progress into a frame index and touches the sprite only when that index changes. Starting
 * remembers the sprite and the frame it shows; stopping drops both, after which update() does
 * nothing.
 */
#include "engine/actions/Animate.h"

#include <algorithm>

#include "engine/scene/Sprite.h"

namespace engine {

Animate* Animate::create(Animation* animation) {
    if (!animation) return nullptr;
    auto* animate = new Animate(animation);
    animate->autorelease();
    return animate;
}

// Four frames played twice make 8 units. With a delay of 0.1 s the time tolerance of 1e-6 s
// becomes 1e-5 units.
Animate::Animate(Animation* animation)
    : ActionInterval(animation->getDuration()),
      animation_(animation),
      unitCount_(animation->getFrameCount() * animation->getLoops()),
      toleranceInUnits_(animation->getDelayPerFrame() > 0
                            ? kTimeTolerance / animation->getDelayPerFrame()
                            : 0) {}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    sprite_ = dynamic_cast<Sprite*>(target);
    originalFrame_ = sprite_ ? sprite_->getSpriteFrame() : nullptr;
    // Forgotten on each start, so a restart sets its first frame even if the last run ended on the
    // same index.
    shownIndex_ = kNoFrameShown;
}

void Animate::stop() {
    sprite_ = nullptr;
    originalFrame_.reset();
    ActionInterval::stop();
}

void Animate::update(float t) {
    if (!sprite_) return;
    if (t >= 1 && animation_->getRestoreOriginalFrame()) {
        show(originalFrame_.get());
        // The sprite no longer shows an animation frame, so a later update must set one again.
        shownIndex_ = kNoFrameShown;
        return;
    }
    const std::size_t index = frameIndexAt(t);
    if (index == shownIndex_) return;
    shownIndex_ = index;
    show(animation_->getFrame(index));
}

std::size_t Animate::frameIndexAt(float t) const {
    const std::size_t frameCount = animation_->getFrameCount();
    // A zero tolerance stands for a zero delay: there is no time to divide up, so the last frame
    // is shown.
    if (t >= 1 || toleranceInUnits_ == 0) return frameCount - 1;
    // With 4 frames and 2 loops, t = 0.625 gives unit 5, which is frame 1 of the second loop. The
    // tolerance lifts a step that falls just short of a frame's start, and the cap keeps it within
    // the last unit.
    const double units = std::max(0.0, static_cast<double>(t) * unitCount_ + toleranceInUnits_);
    const std::size_t unit = std::min(static_cast<std::size_t>(units), unitCount_ - 1);
    return unit < frameCount ? unit : unit % frameCount;
}

void Animate::show(SpriteFrame* frame) {
    if (frame) sprite_->setSpriteFrame(frame);
}

}  // namespace engine
