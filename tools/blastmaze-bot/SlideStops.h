#pragma once

#include <vector>

#include "tools/blastmaze-bot/BoardPicture.h"

// Where a kicked bomb may come to rest. It slides on until a tile or a bomb
// stands in the cell ahead, or until it is within a cell of someone walking
// in its line ahead, player or enemy: it stops in the cell before them.
// Someone in its line may walk towards it, so it may stop anywhere short of
// the first of them; once they leave its line it slides on, past them, to
// the cell before the next one or to the end of its way. Reckoning it as
// going off anywhere along the whole way instead leaves a player standing
// in its line no way out of a corridor at all, though the bomb cannot pass.
class SlideStops {
public:
    // The cells it may stop in, from the one it is in now; none for a bomb
    // that does not slide.
    static std::vector<int> of(const BoardPicture& picture, const BoardPicture::Bomb& bomb);
};
