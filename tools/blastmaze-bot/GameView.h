#pragma once

#include "tools/blastmaze-bot/BoardPicture.h"

// The one place that reads the game: it turns the running level into the
// bot's BoardPicture, through the same getters as the sim's trace and dump.
// When the game layer changes shape, only this file follows it.
class GameView {
public:
    // False when no level is running.
    static bool look(BoardPicture& picture);
};
