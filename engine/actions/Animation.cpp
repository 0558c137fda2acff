/*
 * Refuses unusable input up front, so every animation that exists has at least one frame and one
 * loop, which the index arithmetic of its players relies on.
 */
#include "engine/actions/Animation.h"

#include <algorithm>

namespace engine {

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerFrame,
                             unsigned int loops) {
    if (frames.empty() || loops == 0) return nullptr;
    if (std::find(frames.begin(), frames.end(), nullptr) != frames.end()) return nullptr;
    auto* animation = new Animation(frames, delayPerFrame, loops);
    animation->autorelease();
    return animation;
}

// A negative or NaN delay fails the comparison and becomes 0, which makes the whole duration 0.
Animation::Animation(const std::vector<SpriteFrame*>& frames, float delayPerFrame,
                     unsigned int loops)
    : frames_(frames.begin(), frames.end()),
      delayPerFrame_(delayPerFrame > 0 ? delayPerFrame : 0),
      loops_(loops) {}

float Animation::getDuration() const {
    // Multiplied in double and rounded once: 4 frames of 0.25 s played twice give 2 s.
    return static_cast<float>(static_cast<double>(delayPerFrame_) * frames_.size() * loops_);
}

}  // namespace engine
