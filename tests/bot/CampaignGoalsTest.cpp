/*
 * Feeds made-up game results to the campaign goals and checks which goals pass, fail or cannot be
 * measured. A generator builds one result per level and seed from two callbacks, one deciding wins
 * and one giving the seconds, and a lookup picks a single goal's outcome by name. The tests then
 * set win shares and times just where a verdict should turn.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/blastmaze-bot/CampaignGoals.h"

namespace bottest {
namespace {

constexpr int kFrames = 60;

// Games of the levels first … last with the given number of seeds each,
// completed where `won` says so, a completed game using `seconds(level)`.
template <typename Won, typename Seconds>
std::vector<RunResult> games(int first, int last, int seeds, Won won, Seconds seconds) {
    // A lost game gets a flat 100 frames and its seconds callback is not called. Levels divisible
    // by 25 are marked as boss levels, so 50 and 75 are bosses in a run from 41 to 80.
    std::vector<RunResult> results;
    for (int level = first; level <= last; ++level) {
        for (int seed = 1; seed <= seeds; ++seed) {
            RunResult result;
            result.level = level;
            result.seed = static_cast<unsigned int>(seed);
            result.completed = won(level, seed);
            result.frames = result.completed ? seconds(level) * kFrames : 100;
            result.boss = level % 25 == 0;
            results.push_back(result);
        }
    }
    return results;
}

// Runs the whole check and picks one outcome by name; least is the completion share asked for, in
// percent. An unknown name records a failure and returns a default outcome, so the test carries on
// with it.
CampaignGoals::Outcome goal(const std::vector<RunResult>& results, const std::string& name, int least = 90) {
    for (const CampaignGoals::Outcome& outcome : CampaignGoals::check(results, least)) {
        if (outcome.name == name) return outcome;
    }
    ADD_FAILURE() << "no goal " << name;
    return {};
}

TEST(CampaignGoals, CompletionCountsEveryGameAgainstTheShareAsked) {
    // Seeds 1-9 of 10 won: 90 %.
    const auto results = games(1, 4, 10, [](int, int seed) { return seed < 10; }, [](int) { return 100; });
    // 36 of the 40 games are won, exactly 90 %, so the default limit of 90 is met by equality and
    // 91 is missed.
    EXPECT_TRUE(goal(results, CampaignGoals::kCompletion).passed);
    EXPECT_FALSE(goal(results, CampaignGoals::kCompletion, 91).passed);
    EXPECT_FALSE(goal({}, CampaignGoals::kCompletion).measured);
}

TEST(CampaignGoals, EveryLevelNamesTheLevelsNeverWon) {
    // Only seeds 1 to 5 are played, so seed 9 does not occur and level 4 loses all five games.
    const auto results = games(1, 6, 5, [](int level, int seed) { return level != 4 || seed == 9; },
                               [](int) { return 100; });
    const CampaignGoals::Outcome outcome = goal(results, CampaignGoals::kEveryLevel);
    EXPECT_FALSE(outcome.passed);
    EXPECT_NE(outcome.figure.find(": 4"), std::string::npos) << outcome.figure;
}

TEST(CampaignGoals, ALevelFarBelowItsNeighboursFailsUnlessItIsTheBossEndingAnArea) {
    struct Case {
        int dip;        // the level every seed loses
        bool passes;
    };
    // Levels 41-80: level 50 ends area 1 with a boss, 75 has a boss within
    // area 2, 45 is an ordinary level.
    for (const Case& c : {Case{45, false}, Case{50, true}, Case{75, false}}) {
        const auto results = games(41, 80, 5, [&c](int level, int) { return level != c.dip; }, [](int) { return 100; });
        EXPECT_EQ(goal(results, CampaignGoals::kNeighbours).passed, c.passes) << "level " << c.dip;
    }
    // 40 points below two neighbours each side is a failure, 20 is not.
    const auto gentle = games(1, 5, 5, [](int level, int seed) { return level != 3 || seed <= 4; },
                              [](int) { return 100; });
    EXPECT_TRUE(goal(gentle, CampaignGoals::kNeighbours).passed);
    const auto steep = games(1, 5, 5, [](int level, int seed) { return level != 3 || seed <= 3; },
                             [](int) { return 100; });
    EXPECT_FALSE(goal(steep, CampaignGoals::kNeighbours).passed);
}

TEST(CampaignGoals, TimeMustRiseFromTheFirstTenToTheLastTenLevelsOfEachArea) {
    const auto always = [](int, int) { return true; };
    // Times run from 60 to 109 seconds and start again at 60 on level 51. The drop between the
    // areas must not count, since each area is compared with itself.
    const auto rising = games(1, 100, 1, always, [](int level) { return 60 + (level - 1) % 50; });
    EXPECT_TRUE(goal(rising, CampaignGoals::kTimeRises).passed);
    const auto fallingInArea2 =
        games(1, 100, 1, always, [](int level) { return level <= 50 ? 60 + level : 200 - (level - 50); });
    const CampaignGoals::Outcome outcome = goal(fallingInArea2, CampaignGoals::kTimeRises);
    EXPECT_FALSE(outcome.passed);
    EXPECT_NE(outcome.figure.find("area 2"), std::string::npos) << outcome.figure;
    // Ten levels of an area tell nothing.
    EXPECT_FALSE(goal(games(1, 10, 1, always, [](int) { return 60; }), CampaignGoals::kTimeRises).measured);
}

}  // namespace
}  // namespace bottest
