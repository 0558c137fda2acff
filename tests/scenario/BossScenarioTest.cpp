/*
 * Runs the simulator for 150 frames in a room where a boss and a standing player share a row, and
 * follows one attack from its wind-up to the hit. Events give the frames on which things happen,
 * and the per-frame snapshots give the bullet's position between them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/scenario/SimProcess.h"
#include "tests/scenario/SimRoom.h"

namespace scenariotest {
namespace {

using nlohmann::json;

// The walking room with an EnemyBoss1 in cell (6, 1), on the row of the
// player, who starts in cell (1, 1) and stands still.
class BossRoom : public SimRoom {
protected:
    BossRoom() : SimRoom("game/bosses") {}

    // The interval of 1 takes a snapshot on every frame, which bulletsAt needs to look up an exact
    // frame. The fixed seed makes the run repeatable.
    std::vector<json> run(int frames) { return play("", frames, 1, {"--seed", "3"}); }

    // A frame without a snapshot gives the same empty list as a frame without bullets, so check
    // the size before indexing the result.
    static std::vector<json> bulletsAt(const std::vector<json>& lines, int frame) {
        for (const json& snapshot : snapshots(lines)) {
            if (snapshot["frame"] == frame) return snapshot["bullets"].get<std::vector<json>>();
        }
        return {};
    }
};

TEST_F(BossRoom, TheBossWindsUpFiresAlongTheRowAndTheBulletKillsThePlayer) {
    const std::vector<json> lines = run(150);

    const std::vector<json> attacks = eventsNamed(lines, "boss_attack");
    ASSERT_GE(attacks.size(), 2u);
    EXPECT_EQ(attacks[0]["frame"], 1);
    EXPECT_EQ(attacks[0]["type"], 20);
    EXPECT_EQ(attacks[0]["row"], 1);

    const std::vector<json> fired = eventsNamed(lines, "bullet_fired");
    // The second wind-up starts near frame 90 and takes about 89 frames more, so its shot would
    // fall near frame 179, after the run has ended.
    ASSERT_EQ(fired.size(), 1u);
    const int firedFrame = fired[0]["frame"];
    // 1 + 1.48 * 60 is 89.8, so the shot may fall on frame 89, 90 or 91.
    EXPECT_NEAR(firedFrame, 1 + 1.48 * 60, 1.5) << "a second's wind-up and the attack's 0.48 s";
    EXPECT_EQ(fired[0]["kind"], 1);
    EXPECT_EQ(fired[0]["dir"], "left");
    EXPECT_EQ(fired[0]["row"], 1);
    EXPECT_EQ(attacks[1]["frame"], firedFrame) << "the player is still in line: a new wind-up at once";

    // 5 units a frame from the centre of the boss's tile towards the player.
    const std::vector<json> leaving = bulletsAt(lines, firedFrame);
    const std::vector<json> later = bulletsAt(lines, firedFrame + 10);
    ASSERT_EQ(leaving.size(), 1u);
    ASSERT_EQ(later.size(), 1u);
    EXPECT_EQ(leaving[0]["y"], 60);
    EXPECT_EQ(leaving[0]["flying"], true);
    // Ten frames at 5 units make 50, and earlier minus later is positive because the bullet flies
    // left.
    EXPECT_NEAR(leaving[0]["x"].get<double>() - later[0]["x"].get<double>(), 50, 0.01);

    const std::vector<json> bursts = eventsNamed(lines, "bullet_burst");
    const std::vector<json> hits = eventsNamed(lines, "player_hit");
    ASSERT_EQ(bursts.size(), 1u);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(bursts[0]["frame"], hits[0]["frame"]);
    EXPECT_EQ(bursts[0]["col"], 2) << "its square meets the player's small one at x = 85";
    EXPECT_EQ(bulletsAt(lines, bursts[0]["frame"])[0]["flying"], false) << "visible while it bursts";
    EXPECT_TRUE(bulletsAt(lines, bursts[0]["frame"].get<int>() + 30).empty()) << "back in the pool";
}

}  // namespace
}  // namespace scenariotest
