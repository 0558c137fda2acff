#pragma once

#include <string>
#include <vector>

#include "tools/blastmaze-bot/RunResult.h"

// The campaign's goals, measured on a report: the share of games
// completed, every level won at least once, no level far below its
// neighbours (bar the bosses that end an area), and time used rising
// within each area.
class CampaignGoals {
public:
    struct Outcome {
        std::string name;
        bool measured = true;  // false: the report holds too little to tell
        bool passed = false;
        std::string figure;
    };

    static constexpr const char* kCompletion = "completion";
    static constexpr const char* kEveryLevel = "every_level";
    static constexpr const char* kNeighbours = "neighbours";
    static constexpr const char* kTimeRises = "time_rises";

    static std::vector<Outcome> check(const std::vector<RunResult>& results, int leastCompletionPercent);
    static bool isGoal(const std::string& name);
};
