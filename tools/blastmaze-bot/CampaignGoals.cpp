/*
 * Folds game results into figures per level and turns them into four outcomes, each with a name, a
 * measured flag, a verdict and a line of text. check builds the per-level map once and passes it
 * to three of the goals, while the completion share is counted straight from the results. The
 * neighbour and time goals rely on the map running in ascending level order.
 */
#include "tools/blastmaze-bot/CampaignGoals.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace {

constexpr int kLevelsPerArea = 50;
// In percentage points. The text in neighbours spells out 30 by hand, so change both together.
constexpr double kMostDropPoints = 30.0;
constexpr std::size_t kNeighbourSide = 2;
// Levels averaged at each end of an area. An area needs twice as many, so the two ends never
// overlap; the text in timeRises names that 20 by hand.
constexpr std::size_t kTimeSpan = 10;
constexpr double kFramesPerSecond = 60.0;

struct LevelFigures {
    int games = 0;
    int completed = 0;
    bool boss = false;
    double secondsUsed = 0;  // over completed games
    double rate() const { return games ? 100.0 * completed / games : 0.0; }
};

// Only completed games add to secondsUsed, so it must be divided by completed and not by games.
// The boss flag stays set once one game of the level reports a boss.
std::map<int, LevelFigures> byLevel(const std::vector<RunResult>& results) {
    std::map<int, LevelFigures> levels;
    for (const RunResult& result : results) {
        LevelFigures& level = levels[result.level];
        ++level.games;
        level.boss = level.boss || result.boss;
        if (!result.completed) continue;
        ++level.completed;
        level.secondsUsed += result.frames / kFramesPerSecond;
    }
    return levels;
}

std::string levelList(const std::vector<int>& levels) {
    std::string text;
    for (int level : levels) text += (text.empty() ? "" : " ") + std::to_string(level);
    return text.empty() ? "none" : text;
}

// Counts passed in become doubles, so patterns may hold only floating-point conversions, three at
// most. Text past 159 characters is cut.
std::string format(const char* pattern, double a, double b = 0, double c = 0) {
    char text[160];
    std::snprintf(text, sizeof text, pattern, a, b, c);
    return text;
}

// Without results the share is 0 and the outcome is marked unmeasured. Reaching the goal exactly
// is enough: 45 of 60 games give 75.0, which passes a goal of 75.
CampaignGoals::Outcome completion(const std::vector<RunResult>& results, int leastPercent) {
    const auto completed = std::count_if(results.begin(), results.end(), [](const RunResult& r) { return r.completed; });
    const double share = results.empty() ? 0.0 : 100.0 * completed / results.size();
    return {CampaignGoals::kCompletion, !results.empty(), share >= leastPercent,
            format("%.0f of %.0f games completed (%.1f %%)", completed, results.size(), share) + ", goal " +
                std::to_string(leastPercent) + " %"};
}

CampaignGoals::Outcome everyLevel(const std::map<int, LevelFigures>& levels) {
    std::vector<int> neverWon;
    for (const auto& [level, figures] : levels) {
        if (figures.completed == 0) neverWon.push_back(level);
    }
    return {CampaignGoals::kEveryLevel, !levels.empty(), neverWon.empty(),
            std::to_string(neverWon.size()) + " of " + std::to_string(levels.size()) +
                " levels never completed: " + levelList(neverWon)};
}

// Neighbours are the nearest levels in the report, up to two on each side, even if their numbers
// are far apart. With rates of 80, 90, 40, 85 and 85, the middle level's neighbours average 85,
// and 40 is under 85 - 30, so it is listed. Exactly 30 points below still passes.
CampaignGoals::Outcome neighbours(const std::map<int, LevelFigures>& levels) {
    std::vector<int> order;
    for (const auto& entry : levels) order.push_back(entry.first);
    std::vector<int> below;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const LevelFigures& here = levels.at(order[i]);
        // Such a boss level is not judged itself, but its rate still counts in its neighbours'
        // averages.
        if (here.boss && order[i] % kLevelsPerArea == 0) continue;
        double sum = 0;
        int count = 0;
        // The index is unsigned, so i - 2 would wrap round to a huge number for the first two
        // levels.
        for (std::size_t j = i >= kNeighbourSide ? i - kNeighbourSide : 0; j <= i + kNeighbourSide && j < order.size();
             ++j) {
            if (j == i) continue;
            sum += levels.at(order[j]).rate();
            ++count;
        }
        if (count > 0 && here.rate() < sum / count - kMostDropPoints) below.push_back(order[i]);
    }
    return {CampaignGoals::kNeighbours, order.size() > 1, below.empty(),
            std::to_string(below.size()) + " levels more than 30 points below their neighbours: " + levelList(below)};
}

CampaignGoals::Outcome timeRises(const std::map<int, LevelFigures>& levels) {
    CampaignGoals::Outcome outcome{CampaignGoals::kTimeRises, false, true, ""};
    std::map<int, std::vector<const LevelFigures*>> areas;
    // Levels 1 to 50 fall in area 1 and level 51 starts area 2. The pointers lead into the
    // caller's map, which must outlive this function's use of them.
    for (const auto& [level, figures] : levels) areas[(level - 1) / kLevelsPerArea + 1].push_back(&figures);
    for (const auto& [area, list] : areas) {
        if (list.size() < 2 * kTimeSpan) continue;
        auto mean = [](auto first, auto last) {
            double seconds = 0;
            int games = 0;
            for (auto it = first; it != last; ++it) {
                seconds += (*it)->secondsUsed;
                games += (*it)->completed;
            }
            // Averages over games, not levels, so a level won more often weighs more. -1 marks a
            // span without a completed game.
            return games ? seconds / games : -1.0;
        };
        const double early = mean(list.begin(), list.begin() + kTimeSpan);
        const double late = mean(list.end() - kTimeSpan, list.end());
        if (early < 0 || late < 0) continue;
        // An area that was skipped above neither passes nor fails; one measured area is enough for
        // a verdict, and each measured area must rise.
        outcome.measured = true;
        const bool rises = late > early;
        outcome.passed = outcome.passed && rises;
        outcome.figure += (outcome.figure.empty() ? "" : "; ") +
                          format("area %.0f: %.0f s then %.0f s", area, early, late) + (rises ? "" : " (falls)");
    }
    // passed is still true here, so it means nothing unless measured is true too.
    if (!outcome.measured) outcome.figure = "no area with 20 levels and completed games at both ends";
    return outcome;
}

}  // namespace

bool CampaignGoals::isGoal(const std::string& name) {
    return name == kCompletion || name == kEveryLevel || name == kNeighbours || name == kTimeRises;
}

std::vector<CampaignGoals::Outcome> CampaignGoals::check(const std::vector<RunResult>& results,
                                                         int leastCompletionPercent) {
    const std::map<int, LevelFigures> levels = byLevel(results);
    return {completion(results, leastCompletionPercent), everyLevel(levels), neighbours(levels), timeRises(levels)};
}
