#pragma once

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace scenariotest {

// A content folder of the test's own for blastmaze-sim runs: the generated
// pictures and sounds, beside the level files of one fixture folder under
// tests/data. Removed after the test.
class SimRoom : public ::testing::Test {
protected:
    // fixtureDir: relative to tests/data, holding a GameProperty folder.
    explicit SimRoom(std::string folder) : fixtureDir(std::move(folder)) {}

    void SetUp() override;
    void TearDown() override;

    // The trace of a run of the room with the script and further arguments,
    // a snapshot after every traceEvery-th step.
    std::vector<nlohmann::json> play(const std::string& script, int frames, int traceEvery,
                                     std::vector<std::string> more = {});

    std::string fixtureDir;
    std::string root;
};

}  // namespace scenariotest
