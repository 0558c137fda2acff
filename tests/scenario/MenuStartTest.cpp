/*
 * Runs the simulator from its menus and reads the trace for the order and frames of scenes, bridge
 * requests, store writes and popups. It also builds a level once through the menus and once
 * directly with the same seed, and compares the enemies of the two. The last test feeds in bad
 * options and bad bridge lines and checks the exit code and the error text. The exit code is
 * checked before a good run's trace is read, since a failed run has no trace worth comparing.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "tests/scenario/SimProcess.h"

namespace scenariotest {
namespace {

using nlohmann::json;

const std::string kScripts = std::string(BLASTMAZE_TEST_DATA_DIR) + "/menus";

// Keeps the order of the events, so a whole sequence can be compared at once. The field must be
// there and hold a string in each event, as get throws on another type.
std::vector<std::string> fieldOf(const std::vector<json>& events, const char* field) {
    std::vector<std::string> values;
    for (const json& event : events) values.push_back(event[field].get<std::string>());
    return values;
}

TEST(MenuStart, TheAppRunsFromTheLoadingScreenThroughTheLevelSelectAndBack) {
    const SimResult run = runSim({"--start", "menu", "--frames", "200", "--set", "game_over_counter=6", "--script",
                                  kScripts + "/menu-round-trip.txt", "--trace", "-", "--trace-every", "1000"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<json> lines = run.lines();

    const std::vector<json> scenes = eventsNamed(lines, "scene");
    EXPECT_EQ(fieldOf(scenes, "scene"), (std::vector<std::string>{"menu", "level_select", "menu", "none"}));
    ASSERT_EQ(scenes.size(), 4u);
    EXPECT_EQ(scenes[1]["frame"], 61);
    EXPECT_EQ(scenes[2]["frame"], 131);

    const std::vector<json> requests = eventsNamed(lines, "bridge_request");
    EXPECT_EQ(fieldOf(requests, "name"),
              (std::vector<std::string>{"loadAdBannerNow", "loadRewardedVideoAd", "showAdFullScreenWithNoCallBack",
                                        "loadAdFullScreen", "requestRateGame", "loadAdBannerNow",
                                        "showAdFullScreenWithNoCallBack", "loadAdFullScreen", "loadAdBannerNow",
                                        "loadRewardedVideoAd"}));
    ASSERT_GE(requests.size(), 3u);
    EXPECT_EQ(requests[2]["frame"], 48) << "the menu comes 0.8 s after the start";

    const std::vector<json> writes = eventsNamed(lines, "store_write");
    // The --set option is itself traced as a store write, which makes the first of the two; the
    // second puts the counter back to 0.
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[1], (json{{"frame", 110}, {"event", "store_write"}, {"key", "game_over_counter"}, {"value", 0}}));

    const std::vector<json> popups = eventsNamed(lines, "popup");
    ASSERT_FALSE(popups.empty()) << "the back key in the level select opened nothing, in the menu the exit popup";
    EXPECT_EQ(popups[0], (json{{"frame", 170}, {"event", "popup"}, {"type", "exit"}, {"open", true}}));
}

// Menu snapshots have no "enemies", so the first one with that field is the level's. Without such
// a snapshot the result is JSON null, which the caller has to test with is_null before reading
// fields.
json firstLevelSnapshot(const std::vector<json>& lines) {
    for (const json& line : snapshots(lines)) {
        if (line.contains("enemies")) return line;
    }
    return nullptr;
}

TEST(MenuStart, TheSeedHoldsForALevelTheMenusBuild) {
    // Through the level select's go button into level 1, which enters at
    // frame 101 and has then had one step, as frame 1 of a level run has.
    const SimResult menu = runSim({"--start", "menu", "--seed", "7", "--frames", "101", "--script",
                                   kScripts + "/menu-to-level-one.txt", "--trace", "-"});
    ASSERT_EQ(menu.exitCode, 0) << menu.err;
    const SimResult level = runSim({"--level", "1", "--seed", "7", "--frames", "1", "--trace", "-"});
    ASSERT_EQ(level.exitCode, 0) << level.err;
    const json fromMenu = firstLevelSnapshot(menu.lines());
    ASSERT_FALSE(fromMenu.is_null()) << "the menus built no level";
    EXPECT_EQ(fromMenu["frame"], 101);
    // The direct run is traced at frames 0 and 1. The last of these is the one to compare, because
    // its enemies have moved one step, like those of frame 101 in the menu run.
    EXPECT_EQ(fromMenu["enemies"], snapshots(level.lines()).back()["enemies"]);
}

TEST(MenuStart, BadStartsAndBridgeLinesAreRefusedInOneLine) {
    const struct {
        std::vector<std::string> arguments;
        const char* says;
    } cases[] = {
        {{"--start", "credits"}, "--start"},
        {{"--start", "menu", "--dump-level", "-"}, "--dump-level"},
        {{"--start", "menu", "--assets", "/"}, "Images/LoadingImage.jpg"},
    };
    for (const auto& c : cases) {
        const SimResult run = runSim(c.arguments);
        EXPECT_NE(run.exitCode, 0) << c.says;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        // The first newline must be the last character, so the message is one full line. Empty
        // text would pass here, as npos equals 0 - 1 in an unsigned size; the search above is what
        // rules out silence.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
    const std::string script = ::testing::TempDir() + "/menus-bad-bridge-" + std::to_string(getpid()) + ".txt";
    // The three lines have no call name, an array after the name, and JSON that breaks off in the
    // middle.
    for (const char* line : {"5 bridge", "5 bridge getRewardFromAd [1, 2]", "5 bridge callBackRequestGame {\"a\":"}) {
        // The unnamed stream empties the old script and closes at the end of the statement, so the
        // new line is on disk before runSim starts.
        std::ofstream(script) << line << "\n";
        const SimResult run = runSim({"--start", "menu", "--script", script});
        EXPECT_EQ(run.exitCode, 2) << line;
        EXPECT_NE(run.err.find("bridge"), std::string::npos) << run.err;
    }
    std::remove(script.c_str());
}

}  // namespace
}  // namespace scenariotest
