#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/scenario/SimProcess.h"
#include "tests/scenario/SimRoom.h"

namespace scenariotest {
namespace {

using nlohmann::json;

// The generated pictures beside the bomb room's level files: the player
// starts in (2, 5), a fence at (1, 5), crates at (4, 5) and (5, 5) hiding the
// key and an extra-bomb item.
class BombRoom : public SimRoom {
protected:
    BombRoom() : SimRoom("game/scenebombs") {}

    // The trace of the room run with the script, a snapshot after the last step.
    std::vector<json> play(const std::string& script, int frames, std::vector<std::string> more = {}) {
        return SimRoom::play(script, frames, frames, std::move(more));
    }

    static json at(int column, int row) { return {{"col", column}, {"row", row}}; }

    static json cellOf(const json& event) { return {{"col", event["col"]}, {"row", event["row"]}}; }
};

TEST_F(BombRoom, WithOneBombTheNextIsLaidWhenTheBlastEndsAndTheFuseIsThreePointTwoSeconds) {
    std::string script = "1 bomb\n2 dir -90 force\n45 stop\n";
    // Pressed in every frame from the moment the first bomb is due.
    for (int frame = 180; frame <= 230; ++frame) script += std::to_string(frame) + " bomb\n";
    const std::vector<json> lines = play(script, 240);

    const std::vector<json> laid = eventsNamed(lines, "bomb_laid");
    const std::vector<json> blasts = eventsNamed(lines, "blast");
    const std::vector<json> over = eventsNamed(lines, "blast_over");
    ASSERT_EQ(laid.size(), 2u);
    ASSERT_EQ(blasts.size(), 1u);
    ASSERT_EQ(over.size(), 1u);
    EXPECT_EQ(cellOf(laid[0]), at(2, 5));
    EXPECT_EQ(laid[0]["priority"], 1);
    EXPECT_EQ(blasts[0]["frame"].get<int>() - laid[0]["frame"].get<int>(), 192) << "3.2 s";
    EXPECT_EQ(blasts[0]["left"], 1);
    EXPECT_EQ(blasts[0]["down"], 1);
    EXPECT_EQ(cellOf(laid[1]), at(2, 3)) << "where the player walked to";
    EXPECT_EQ(laid[1]["frame"].get<int>() - blasts[0]["frame"].get<int>(), 24) << "0.4 s after the blast started";
    EXPECT_EQ(laid[1]["frame"].get<int>(), over[0]["frame"].get<int>() + 1);
}

TEST_F(BombRoom, AnArmPassesTheFenceStopsAtTheFirstCrateAndAnUncoveredItemDiesInTheNextBlastUnlessKey) {
    // Two seeds that hide the key under either crate. The player stays on its
    // bombs under the shield: a hit would take the explode button away.
    for (const char* seed : {"2", "3"}) {
        const std::vector<json> lines =
            play("1 bomb\n2 detonate\n70 bomb\n71 detonate\n", 120,
                 {"--seed", seed, "--set", "power_quantity=3", "--set", "control_bomb_enable=1", "--set",
                  "armor_enable=1"});
        const std::vector<json> blasts = eventsNamed(lines, "blast");
        const std::vector<json> broken = eventsNamed(lines, "tile_broken");
        const std::vector<json> revealed = eventsNamed(lines, "item_revealed");
        const std::vector<json> destroyed = eventsNamed(lines, "item_destroyed");
        ASSERT_EQ(blasts.size(), 2u) << seed;
        EXPECT_EQ(blasts[0]["frame"], 2) << "the explode button sets it off at once";
        // Over the fence to the wall on the left; the first crate on the right.
        EXPECT_EQ(blasts[0]["left"], 1);
        EXPECT_EQ(blasts[0]["right"], 1);
        EXPECT_EQ(blasts[0]["up"], 3);
        EXPECT_EQ(blasts[0]["down"], 3);
        EXPECT_EQ(blasts[1]["right"], 2) << "the first crate has gone, the second stops the arm";
        ASSERT_EQ(broken.size(), 2u);
        EXPECT_EQ(cellOf(broken[0]), at(4, 5));
        EXPECT_EQ(broken[0]["frame"], 2) << "only the first crate breaks";
        EXPECT_EQ(cellOf(broken[1]), at(5, 5));

        ASSERT_EQ(revealed.size(), 2u);
        EXPECT_EQ(cellOf(revealed[0]), at(4, 5));
        EXPECT_EQ(revealed[0]["frame"], 2) << "uncovered by its blast and left by it";
        const bool keyFirst = revealed[0]["type"] == "key";
        ASSERT_EQ(destroyed.size(), keyFirst ? 0u : 1u) << seed;
        const json items = snapshots(lines).back()["items"];
        ASSERT_EQ(items.size(), keyFirst ? 2u : 1u);
        if (keyFirst) continue;
        EXPECT_EQ(cellOf(destroyed[0]), at(4, 5));
        EXPECT_EQ(destroyed[0]["type"], "bomb");
        EXPECT_EQ(destroyed[0]["frame"], 71);
        EXPECT_EQ(items[0]["type"], "key") << "the key is never destroyed";
    }
}

TEST_F(BombRoom, TheSnapshotListsTheBombsWithTheirNumbers) {
    const std::vector<json> lines =
        play("1 bomb\n2 dir 90 force\n30 stop\n31 bomb\n32 detonate\n", 40, {"--set", "bomb_quantity=2"});
    const json bombs = snapshots(lines).back()["bombs"];
    ASSERT_EQ(bombs.size(), 2u);
    EXPECT_EQ(bombs[0]["col"], 2);
    EXPECT_EQ(bombs[0]["row"], 5);
    EXPECT_EQ(bombs[0]["priority"], 1);
    EXPECT_EQ(bombs[1]["row"], 6);
    EXPECT_EQ(bombs[1]["priority"], 2);
    EXPECT_EQ(bombs[1]["exploding"], false);
    EXPECT_TRUE(eventsNamed(lines, "blast").empty()) << "no explode button without the control item";
}

TEST_F(BombRoom, TheBombButtonsTakeNoArguments) {
    for (const char* line : {"1 bomb 2\n", "1 detonate now\n"}) {
        const std::string file = root + "/script.txt";
        std::ofstream(file) << line;
        const SimResult run = runSim({"--assets", root, "--frames", "2", "--script", file});
        EXPECT_NE(run.exitCode, 0) << line;
        EXPECT_NE(run.err.find("line 1"), std::string::npos) << run.err;
    }
}

}  // namespace
}  // namespace scenariotest
