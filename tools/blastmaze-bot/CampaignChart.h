#pragma once

#include <string>
#include <vector>

#include "tools/blastmaze-bot/RunResult.h"

// The campaign chart of a report, as a PNG: per level, the share of games
// completed, the time completed games used and the lives lost, with the
// areas' borders and the boss levels marked.
class CampaignChart {
public:
    static bool draw(const std::vector<RunResult>& results, const std::string& file, std::string& error);
};
