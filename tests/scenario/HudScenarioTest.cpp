/*
 * Runs the simulator with one bomb laid under a player who never moves, first without and then
 * with a stored shield, and checks the lives and shield that the events and the HUD report.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/scenario/SimProcess.h"
#include "tests/scenario/SimRoom.h"

namespace scenariotest {
namespace {

using nlohmann::json;

// The bomb room of the scene's bomb tests: the player starts in (2, 5).
class HudRoom : public SimRoom {
protected:
    HudRoom() : SimRoom("game/scenebombs") {}
};

TEST_F(HudRoom, APlayerStandingOnItsOwnBombLosesOneLifeToTheWholeBlast) {
    const std::vector<json> lines = play("1 bomb\n", 240, 10);
    const std::vector<json> hits = eventsNamed(lines, "player_hit");
    const std::vector<json> blasts = eventsNamed(lines, "blast");
    ASSERT_EQ(blasts.size(), 1u);
    ASSERT_EQ(hits.size(), 1u) << "protected for longer than the blast lasts";
    EXPECT_EQ(hits[0]["lives"], 1);
    EXPECT_EQ(hits[0]["frame"], blasts[0]["frame"]);

    bool frozenSeen = false;
    for (const json& snapshot : snapshots(lines)) {
        const int frame = snapshot["frame"];
        // The HUD has to change on the very frame of the hit: snapshots before it show 2 lives,
        // and those from it onwards show 1.
        EXPECT_EQ(snapshot["hud"]["lives"], frame < hits[0]["frame"].get<int>() ? 2 : 1) << frame;
        if (snapshot["player"]["hit"] == true) frozenSeen = true;
    }
    EXPECT_TRUE(frozenSeen);
}

TEST_F(HudRoom, AStoredShieldIsTracedOnAndOffAndTakesTheBlast) {
    // The bomb goes off 3.2 s after it is laid, near frame 193, well within the shield's fifteen
    // seconds. The run of 1000 frames goes on past frame 900 so that the shield's end is recorded
    // too.
    const std::vector<json> lines = play("1 bomb\n", 1000, 10, {"--set", "armor_enable=1"});
    EXPECT_TRUE(eventsNamed(lines, "player_hit").empty());
    const std::vector<json> off = eventsNamed(lines, "shield_off");
    ASSERT_EQ(off.size(), 1u);
    EXPECT_NEAR(off[0]["frame"].get<int>(), 15 * 60, 1) << "fifteen one-second ticks after the build";
    EXPECT_EQ(snapshots(lines).back()["hud"]["armor"], false);
}

}  // namespace
}  // namespace scenariotest
