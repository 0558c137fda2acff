#pragma once

#include "tools/blastmaze-bot/BoardPicture.h"

class LevelSession;

// The one place that reads the game: it turns the running level into the
// bot's BoardPicture, through the same getters as the sim's trace and dump.
// When the game layer changes shape, only this file follows it.
class GameView {
public:
    // False when the session runs no level.
    static bool look(const LevelSession& session, BoardPicture& picture);
};
