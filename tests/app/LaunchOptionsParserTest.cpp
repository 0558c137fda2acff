/*
 * Runs the command-line parser on sample arguments and checks the outcome together with what it
 * leaves behind: filled options for a run, the usage text for help, a one-line message for a
 * mistake. Calls go through a helper that puts the program name in front, as a real argument list
 * has it. Separate command lines get separate options objects, so no setting carries over from one
 * to the next.
 */
#include "src/app/LaunchOptionsParser.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Outcome = LaunchOptionsParser::Outcome;

// The list is taken by value, so the inserted name stays out of the caller's copy. An empty list
// becomes a count of 1.
Outcome parse(std::vector<const char*> args, LaunchOptions& options, std::string& message) {
    args.insert(args.begin(), "blastmaze");
    return LaunchOptionsParser::parse(static_cast<int>(args.size()), args.data(), options, message);
}

TEST(LaunchOptionsParserTest, NoArgumentsStartTheGameAsUsual) {
    LaunchOptions options;
    std::string message;
    ASSERT_EQ(parse({}, options, message), Outcome::Run);
    EXPECT_TRUE(options.assetsDir.empty());
    EXPECT_TRUE(options.storeFile.empty());
    // 0 stands for no level chosen. It cannot be mistaken for a request, since "--level 0" is
    // refused.
    EXPECT_EQ(options.level, 0);
    EXPECT_EQ(options.windowWidth, 800);
    EXPECT_EQ(options.windowHeight, 480);
    EXPECT_FALSE(options.fullscreen);
    EXPECT_TRUE(options.screenshotFile.empty());
}

TEST(LaunchOptionsParserTest, ReadsEveryOption) {
    LaunchOptions options;
    std::string message;
    // The assets folder has to be a real one, because a missing folder is refused. 250 is the
    // highest level accepted; 251 is among the mistakes below.
    ASSERT_EQ(parse({"--assets", BLASTMAZE_TEST_DATA_DIR, "--store", "/tmp/s.db", "--level", "250",
                     "--window", "1280x720", "--screenshot", "out.png", "--frames", "90"},
                    options, message),
              Outcome::Run)
        << message;
    EXPECT_EQ(options.assetsDir, BLASTMAZE_TEST_DATA_DIR);
    EXPECT_EQ(options.storeFile, "/tmp/s.db");
    EXPECT_EQ(options.level, 250);
    EXPECT_EQ(options.windowWidth, 1280);
    EXPECT_EQ(options.windowHeight, 720);
    EXPECT_EQ(options.screenshotFile, "out.png");
    EXPECT_EQ(options.frames, 90);

    // Tried on its own because --fullscreen together with --screenshot is refused.
    LaunchOptions windowed;
    ASSERT_EQ(parse({"--fullscreen"}, windowed, message), Outcome::Run);
    EXPECT_TRUE(windowed.fullscreen);
}

TEST(LaunchOptionsParserTest, HelpGivesTheUsage) {
    LaunchOptions options;
    std::string message;
    ASSERT_EQ(parse({"--help"}, options, message), Outcome::ShowHelp);
    // Looks for two option names instead of comparing the whole text, so the usage can be reworded
    // without breaking the test.
    EXPECT_NE(message.find("--screenshot"), std::string::npos);
    EXPECT_NE(message.find("--window"), std::string::npos);
}

// Every mistake is refused with one line that names what was wrong.
TEST(LaunchOptionsParserTest, RefusesBadArgumentsWithOneLine) {
    // Beside unknown, missing and malformed values, the rows hold the limits (levels 0 and 251,
    // frame count 0) and bad combinations: --frames needs --screenshot. The value "1\n2" has a
    // line break of its own, which must not reach the message.
    const std::vector<std::vector<const char*>> mistakes = {
        {"--bogus"},
        {"stray"},
        {"--level"},
        {"--level", "0"},
        {"--level", "251"},
        {"--level", "ten"},
        {"--level", "2.5"},
        {"--level", "1\n2"},
        {"--window", "800"},
        {"--window", "0x480"},
        {"--window", "800x-1"},
        {"--window", "99999x480"},
        {"--assets", "/no/such/folder/for/blastmaze"},
        {"--frames", "10"},
        {"--screenshot", "a.png", "--frames", "0"},
        {"--screenshot", "a.png", "--fullscreen"},
    };
    for (const auto& args : mistakes) {
        LaunchOptions options;
        std::string message;
        // Several rows begin with the same option, so this label narrows a failure to the option,
        // not to the row.
        EXPECT_EQ(parse(args, options, message), Outcome::Error) << args[0];
        EXPECT_FALSE(message.empty()) << args[0];
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
}

}  // namespace
