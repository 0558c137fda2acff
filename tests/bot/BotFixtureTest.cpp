#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/scenario/SimRoom.h"
#include "tools/blastmaze-bot/GameRunner.h"
#include "tools/blastmaze-sim/SimRunner.h"

namespace bottest {
namespace {

struct Fixture {
    const char* folder;
    int enemies;
    const char* stored;  // a store key set to 1 before the level, or empty
};

// Small rooms of tests/data/bot, each with one thing the bot must master:
// a corridor whose crates it opens from the one side with nowhere to hide
// but back the way it came; an open room with a hunter that comes for it,
// also with the explode button or the shield from the start; a boss on
// its own row that shoots along it.
class BotWinsTheRoom : public scenariotest::SimRoom, public ::testing::WithParamInterface<Fixture> {
protected:
    BotWinsTheRoom() : SimRoom(std::string("bot/") + GetParam().folder) {}

    RunResult play(unsigned int seed) {
        BotOptions options;
        options.assetsDir = root;
        options.frames = kTwoMinutes;
        if (*GetParam().stored) options.sets.push_back({GetParam().stored, 1});
        RunResult result;
        std::ostringstream errors;
        EXPECT_EQ(GameRunner::playOne(options, 1, seed, result, errors), SimRunner::kExitOk) << errors.str();
        return result;
    }

    static constexpr int kTwoMinutes = 2 * 60 * 60;
};

TEST_P(BotWinsTheRoom, InTwoMinutesWithEveryEnemyDeadAndNoLifeLost) {
    for (unsigned int seed : {1u, 2u, 3u}) {
        const RunResult result = play(seed);
        EXPECT_TRUE(result.completed) << "seed " << seed << ", " << result.frames << " frames";
        EXPECT_EQ(result.enemiesKilled, GetParam().enemies) << "seed " << seed;
        EXPECT_EQ(result.livesLost, 0) << "seed " << seed;
        EXPECT_GT(result.bombsLaid, 0) << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, BotWinsTheRoom,
                         ::testing::Values(Fixture{"corridor", 0, ""}, Fixture{"chaser", 1, ""},
                                           Fixture{"chaser", 1, "control_bomb_enable"},
                                           Fixture{"chaser", 1, "armor_enable"}, Fixture{"boss", 1, ""}),
                         [](const ::testing::TestParamInfo<Fixture>& test) {
                             return std::string(test.param.folder) + (*test.param.stored ? "_" : "") +
                                    test.param.stored;
                         });

}  // namespace
}  // namespace bottest
