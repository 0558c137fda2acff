/*
 * Checks how command line arguments become bot options, or one line of complaint. A small helper
 * builds an argv-style array and hands it to the parser; the first test then reads the filled
 * options, the second the outcome and the message. In the second test a table pairs bad argument
 * lists with a piece of text that the message must hold.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/blastmaze-bot/BotOptions.h"

namespace bottest {
namespace {

BotOptionsParser::Outcome parse(std::vector<const char*> arguments, BotOptions& options, std::string& message) {
    // Index 0 of argv is the program name, so one goes in front. The vector is a copy, so the
    // caller's table row stays as it was.
    arguments.insert(arguments.begin(), "blastmaze-bot");
    return BotOptionsParser::parse(static_cast<int>(arguments.size()), arguments.data(), options, message);
}

TEST(BotOptions, LevelsAndSeedsAreRangesOrLists) {
    BotOptions options;
    std::string message;
    ASSERT_EQ(parse({"--levels", "248-250", "--seeds", "7,3,7"}, options, message), BotOptionsParser::Outcome::Run)
        << message;
    EXPECT_EQ(options.levels, (std::vector<int>{248, 249, 250}));
    // Seeds keep their order and their repeats: 7,3,7 stays three seeds, neither sorted nor
    // merged.
    EXPECT_EQ(options.seeds, (std::vector<unsigned int>{7, 3, 7}));
    // The same options object is parsed into again, so new lists must replace the old ones;
    // appending would leave 248 to 250 in front of 13.
    ASSERT_EQ(parse({"--levels", "13,38", "--seeds", "0-2"}, options, message), BotOptionsParser::Outcome::Run);
    EXPECT_EQ(options.levels, (std::vector<int>{13, 38}));
    EXPECT_EQ(options.seeds, (std::vector<unsigned int>{0, 1, 2}));
}

TEST(BotOptions, BadArgumentsGiveOneLineSayingWhatIsWrong) {
    struct Case {
        std::vector<const char*> arguments;
        const char* says;
    };
    // Level 0 and level 251 lie just outside the range, as 250 is accepted above. Seed 0 is valid,
    // though level 0 is not.
    const Case cases[] = {
        {{"--levels", "0-3"}, "--levels"},
        {{"--levels", "5-2"}, "--levels"},
        {{"--levels", "1,,2"}, "--levels"},
        {{"--levels", "251"}, "--levels"},
        {{"--levels", "1", "--seeds", "x"}, "--seeds"},
        {{"--levels", "1", "--seeds", "-3"}, "--seeds"},
        {{"--levels", "1-2", "--trace", "t.jsonl"}, "exactly one game"},
        {{"--levels", "1", "--seeds", "1,2", "--watch", "w.txt"}, "--watch wants exactly one game"},
        {{"--levels", "1", "--set", "no_such_key=1"}, "no_such_key"},
        {{"--levels", "1", "--enforce", "completion,speed"}, "speed"},
        {{"--levels", "1", "--jobs", "0"}, "--jobs"},
        {{}, "nothing to do"},
        {{"--report", "r.json"}, "say what to do"},
        {{"--report", "r.json", "--check-goals", "--losses", "l.tsv"}, "--losses wants games"},
    };
    for (const Case& c : cases) {
        BotOptions options;
        std::string message;
        EXPECT_EQ(parse(c.arguments, options, message), BotOptionsParser::Outcome::Error) << c.says;
        EXPECT_NE(message.find(c.says), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
}

}  // namespace
}  // namespace bottest
