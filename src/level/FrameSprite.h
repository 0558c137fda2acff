#pragma once

#include "engine/scene/Sprite.h"

// A sprite of the frame, or a sprite without a picture when the frame is not
// loaded: a missing decoration never stops a level.
inline engine::Sprite* frameSprite(const char* frame) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    return sprite ? sprite : engine::Sprite::create();
}
