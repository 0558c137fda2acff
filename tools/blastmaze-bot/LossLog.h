#pragma once

#include <string>
#include <vector>

#include "tools/blastmaze-bot/RunResult.h"

// The losses file: one line per life lost, in level and seed order, with
// the level, the seed, the frame, what took the life and the bot's plan
// then, apart by tabs under a header line.
class LossLog {
public:
    static bool write(const std::string& file, const std::vector<RunResult>& results, std::string& error);
};
