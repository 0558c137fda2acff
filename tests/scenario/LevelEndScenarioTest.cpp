/*
 * Plays scripted runs of one bomb room and checks the ways its level ends: the clock running out,
 * the door reached with the key, and the last life lost, with the continue paid out by a bridge
 * call. A test gives play a script, a frame count and a snapshot interval, and reads back JSON
 * lines in which events carry an "event" field and snapshots do not. Times are counted at 60
 * frames to the second, and a frame passed to snapshotAt has to be a multiple of the interval.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/scenario/SimProcess.h"
#include "tests/scenario/SimRoom.h"

namespace scenariotest {
namespace {

using nlohmann::json;

// The bomb room: the player starts in (2, 5), the door is in (9, 6), and with
// seed 1 the key lies under the crate in (4, 5).
class LevelEndRoom : public SimRoom {
protected:
    LevelEndRoom() : SimRoom("game/scenebombs") {}
};

// Events carry a frame number as well, so they are skipped before it is compared. The result
// points into lines, which must outlive it, and is null if that frame has no snapshot.
const json* snapshotAt(const std::vector<json>& lines, int frame) {
    for (const json& line : lines) {
        if (!line.contains("event") && line["frame"] == frame) return &line;
    }
    return nullptr;
}

TEST_F(LevelEndRoom, TheClockRunsDownFromFourMinutesAndEndsTheLevelAtZero) {
    // The clock takes 240 * 60 = 14400 frames, and the 100 more leave room for the popup at 14490.
    const std::vector<json> lines = play("", 240 * 60 + 100, 60);
    ASSERT_NE(snapshotAt(lines, 60), nullptr);
    EXPECT_EQ((*snapshotAt(lines, 60))["hud"]["clock"], "3:59");
    EXPECT_EQ((*snapshotAt(lines, 239 * 60))["state"], "playing");
    const json& end = *snapshotAt(lines, 240 * 60);
    EXPECT_EQ(end["state"], "gameover");
    EXPECT_EQ(end["hud"]["clock"], "0:00");

    const std::vector<json> popups = eventsNamed(lines, "popup");
    ASSERT_FALSE(popups.empty());
    EXPECT_EQ(popups[0]["open"], true);
    EXPECT_EQ(popups[0]["type"], "game_over_time");
    EXPECT_EQ(popups[0]["frame"], 240 * 60 + 90) << "a second and a half after the clock ran out";
}

TEST_F(LevelEndRoom, WalkingIntoTheDoorWithTheKeyCompletesTheLevelAndOpensTheLevelSelect) {
    // The bomb laid in frame 1 is detonated in frame 2 with the player still on it, in armor. The
    // walk then goes right along row 5 over the key, up to row 6 from frame 102 and right again to
    // the door.
    const std::vector<json> lines =
        play("1 bomb\n2 detonate\n60 dir 0 force\n102 dir 90 force\n124 dir 0 force\n", 400, 10,
             {"--seed", "1", "--set", "armor_enable=1", "--set", "power_quantity=3", "--set", "control_bomb_enable=1"});
    const std::vector<json> taken = eventsNamed(lines, "item_taken");
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0]["type"], "key");

    int completedAt = -1;
    for (const json& line : lines) {
        if (line.contains("event") || line["state"] != "completed") continue;
        completedAt = line["frame"];
        EXPECT_EQ(line["player"]["col"], 9);
        EXPECT_EQ(line["player"]["row"], 6);
        break;
    }
    ASSERT_GT(completedAt, 0);

    std::vector<std::string> writes;
    for (const json& line : eventsNamed(lines, "store_write")) {
        writes.push_back(line["key"].get<std::string>() + "=" + std::to_string(line["value"].get<int>()));
    }
    EXPECT_NE(std::find(writes.begin(), writes.end(), "game_current_level=2"), writes.end());
    EXPECT_NE(std::find(writes.begin(), writes.end(), "game_high_level=2"), writes.end());

    const std::vector<json> scenes = eventsNamed(lines, "scene");
    ASSERT_GE(scenes.size(), 2u);
    EXPECT_EQ(scenes[1]["scene"], "level_select");
    // Snapshots come every 10 frames, so completedAt can be up to 9 late: a level done at 201 is
    // first seen at 210, and a scene at 291 then counts as 81.
    EXPECT_NEAR(scenes[1]["frame"].get<int>() - completedAt, 90, 10) << "after the wait of 1.5 s";
}

TEST_F(LevelEndRoom, ThePayoutOfTheVideoTakesTheContinueAfterTheLastLife) {
    // Standing on two bombs in turn costs both lives.
    const std::vector<json> lines = play("1 bomb\n240 bomb\n600 bridge getRewardFromAd\n", 700, 10);
    // The second hit has to come before frame 510, so that its popup, 90 frames later, is already
    // open when the payout of frame 600 closes it.
    const std::vector<json> hits = eventsNamed(lines, "player_hit");
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[1]["lives"], 0);
    const std::vector<json> popups = eventsNamed(lines, "popup");
    ASSERT_GE(popups.size(), 2u);
    EXPECT_EQ(popups[0]["type"], "game_over_lives");
    EXPECT_EQ(popups[0]["frame"], hits[1]["frame"].get<int>() + 90);
    EXPECT_EQ(popups[1]["open"], false);
    EXPECT_EQ(popups[1]["frame"], 600);

    const json& after = *snapshotAt(lines, 610);
    EXPECT_EQ(after["state"], "playing");
    EXPECT_EQ(after["hud"]["lives"], 1);
    EXPECT_EQ(after["hud"]["armor"], true);
    EXPECT_EQ(after["player"]["dead"], false);
}

TEST_F(LevelEndRoom, AfterTheContinueForTimeTheNextTimeOutOffersNoContinue) {
    const int out = 240 * 60;
    const std::string script = std::to_string(out + 150) + " bridge getRewardFromAd\n";
    // With the payout at 14550 the clock runs out again at 16349 and the popup opens at 16439,
    // just inside the run's 16450 frames.
    const std::vector<json> lines = play(script, out + 150 + 30 * 60 + 100, 60);
    const std::vector<json> popups = eventsNamed(lines, "popup");
    ASSERT_GE(popups.size(), 3u);
    EXPECT_EQ(popups[0]["type"], "game_over_time");
    EXPECT_EQ(popups[1]["open"], false);
    EXPECT_EQ(popups[2]["type"], "game_over");
    // The payout comes before the step of its frame, which so counts as the
    // first sixtieth of the thirty seconds.
    EXPECT_EQ(popups[2]["frame"], out + 150 - 1 + 30 * 60 + 90);
}

}  // namespace
}  // namespace scenariotest
