#pragma once

#include <string>

#include "engine/scene/Node.h"

// A word to the player across the middle of the board: the level's number
// as it opens, the gold gained as it is won. It pops in, stays a while and
// takes itself away; it is drawn only, so the level plays on beneath it.
class LevelBanner {
public:
    // `title` and, under it, `detail` (when not empty) on `layer`, gone after `seconds`.
    static void show(engine::Node& layer, const std::string& title, const std::string& detail, float seconds);
};
