/*
 * Checks how steering moves the player, by running scripts in a small room and comparing the
 * traced position, direction and running flag at chosen frames. Every frame is traced, so an index
 * into the snapshots is also a frame number, with 0 the state before the first step. A script line
 * takes effect before the step of its own frame. The last test needs no room: it feeds malformed
 * scripts to the simulator and checks how they are refused.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "tests/scenario/SimProcess.h"
#include "tests/scenario/SimRoom.h"

namespace scenariotest {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The generated pictures beside the walking room's level files: the room is
// 11 columns wide and the player starts in cell (1, 1), at (60, 60).
class WalkingRoom : public SimRoom {
protected:
    WalkingRoom() : SimRoom("game/walk") {}

    // Runs the room with the script and any further arguments; the snapshots.
    std::vector<json> walk(const std::string& script, int frames, std::vector<std::string> more = {}) {
        more.insert(more.begin(), {"--seed", "3"});
        return snapshots(play(script, frames, 1, std::move(more)));
    }

    // Throws when the run gave too few snapshots. The reference points into the vector, which must
    // outlive it.
    static const json& player(const std::vector<json>& snapshots, int frame) { return snapshots.at(frame)["player"]; }
};

TEST_F(WalkingRoom, TheSpeedStepSetsTheWalkingSpeed) {
    struct Case {
        int step;
        double unitsPerSecond;
    };
    // The speed rises by 10 units a second per step, and a second is 60 frames. Step 4 gives 150:
    // x is 62.5 after one frame and 135 after 30.
    for (const Case& c : {Case{1, 120}, Case{2, 130}, Case{4, 150}}) {
        const std::vector<json> frames =
            walk("1 dir 0 force\n", 30, {"--set", "speed_quantity=" + std::to_string(c.step)});
        ASSERT_EQ(frames.size(), 31u);
        EXPECT_EQ(player(frames, 0)["x"], 60);
        EXPECT_NEAR(player(frames, 1)["x"].get<double>(), 60 + c.unitsPerSecond / 60, 1e-4) << c.step;
        EXPECT_NEAR(player(frames, 30)["x"].get<double>(), 60 + c.unitsPerSecond / 2, 1e-3) << c.step;
        EXPECT_EQ(player(frames, 30)["dir"], "right");
        EXPECT_EQ(player(frames, 30)["running"], true);
    }
}

TEST_F(WalkingRoom, ThePlayerStopsInTheMiddleOfTheCellBeforeTheWallAndOnStop) {
    // Cells are 40 units wide, so the middle of column 9 is 9 * 40 + 20 = 380. At 2 units a frame
    // the way there takes 160 frames, well before 199. Going up, frames 200 to 250 make 51 steps;
    // the stop at 300 comes before that frame's step, which leaves 100 steps and y at 260.
    const std::vector<json> frames = walk("1 dir 0 force\n200 dir 90\n300 stop\n", 320);
    EXPECT_EQ(player(frames, 199)["x"], 380) << "the middle of column 9";
    EXPECT_EQ(player(frames, 199)["col"], 9);
    EXPECT_EQ(player(frames, 199)["running"], true) << "walking on the spot";
    EXPECT_EQ(player(frames, 250)["y"], 60 + 2 * 51);
    EXPECT_EQ(player(frames, 250)["dir"], "up");
    EXPECT_EQ(player(frames, 300)["y"], 60 + 2 * 100);
    EXPECT_EQ(player(frames, 320)["y"], 260) << "stopped";
    EXPECT_EQ(player(frames, 320)["running"], false);
    EXPECT_EQ(player(frames, 320)["row"], 6);
}

TEST_F(WalkingRoom, AWobbleOfLessThanADegreeIsIgnored) {
    // 44.5 is right; 45.3 would be up but is within a degree of it.
    const std::vector<json> frames = walk("1 dir 44.5 force\n10 dir 45.3\n20 dir 45.3 force\n", 30);
    // 45.3 is only 0.8 degrees from 44.5, so the line at frame 10 changes nothing; force lets the
    // same angle through at frame 20.
    EXPECT_EQ(player(frames, 19)["dir"], "right");
    EXPECT_EQ(player(frames, 20)["dir"], "up");
}

TEST_F(WalkingRoom, TheDirectionPadSteersByRealTouches) {
    // The pad's centre is at (105, 110): 50 to the right of it is right.
    const std::vector<json> frames =
        walk("2 touch down 0 155 110\n12 touch move 0 105 160\n22 touch up 0 105 160\n", 30);
    // Frames 2 to 11 are ten steps of 2 units, from 60 to 80; the move at frame 12 starts ten
    // more, upwards.
    EXPECT_EQ(player(frames, 11)["x"], 80);
    EXPECT_EQ(player(frames, 11)["dir"], "right");
    EXPECT_EQ(player(frames, 21)["y"], 80);
    EXPECT_EQ(player(frames, 21)["dir"], "up");
    EXPECT_EQ(player(frames, 30)["y"], 80);
    EXPECT_EQ(player(frames, 30)["running"], false);
}

TEST_F(WalkingRoom, TheJoystickSteersOnlyOnceTheFingerMoves) {
    const std::vector<json> frames =
        walk("2 touch down 3 400 200\n12 touch move 3 400 300\n22 touch up 3 400 300\n", 30,
             {"--set", "control_method=1"});
    EXPECT_EQ(player(frames, 11)["y"], 60) << "a touch-down alone sends nothing";
    EXPECT_EQ(player(frames, 11)["running"], false);
    EXPECT_EQ(player(frames, 21)["y"], 80);
    EXPECT_EQ(player(frames, 21)["dir"], "up");
    EXPECT_EQ(player(frames, 30)["running"], false);
}

TEST(WalkingScript, BadSteeringLinesAreRefusedWithTheirLine) {
    const std::string file = (fs::temp_directory_path() / ("blastmaze-bad-steering-" + std::to_string(getpid()) + ".txt")).string();
    for (const char* line : {"1 dir", "1 dir north", "1 dir 10 hard", "1 dir nan", "1 stop now",
                             "1 touch sideways 0 1 2", "1 touch down x 1 2", "1 touch up 0 1"}) {
        std::ofstream(file) << "# steering\n" << line << "\n";
        const SimResult run = runSim({"--frames", "1", "--script", file});
        EXPECT_EQ(run.exitCode, 2) << line;
        EXPECT_NE(run.err.find("line 2:"), std::string::npos) << line << ": " << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
    }
    fs::remove(file);
}

}  // namespace
}  // namespace scenariotest
