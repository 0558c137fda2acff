#pragma once

#include <vector>

#include "tools/blastmaze-bot/BlastForecast.h"
#include "tools/blastmaze-bot/BoardPicture.h"

// The way out from under the enemy that just caught the player. The player
// cannot be hurt again for a few frames, yet the enemy is still on it:
// whatever square they still share when the protection ends costs another
// life. So the cell next to the player's whose way leaves it farthest from
// every enemy near, each walking on as it goes now, by then.
// Whether a blast to come leaves a way on from there is the caller's to
// judge.
class SlipAway {
public:
    // start: the player's own cell; blocked: cells the player may not
    // enter; framesLeft: frames until the player can be hurt again. The
    // neighbours to walk into, or the start to stand, the best first.
    static std::vector<int> rank(const BoardPicture& picture, const BlastForecast& blasts, const std::vector<bool>& blocked,
                      int start, int stepFrames, int framesLeft);
};
