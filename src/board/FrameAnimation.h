#pragma once

#include <string>

#include "engine/actions/Animate.h"
#include "engine/actions/RepeatForever.h"

// Animations made of the sprite-sheet frames "<prefix>1.png" to
// "<prefix><count>.png": the walks, fuses, breaks and explosions of the
// things on the board. Nothing when any of the frames is not loaded.
class FrameAnimation {
public:
    static engine::Animate* once(const std::string& prefix, int frameCount, float delayPerFrame);
    static engine::RepeatForever* looping(const std::string& prefix, int frameCount, float delayPerFrame);
};
