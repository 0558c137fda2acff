/*
 * Builds a frame from values the caller has already worked out; nothing is checked here.
 */
#include "engine/assets/SpriteFrame.h"

namespace engine {

SpriteFrame* SpriteFrame::create(const std::string& textureFile, const Rect& rect, bool rotated,
                                 const Vec2& offset, const Size& originalSize) {
    auto* frame = new SpriteFrame();
    frame->textureFile_ = textureFile;
    frame->rect_ = rect;
    frame->rotated_ = rotated;
    frame->offset_ = offset;
    frame->originalSize_ = originalSize;
    // A caller that keeps the frame must hold its own reference, as the cache does with RefPtr.
    frame->autorelease();
    return frame;
}

}  // namespace engine
