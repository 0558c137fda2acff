#pragma once

#include <string>
#include <utility>
#include <vector>

#include "src/app/CommandLineParse.h"

// What blastmaze-bot was asked to do.
struct BotOptions {
    // Four minutes and every time item of a level, with room to spare: the
    // level's clock ends a game long before.
    static constexpr int kMostFrames = 60 * 60 * 10;

    std::vector<int> levels;
    std::vector<unsigned int> seeds = {1};
    int jobs = 1;
    std::string reportFile;
    std::string traceFile;
    std::string watchFile;
    std::string chartFile;
    std::string lossesFile;
    std::string assetsDir;
    std::vector<std::pair<std::string, int>> sets;
    int frames = kMostFrames;
    // Check the report against the campaign's goals; the least share of
    // runs completed that passes, in percent.
    bool checkGoals = false;
    int leastCompletion = 90;
    // The goals whose failure fails the check; the others are only told.
    std::vector<std::string> enforced = {"completion", "every_level", "neighbours", "time_rises"};

    bool playsLevels() const { return !levels.empty(); }
};

class BotOptionsParser {
public:
    using Outcome = CommandLineParse::Outcome;

    static Outcome parse(int argc, const char* const* argv, BotOptions& options, std::string& message);
    // "A-B" or "N", within [least, most].
    static bool readRange(const std::string& text, int least, int most, int& first, int& last);
    // "A,B,C" or "A-B", within [least, most].
    static bool readList(const std::string& text, int least, int most, std::vector<int>& numbers);
};
