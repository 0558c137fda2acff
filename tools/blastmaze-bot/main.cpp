// blastmaze-bot: plays levels headless with a player bot, on the sim's code
// path and steps, and reports, charts and checks how the campaign went.
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include <algorithm>

#include "tools/blastmaze-bot/BotOptions.h"
#include "tools/blastmaze-bot/CampaignChart.h"
#include "tools/blastmaze-bot/CampaignGoals.h"
#include "tools/blastmaze-bot/BotReport.h"
#include "tools/blastmaze-bot/GameRunner.h"
#include "tools/blastmaze-bot/LossLog.h"

namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitBadInput = 2;
constexpr int kExitGoalsMissed = 3;

// Hands the status back so that a caller can report and return in one statement.
int complain(const std::string& message, int status) {
    std::fprintf(stderr, "blastmaze-bot: %s\n", message.c_str());
    return status;
}

}  // namespace

// The results come either from playing the levels or from reading a report, and the chart and the
// goals then work on them alike. A failed write or chart returns at once, before the goals are
// printed.
int main(int argc, char** argv) {
    BotOptions options;
    std::string message;
    switch (BotOptionsParser::parse(argc, argv, options, message)) {
    case BotOptionsParser::Outcome::ShowHelp: std::fputs(message.c_str(), stdout); return kExitOk;
    case BotOptionsParser::Outcome::Error: return complain(message, kExitBadInput);
    case BotOptionsParser::Outcome::Run: break;
    }
    std::vector<RunResult> results;
    bool played = true;
    if (options.playsLevels()) {
        std::ostringstream errors;
        played = GameRunner::playAll(options, results, errors);
        std::string line;
        // The errors are split into lines so that each gets the program's prefix. The returned
        // status is dropped here: played decides the exit code at the end, so the report, chart
        // and goals still come out.
        for (std::istringstream lines(errors.str()); std::getline(lines, line);) complain(line, kExitFailed);
        if (!options.reportFile.empty() && !BotReport::write(options.reportFile, results, message)) {
            return complain(message, kExitFailed);
        }
        if (!options.lossesFile.empty() && !LossLog::write(options.lossesFile, results, message)) {
            return complain(message, kExitFailed);
        }
    } else if (!BotReport::read(options.reportFile, results, message)) {
        // A report that cannot be read counts as bad input, status 2, while one that cannot be
        // written is a failure, status 1.
        return complain(message, kExitBadInput);
    }
    if (!options.chartFile.empty() && !CampaignChart::draw(results, options.chartFile, message)) {
        return complain(message, kExitFailed);
    }
    bool goalsMet = true;
    for (const CampaignGoals::Outcome& goal : CampaignGoals::check(results, options.leastCompletion)) {
        const bool enforced =
            std::find(options.enforced.begin(), options.enforced.end(), goal.name) != options.enforced.end();
        // measured is asked first, so a goal without a figure is never shown as met or missed.
        const char* verdict = !goal.measured ? "not measured" : goal.passed ? "met" : "missed";
        std::printf("%-12s %-12s %s\n", goal.name.c_str(), verdict, goal.figure.c_str());
        // An enforced goal that could not be measured fails the check just as a missed one does.
        // Goals outside the enforced list are only printed.
        if (options.checkGoals && enforced && (!goal.measured || !goal.passed)) goalsMet = false;
    }
    // A failed run outranks the goals: with both wrong the status is 1, not 3.
    if (!played) return kExitFailed;
    return goalsMet ? kExitOk : kExitGoalsMissed;
}
