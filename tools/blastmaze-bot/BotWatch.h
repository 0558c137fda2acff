#pragma once

#include <ostream>

#include "tools/blastmaze-bot/BoardPicture.h"
#include "tools/blastmaze-bot/BotIntent.h"

// What the bot saw and chose, frame by frame, as plain text: the board,
// drawn row by row from the top, whenever its cells change, and a line a
// frame with the plan, the controls pressed, the player and every enemy
// and bomb. A life lost in the losses file is found by its frame and read
// back from there.
class BotWatch {
public:
    static void board(std::ostream& out, const BoardPicture& picture);
    static void frame(std::ostream& out, int frame, const BoardPicture& picture, const BotIntent& intent);
};
