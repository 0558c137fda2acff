#pragma once

#include <ostream>
#include <vector>

#include "tools/blastmaze-bot/BotOptions.h"
#include "tools/blastmaze-bot/RunResult.h"

// Plays the games the options ask for, each in a process of its own (the
// game keeps one level at a time), at most --jobs at once, and gathers
// their results in level and seed order.
class GameRunner {
public:
    // False, with one line to `errors` for each game that could not be
    // played; the results of the others are kept.
    static bool playAll(const BotOptions& options, std::vector<RunResult>& results, std::ostream& errors);
    // One game in this process; the sim's exit code.
    static int playOne(const BotOptions& options, int level, unsigned int seed, RunResult& result,
                       std::ostream& errors);
};
