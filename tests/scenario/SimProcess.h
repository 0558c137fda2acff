#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace scenariotest {

// One run of the blastmaze-sim program: its exit code and what it printed.
struct SimResult {
    int exitCode = -1;
    std::string out;
    std::string err;

    // The output read as JSON Lines.
    std::vector<nlohmann::json> lines() const;
};

// Runs blastmaze-sim with the arguments (a shell word each, quoted here).
SimResult runSim(const std::vector<std::string>& arguments);

// Trace lines of one kind.
std::vector<nlohmann::json> snapshots(const std::vector<nlohmann::json>& lines);
std::vector<nlohmann::json> eventsNamed(const std::vector<nlohmann::json>& lines, const std::string& event);

}  // namespace scenariotest
