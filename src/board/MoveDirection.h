#pragma once

// The direction of a move, a kick, a slide or a walk animation. Every switch
// on a direction does nothing for values above DIR_DOWN.
enum moveDirection {
    DIR_RIGHT = 0,
    DIR_UP = 1,
    DIR_LEFT = 2,
    DIR_DOWN = 3,
    DIR_NONE = 4,
};
