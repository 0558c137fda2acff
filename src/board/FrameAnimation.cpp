/*
 * Builds numbered-frame animations, played once or looping; the looping form wraps the single one
 * and passes its null on.
 */
#include "src/board/FrameAnimation.h"

#include <vector>

#include "engine/assets/SpriteFrameCache.h"

using namespace engine;

Animate* FrameAnimation::once(const std::string& prefix, int frameCount, float delayPerFrame) {
    std::vector<SpriteFrame*> frames;
    // Frame numbers start at 1 and include the count: "bomb_" with 3 asks for bomb_1.png to
    // bomb_3.png.
    for (int i = 1; i <= frameCount; ++i) {
        frames.push_back(SpriteFrameCache::getInstance().getSpriteFrameByName(prefix + std::to_string(i) + ".png"));
    }
    Animation* animation = Animation::create(frames, delayPerFrame);
    return animation ? Animate::create(animation) : nullptr;
}

RepeatForever* FrameAnimation::looping(const std::string& prefix, int frameCount, float delayPerFrame) {
    Animate* animate = once(prefix, frameCount, delayPerFrame);
    return animate ? RepeatForever::create(animate) : nullptr;
}
