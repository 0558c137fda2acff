#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/scenario/SimRoom.h"
#include "tools/blastmaze-bot/GameRunner.h"
#include "tools/blastmaze-bot/LossLog.h"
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
// its own row that shoots along it, one in the middle of the room, with
// sides about as near as each other, and one that aims down a dead-end
// corridor the player starts in, whose way out leads towards the boss.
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
                                           Fixture{"chaser", 1, "armor_enable"}, Fixture{"boss", 1, ""},
                                           Fixture{"boss_middle", 1, ""}, Fixture{"boss_column", 1, ""}),
                         [](const ::testing::TestParamInfo<Fixture>& test) {
                             return std::string(test.param.folder) + (*test.param.stored ? "_" : "") +
                                    test.param.stored;
                         });

class BotWatchesTheRoom : public scenariotest::SimRoom {
protected:
    BotWatchesTheRoom() : SimRoom("bot/chaser") {}
};

// The watch of a game in the hunter's room: the board as it starts, the
// player in its lower left cell and the hunter in the middle, drawn again
// once the crate in the corner is open, and a line for every frame played,
// in order.
TEST_F(BotWatchesTheRoom, DrawsTheBoardWhenItChangesAndALineAFrame) {
    const std::string file = root + "/watch.txt";
    BotOptions options;
    options.watchFile = file;
    options.assetsDir = root;
    RunResult result;
    std::ostringstream errors;
    ASSERT_EQ(GameRunner::playOne(options, 1, 1, result, errors), SimRunner::kExitOk) << errors.str();
    ASSERT_TRUE(result.completed);
    std::ifstream in(file);
    std::vector<std::string> boards;
    std::vector<std::string> board;
    int frames = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || !std::isdigit(static_cast<unsigned char>(line[0]))) {
            board.push_back(line);
            continue;
        }
        if (!board.empty()) {
            ASSERT_EQ(board.size(), 11u) << line;
            boards.push_back(board[9] + board[5] + board[1]);
            board.clear();
        }
        ++frames;
        EXPECT_EQ(line.rfind(std::to_string(frames) + " ", 0), 0u) << line;
    }
    EXPECT_EQ(frames, result.frames);
    ASSERT_GE(boards.size(), 2u);
    // Rows 1, 5 and 9: the player, the hunter, the crate.
    EXPECT_EQ(boards.front().substr(0, 11)[1], 'P');
    EXPECT_EQ(boards.front().substr(11, 11)[7], 'E');
    EXPECT_EQ(boards.front().substr(22, 11)[9], '+');
    EXPECT_EQ(boards.back().find('+'), std::string::npos) << boards.back();
}

// A room of eight hunters the bot cannot all escape: every life it loses
// comes back from the game's process and lands on a line of the losses
// file, in level and seed order, with what took it and the bot's plan.
class BotLosesInTheSwarm : public scenariotest::SimRoom {
protected:
    BotLosesInTheSwarm() : SimRoom("bot/swarm") {}
};

TEST_F(BotLosesInTheSwarm, EachLifeLostIsALineOfTheLossesFile) {
    BotOptions options;
    options.assetsDir = root;
    options.levels = {1};
    options.seeds = {2, 1};
    options.jobs = 2;
    std::vector<RunResult> results;
    std::ostringstream errors;
    ASSERT_TRUE(GameRunner::playAll(options, results, errors)) << errors.str();
    ASSERT_EQ(results.size(), 2u);
    std::string expected = "level\tseed\tframe\tcause\tplan\n";
    for (const RunResult& result : results) {
        ASSERT_EQ(static_cast<int>(result.losses.size()), result.livesLost) << "seed " << result.seed;
        ASSERT_GT(result.livesLost, 0) << "seed " << result.seed << ": the swarm no longer catches the bot";
        int before = 0;
        for (const RunResult::Loss& loss : result.losses) {
            EXPECT_GT(loss.frame, before) << "seed " << result.seed;
            EXPECT_LE(loss.frame, result.frames) << "seed " << result.seed;
            EXPECT_TRUE(loss.cause == "hunter/e8" || loss.cause == "blast") << loss.cause;
            EXPECT_NE(loss.plan, "wait") << "seed " << result.seed << " frame " << loss.frame;
            before = loss.frame;
            expected += "1\t" + std::to_string(result.seed) + "\t" + std::to_string(loss.frame) + "\t" + loss.cause +
                        "\t" + loss.plan + "\n";
        }
    }
    EXPECT_EQ(results.front().seed, 1u);
    const std::string file = root + "/losses.tsv";
    std::string error;
    ASSERT_TRUE(LossLog::write(file, results, error)) << error;
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), expected);
    EXPECT_FALSE(LossLog::write(root + "/no/such/folder/losses.tsv", results, error));
    EXPECT_NE(error.find("cannot write"), std::string::npos);
}

}  // namespace
}  // namespace bottest
