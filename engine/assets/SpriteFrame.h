#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

// One named picture inside a sprite-sheet texture, as an atlas describes it:
// where it sits in the texture (rect, in texture pixels, unrotated size),
// whether it is stored turned 90 degrees clockwise, and how its trimmed
// rectangle sits inside the untrimmed source picture.
class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(const std::string& textureFile, const Rect& rect, bool rotated,
                               const Vec2& offset, const Size& originalSize);

    const std::string& getTextureFile() const { return textureFile_; }
    const Rect& getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    const Vec2& getOffset() const { return offset_; }
    const Size& getOriginalSize() const { return originalSize_; }

private:
    SpriteFrame() = default;

    std::string textureFile_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
};

}  // namespace engine
