#pragma once

#include <string>
#include <vector>

#include "tools/blastmaze-bot/RunResult.h"

// The report file: a JSON array with one object per level and seed.
class BotReport {
public:
    static bool write(const std::string& file, const std::vector<RunResult>& results, std::string& error);
    // False, with `error` saying what is wrong, for a file that is not a report.
    static bool read(const std::string& file, std::vector<RunResult>& results, std::string& error);
};
