#pragma once

#include <string>

#include "tools/blastmaze-bot/BoardPicture.h"

// What took a life, told from the frame the life was lost: a blast over
// the player (all bombs are the player's, kicked ones too), a bullet on
// it or a boss in line that fired one, or the nearest enemy by its kind
// and type ("kicker/e5"), or "unknown". The kinds
// are those a player tells apart: bosses, hunters that kick bombs, other
// hunters, chargers and wanderers.
class LossCause {
public:
    static std::string of(const BoardPicture& picture);
};
