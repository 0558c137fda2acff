/*
 * Plays one scripted visit to the store from the main menu and checks the events traced on the
 * way. A single run supplies the stored values, platform requests, popups and notices, which are
 * compared by frame number and in order. The lists fit together: the video requested at frame 291
 * is followed by the gold written at 300.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/scenario/SimProcess.h"

namespace scenariotest {
namespace {

using nlohmann::json;

const std::string kScript = std::string(BLASTMAZE_TEST_DATA_DIR) + "/store/store-round.txt";

// The player's way through the store from the main menu, as the stored
// values and the platform requests tell it.
TEST(StoreScenario, PurchasesAndTheRewardedGoldAreStoredAsTheyHappen) {
    const SimResult run = runSim({"--start", "menu", "--set", "gold_quantity=25", "--frames", "360", "--script",
                                  kScript, "--trace", "-", "--trace-every", "1000"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<json> lines = run.lines();

    std::vector<json> writes;
    for (const json& write : eventsNamed(lines, "store_write")) {
        // Writes at frame 0 are left out, so only later changes are compared.
        if (write["frame"] > 0) writes.push_back({write["frame"], write["key"], write["value"]});
    }
    // Each bomb costs 10 gold: 25 falls to 15, then to 5, which cannot pay for a third. The reward
    // adds 20 at frame 300, and the purchase at 351 leaves 15. The order within a purchase matters
    // too, gold before bombs.
    EXPECT_EQ(writes, (std::vector<json>{{151, "gold_quantity", 15},
                                          {151, "bomb_quantity", 2},
                                          {161, "gold_quantity", 5},
                                          {161, "bomb_quantity", 3},
                                          {300, "gold_quantity", 25},
                                          {351, "gold_quantity", 15},
                                          {351, "bomb_quantity", 4}}))
        << "the refused third bomb and the taps on the store under the refusal wrote nothing";

    std::vector<json> videoRequests;
    for (const json& request : eventsNamed(lines, "bridge_request")) {
        const std::string name = request["name"];
        if (request["frame"] > 100) videoRequests.push_back({request["frame"], name});
    }
    EXPECT_EQ(videoRequests, (std::vector<json>{{291, "showRewardedVideoAd"}, {300, "loadRewardedVideoAd"}}));

    const std::vector<json> popups = eventsNamed(lines, "popup");
    ASSERT_FALSE(popups.empty());
    EXPECT_EQ(popups[0], (json{{"frame", 131}, {"event", "popup"}, {"type", "store"}, {"open", true}}));
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_EQ(popups[1]["frame"], 360) << "the store stays open through the reward, until the run ends";

    std::vector<json> notices;
    for (const json& notice : eventsNamed(lines, "store_notice")) {
        notices.push_back({notice["frame"], notice["type"], notice["open"]});
    }
    // The second notice stays open across the video and the reward, and closes before the last
    // purchase at 351.
    EXPECT_EQ(notices, (std::vector<json>{{171, "not_enough_coins", true},
                                           {222, "not_enough_coins", false},
                                           {241, "get_more_gold", true},
                                           {332, "get_more_gold", false}}));
}

}  // namespace
}  // namespace scenariotest
