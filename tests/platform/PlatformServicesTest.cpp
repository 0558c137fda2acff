/*
 * Checks what the platform requests do outside the screen: the leaderboard file, the launching of
 * web links and the saving of the store when the app ends. The fixture tests send requests as the
 * game does and look at the log, the panels and the launched commands, while the plain tests use
 * Leaderboard and SpawnLauncher directly in a temporary folder. File contents are compared byte
 * for byte, usually through a second reader, so that what is checked is the file and not the
 * object that wrote it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "PlatformFixture.h"
#include "engine/store/KeyValueStore.h"
#include "platform/desktop/Leaderboard.h"
#include "platform/desktop/SpawnLauncher.h"
#include "tests/engine/store/SavedFile.h"

namespace {

using desktop::Leaderboard;
using desktop::LeaderboardEntry;
using engine::Log;
using engine::Value;
using PlatformServices = platformtest::PlatformFixture;

// Reads in binary so that carriage returns and zero bytes come back as they were written. A file
// that cannot be opened gives an empty string, not an error.
std::string contentsOf(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::vector<int> levelsOn(const Leaderboard& board) {
    std::vector<int> levels;
    for (const LeaderboardEntry& entry : board.getEntries()) levels.push_back(entry.level);
    return levels;
}

TEST_F(PlatformServices, LeaderboardSubmissionsAreKeptInTheFileAndShown) {
    for (const char* level : {"12", "40", "12", "0"}) {
        request("submitHighScoreLeaderboard", {{"key_levelGame", Value(level)}});
        tapText("OK");
    }
    // A separate board reads the file again, which proves that each submission was saved and not
    // just held in memory. The submissions 12, 40, 12, 0 also show that 0 is a valid level and
    // that a repeat adds no line.
    Leaderboard board(part->getLeaderboardFile());
    board.load();
    EXPECT_EQ(levelsOn(board), (std::vector<int>{40, 12, 0})) << "best first, each level once";

    request("submitHighScoreLeaderboard", {{"key_levelGame", Value("7")}});
    EXPECT_NE(textOnScreen("Leaderboard"), nullptr);
    const engine::DrawCommand* list = nullptr;
    for (const engine::DrawCommand& command : lastFrame()) {
        // The whole list is drawn as one text, so the command that starts with the first place
        // also holds the others. With 7 added the order is 40, 12, 7, 0, which puts level 7 third.
        if (command.text.find("1.  Level 40") == 0) list = &command;
    }
    ASSERT_NE(list, nullptr);
    EXPECT_NE(list->text.find("3.  Level 7"), std::string::npos);
    EXPECT_EQ(gameTouches, 0);
}

TEST_F(PlatformServices, ALevelThatIsNotDecimalTextIsNotSubmitted) {
    // The value must be text made of digits alone that fits the level's range: a sign, a space, an
    // exponent or a trailing letter spoils it, 9999999999 is larger than a 32-bit int can hold,
    // and the number 12 is refused because it is not text.
    const std::vector<Value> bad = {Value(""), Value("-3"), Value("12a"), Value(" 12"), Value("1e3"),
                                    Value("9999999999"), Value(12), Value()};
    for (const Value& level : bad) {
        // Cleared in each round, or the warning for an earlier value would satisfy the check for
        // this one.
        logged.clear();
        request("submitHighScoreLeaderboard", {{"key_levelGame", level}});
        EXPECT_TRUE(wasLogged(Log::Level::Warning, "submission ignored"));
        EXPECT_NE(textOnScreen("No levels on the board yet."), nullptr) << "the board still shows";
        tapText("OK");
    }
    request("submitHighScoreLeaderboard");
    // A refused submission shows the board but does not write it, so after all these requests
    // there is still no file.
    EXPECT_FALSE(std::filesystem::exists(part->getLeaderboardFile()));
}

TEST(LeaderboardFile, KeepsTheBestTenAndSitsBesideTheStore) {
    EXPECT_EQ(Leaderboard::fileBeside("/home/p/.local/share/blastmaze/save.db"),
              "/home/p/.local/share/blastmaze/leaderboard.txt");
    EXPECT_EQ(Leaderboard::fileBeside(""), "") << "a store without a file has nowhere beside it";
    TempFolder folder;
    Leaderboard board(folder.file("deep/er/leaderboard.txt"));
    board.load();
    // The month is level % 9 + 1, which stays a single digit: level 12 gives 12 % 9 + 1 = 4 and so
    // the date 2024-04-15 expected below. Twelve levels are two more than the board keeps, so 1
    // and 2 drop out.
    for (int level = 1; level <= 12; ++level) board.submit(level, "2024-0" + std::to_string(level % 9 + 1) + "-15");
    EXPECT_FALSE(board.submit(2, "2024-12-31")) << "below the best ten";
    // A level already on the board counts as accepted, but its later date is not taken over.
    EXPECT_TRUE(board.submit(12, "2030-01-01"));
    // Nothing in the test creates the folders deep/er, so saving has to make them.
    ASSERT_TRUE(board.save());
    Leaderboard reread(board.getFile());
    reread.load();
    EXPECT_EQ(levelsOn(reread), (std::vector<int>{12, 11, 10, 9, 8, 7, 6, 5, 4, 3}));
    EXPECT_EQ(reread.getEntries().front(), (LeaderboardEntry{12, "2024-04-15"})) << "a level keeps its first date";
}

TEST(LeaderboardFile, ADamagedFileGivesAnEmptyBoardAndIsKeptAside) {
    const std::string header = "blastmaze leaderboard 1\n";
    struct Case {
        const char* what;
        std::string contents;
    };
    // One bad line condemns the whole file: several cases hold a valid header, and the blank-line
    // case a valid entry as well, yet the board must come out empty. The string with zero bytes is
    // given its length, 9 + 3 + 2 = 14, because it would otherwise end at the first zero.
    const std::vector<Case> cases = {
        {"empty", ""},
        {"another file", "PK\x03\x04 some archive"},
        {"no header", "12 2024-01-01\n"},
        {"a bad level", header + "12x 2024-01-01\n"},
        {"a negative level", header + "-1 2024-01-01\n"},
        {"a level too large", header + "99999999999 2024-01-01\n"},
        {"a bad date", header + "12 yesterday\n"},
        {"a blank line", header + "12 2024-01-01\n\n"},
        {"a carriage return", header + "12 2024-01-01\r\n"},
        {"bytes of nothing", std::string("blastmaze\0\0\0\xff\xfe", 14)},
        {"far too large", header + std::string(100000, '1') + " 2024-01-01\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        folder.write("leaderboard.txt", c.contents);
        std::vector<std::string> lines;
        const Log::Sink saved = Log::setSink([&](Log::Level, const std::string& line) { lines.push_back(line); });
        Leaderboard board(folder.file("leaderboard.txt"));
        board.load();
        // Put back before the assertions, since a failing ASSERT leaves the function and the sink
        // would go on pointing at the local lines.
        Log::setSink(saved);
        EXPECT_TRUE(board.getEntries().empty());
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines.front().find("damaged"), std::string::npos) << lines.front();
        EXPECT_EQ(contentsOf(folder.file("leaderboard.txt.damaged")), c.contents) << "nothing is lost";
        board.submit(5, "2024-01-01");
        // The damaged file has been moved out of the way by now, so saving starts a new file under
        // the old name with just the one entry.
        ASSERT_TRUE(board.save());
        EXPECT_EQ(contentsOf(folder.file("leaderboard.txt")), header + "5 2024-01-01\n");
    }
}

// The save goes through a file named leaderboard.txt.tmp, where the test has put a link to another
// file. Opening that name for writing as it stands would overwrite the link's target, and renaming
// the link into place would leave the board itself a link; the last three checks rule out both.
TEST(LeaderboardFile, SavingNeverWritesThroughALinkAtTheTemporaryName) {
    TempFolder folder;
    folder.write("elsewhere.txt", "not the board's");
    std::filesystem::create_symlink(folder.file("elsewhere.txt"), folder.file("leaderboard.txt.tmp"));
    Leaderboard board(folder.file("leaderboard.txt"));
    board.submit(3, "2024-01-01");
    ASSERT_TRUE(board.save());
    EXPECT_EQ(contentsOf(folder.file("elsewhere.txt")), "not the board's");
    EXPECT_EQ(contentsOf(folder.file("leaderboard.txt")), "blastmaze leaderboard 1\n3 2024-01-01\n");
    EXPECT_FALSE(std::filesystem::is_symlink(folder.file("leaderboard.txt")));
}

TEST(LeaderboardFile, ASecondDamagedFileDoesNotReplaceTheFirstSetAside) {
    TempFolder folder;
    const std::vector<std::string> damaged = {"first damage", "second damage", "third damage"};
    for (const std::string& contents : damaged) {
        folder.write("leaderboard.txt", contents);
        Leaderboard board(folder.file("leaderboard.txt"));
        board.load();
    }
    // The first file set aside has no number and the later ones count from 2, so no round
    // overwrites what an earlier one kept.
    EXPECT_EQ(contentsOf(folder.file("leaderboard.txt.damaged")), damaged[0]);
    EXPECT_EQ(contentsOf(folder.file("leaderboard.txt.damaged-2")), damaged[1]);
    EXPECT_EQ(contentsOf(folder.file("leaderboard.txt.damaged-3")), damaged[2]);
}

TEST_F(PlatformServices, MoreGamesOpensOnlyPlainWebLinksAsOneArgument) {
    // Refusal goes by a narrow set of characters and not by what a URL may hold: the link with a
    // raw & is a valid address but is still refused. The link with a zero byte needs its length,
    // 20 + 1 + 1 = 22, to keep the part after the zero.
    const std::vector<std::string> refused = {
        "",
        "ftp://example.com/games",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "example.com",
        "https://",
        "https:///games",
        "http://:80/games",
        "http://@/games",
        "https://./games",
        "https://-x/games",
        "https://%2e%2e/games",
        "https://example.com/a b",
        "https://example.com/;reboot",
        "https://example.com/$(id)",
        "https://example.com/`id`",
        "https://example.com/a|mail",
        "https://example.com/?a=1&b=2",
        "https://example.com/>out",
        "https://example.com/'quoted'",
        "https://example.com/\\x",
        "https://example.com/*",
        "https://example.com/\nreboot",
        "https://example.com/\x1b]2;title\x07",
        std::string("https://example.com/\0x", 22),
        "https://\xc3\xa9xample.com/",
        "https://example.com/" + std::string(2048, 'a'),
    };
    for (const std::string& link : refused) {
        SCOPED_TRACE(link);
        logged.clear();
        request("moreGame", {{"IdMoreGame", Value(link)}});
        EXPECT_TRUE(wasLogged(Log::Level::Info, "more-games link ignored"));
    }
    request("moreGame", {{"IdMoreGame", Value(42)}});
    request("moreGame");
    EXPECT_TRUE(launched.empty());

    // A query, a fragment, a port, an upper-case scheme and an encoded %26 all pass. The
    // comparison below expects each link exactly as sent, with no change of case or encoding.
    const std::vector<std::string> opened = {
        "https://play.example.com/store/apps/details?id=com.blastmaze.more#top",
        "HTTP://EXAMPLE.COM:8080/more-games/%26list",
        "http://example.com",
    };
    for (const std::string& link : opened) request("moreGame", {{"IdMoreGame", Value(link)}});
    ASSERT_EQ(launched.size(), opened.size());
    for (std::size_t i = 0; i < opened.size(); ++i) {
        EXPECT_EQ(launched[i], (std::vector<std::string>{"opener", opened[i]}));
    }
}

TEST(SpawnLauncher, EveryArgumentArrivesWholeWithNoShellBetween) {
    TempFolder folder;
    const std::string record = folder.file("arguments.txt");
    const std::string marker = folder.file("injected");
    const std::string recorder = std::string(BLASTMAZE_TEST_DATA_DIR) + "/platform/record-arguments.sh";
    // Each of these would create the marker file, or split into several words, if a shell read it
    // as a command line. The recorder writes the number of arguments and then each one in
    // brackets, so a split, a join or a lost argument changes its output.
    const std::vector<std::string> arguments = {"https://example.com/?id=1", "two words; touch " + marker,
                                                "$(touch " + marker + ")", "`touch " + marker + "`", ""};
    std::vector<std::string> argv = {"sh", recorder, record};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    desktop::SpawnLauncher launcher;
    ASSERT_TRUE(launcher.launch(argv));
    // The recorder is a separate process that writes its file in its own time, so it has to finish
    // before the file is read.
    EXPECT_EQ(launcher.waitForAll(), 1);
    std::string expected = std::to_string(arguments.size()) + "\n";
    for (const std::string& argument : arguments) expected += "[" + argument + "]\n";
    EXPECT_EQ(contentsOf(record), expected);
    EXPECT_FALSE(std::filesystem::exists(marker));

    std::vector<std::string> lines;
    const Log::Sink saved = Log::setSink([&](Log::Level, const std::string& line) { lines.push_back(line); });
    // A program that does not exist and an empty command both have to be reported by the return
    // value, and together they log two lines.
    EXPECT_FALSE(launcher.launch({folder.file("no-such-opener")}));
    EXPECT_FALSE(launcher.launch({}));
    Log::setSink(saved);
    EXPECT_EQ(lines.size(), 2u);
}

TEST_F(PlatformServices, ExitEndsTheAppWithTheStoreFlushed) {
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    ASSERT_TRUE(store.open(folder.file("save.db")));
    store.setIntegerForKey("game_high_level", 17);
    ASSERT_EQ(committedValue(folder.file("save.db"), "game_high_level"), std::nullopt) << "the write waits for a flush";

    // The exit popup asks from inside a frame, at the end of its animation.
    director().getRunningScene()->scheduleOnce([this](float) { bridge.send("exitGameNow", {}); }, 0.1f, "exit");
    // The request comes after 0.1 s, about six frames, so ten steps are more than enough. The
    // frame count staying at 7 shows that the steps left over ran no frames once the app had
    // ended.
    step(10);
    EXPECT_TRUE(director().hasEnded());
    EXPECT_EQ(director().getFrameCount(), 7u) << "the app ends at the end of the frame that asked";
    ASSERT_TRUE(store.waitUntilCommitted());
    EXPECT_EQ(committedValue(folder.file("save.db"), "game_high_level"), 17);
    // The store is one shared instance, so it must not stay open on a file in this test's folder
    // when the next test starts.
    store.close();
}

}  // namespace
