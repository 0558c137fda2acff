/*
 * Runs the simulator with scripts, stored values and options, and checks its trace, profile,
 * screenshot, error text and exit code. The SimScript tests look at what reaches the level and on
 * which frame; the SimCommandLine tests look at the files it is given or writes and at how it
 * refuses bad input. Scripts and stores are written in full before runSim is called, and its
 * result is read after the run is over. Helpers such as stateAt and playerAt then pick single
 * frames out of the trace.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/store/KeyValueStore.h"
#include "tests/engine/store/SavedFile.h"
#include "tests/engine/store/TempFolder.h"
#include "tests/scenario/SimProcess.h"

namespace scenariotest {
namespace {

using nlohmann::json;

const std::string kScripts = std::string(BLASTMAZE_TEST_DATA_DIR) + "/game/scripts";

// Looks for the exact frame, not the nearest one. The text returned for a missing frame matches no
// state, so the comparison fails and says why.
std::string stateAt(const std::vector<json>& lines, int frame) {
    for (const json& line : snapshots(lines)) {
        if (line["frame"] == frame) return line["state"];
    }
    return "no snapshot";
}

TEST(SimScript, TheBackKeyAndPauseFollowTheLevelsRules) {
    const SimResult run = runSim({"--level", "3", "--seed", "1", "--frames", "130", "--script",
                                  kScripts + "/pause-and-back.txt", "--trace", "-"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<json> lines = run.lines();
    EXPECT_EQ(stateAt(lines, 9), "playing");
    EXPECT_EQ(stateAt(lines, 10), "paused");
    EXPECT_EQ(stateAt(lines, 79), "paused") << "the second back key came while the popup popped in";
    EXPECT_EQ(stateAt(lines, 90), "paused") << "popping out takes 0.2 s";
    EXPECT_EQ(stateAt(lines, 91), "playing");
    EXPECT_EQ(stateAt(lines, 120), "paused");

    const std::vector<json> popups = eventsNamed(lines, "popup");
    // Open, close, one open for two pause requests, and the close when the
    // run ends and the level goes.
    ASSERT_EQ(popups.size(), 4u);
    EXPECT_EQ(popups[0], (json{{"frame", 10}, {"event", "popup"}, {"type", "pause"}, {"open", true}}));
    // The close is traced when the popup has finished popping out, on the same frame on which the
    // state goes back to "playing", and not when the key is pressed.
    EXPECT_EQ(popups[1]["frame"], 91);
    EXPECT_EQ(popups[1]["open"], false);
    EXPECT_EQ(popups[2]["frame"], 120);
    EXPECT_EQ(popups[3]["frame"], 130);
    const std::vector<json> sounds = eventsNamed(lines, "sound");
    // The third sound is counted but not compared; the first two belong to the pause and the
    // return to play.
    ASSERT_EQ(sounds.size(), 3u);
    EXPECT_EQ(sounds[0]["call"], "pauseAllEffects");
    EXPECT_EQ(sounds[1]["call"], "resumeAllEffects");
}

TEST(SimScript, StoredValuesSetTheLevelAndEveryChangeIsTraced) {
    const TempFolder folder;
    const std::string script = folder.file("set-script.txt");
    // The line for frame 5 stands before the one for frame 3, and the writes below are still
    // expected in the order 3, 5: commands run by frame, not by their place in the script. The
    // trailing comment and the blank line must be skipped.
    std::ofstream(script) << "5 set gold_quantity 9  # a comment after a command\n\n3 set control_method 1\n";
    const SimResult run = runSim({"--level", "1", "--seed", "2", "--set", "armor_enable=1", "--set",
                                  "bomb_quantity=4", "--frames", "6", "--trace-every", "3", "--script", script,
                                  "--trace", "-"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<json> lines = run.lines();

    const std::vector<json> shots = snapshots(lines);
    ASSERT_EQ(shots.size(), 3u) << "frames 0, 3 and 6";
    // The --set values are already there at frame 0, so they are stored before the level is built
    // and reads them.
    EXPECT_EQ(shots[0]["hud"]["armor"], true);
    EXPECT_EQ(shots[0]["hud"]["bombs"], 4);
    EXPECT_EQ(shots[2]["frame"], 6);

    std::vector<std::string> writes;
    for (const json& write : eventsNamed(lines, "store_write")) {
        writes.push_back(std::to_string(write["frame"].get<int>()) + " " + write["key"].get<std::string>() + "=" +
                         std::to_string(write["value"].get<int>()));
    }
    // Leaving the level spends the purchases and saves the level's own gold
    // count, read when it was built, over what was set meanwhile.
    const std::vector<std::string> expected = {"0 bomb_quantity=4", "0 armor_enable=1", "3 control_method=1",
                                               "5 gold_quantity=9", "6 gold_quantity=0", "6 bomb_quantity=0",
                                               "6 armor_enable=0"};
    // The lists must match in full, so a missing, extra or misplaced write fails. At frame 0
    // bomb_quantity comes before armor_enable although the command line has them the other way
    // round. The gold of 9 set at frame 5 is replaced by 0 at frame 6.
    EXPECT_EQ(writes, expected);
}

TEST(SimScript, TheBuildIsTracedBeforeTheFirstFrame) {
    const SimResult run = runSim({"--level", "1", "--seed", "2", "--trace", "-"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<json> lines = run.lines();
    ASSERT_FALSE(lines.empty());
    const std::vector<json> music = eventsNamed(lines, "music");
    ASSERT_EQ(music.size(), 1u);
    // A string and a bool in braces make a JSON array of two values, whereas the list of pairs
    // used for the hud below makes an object.
    EXPECT_EQ(music[0]["args"], (json{"Audio/bg_music_main.mp3", true}));
    const std::vector<json> requests = eventsNamed(lines, "bridge_request");
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0]["name"], "loadAdFullScreen");
    EXPECT_EQ(requests[1]["name"], "hideAdBanner");
    const json snapshot = snapshots(lines).at(0);
    EXPECT_EQ(snapshot["frame"], 0);
    EXPECT_EQ(snapshot["state"], "playing");
    // Compares the whole hud object, so a field added to it or taken away fails here too. The time
    // of 240 seconds and the clock of "4:00" are the same value in two forms.
    EXPECT_EQ(snapshot["hud"], (json{{"lives", 2}, {"bombs", 1}, {"power", 1}, {"speed", 1}, {"time", 240},
                                     {"clock", "4:00"}, {"gold", 0}, {"key", false}, {"armor", false}, {"kick", false},
                                     {"control", false}}));
    EXPECT_EQ(snapshot["player"]["dir"], "none");
    EXPECT_FALSE(snapshot["enemies"].empty());
}

// Level 1 with a fixed seed, run for `frames` with the script and traced.
SimResult runLevelOne(const char* scriptName, const std::string& script, int frames) {
    // The folder lives until the function returns, and runSim has finished by then, so the script
    // is there for the whole run.
    const TempFolder folder;
    const std::string file = folder.file(scriptName);
    std::ofstream(file) << script;
    return runSim({"--level", "1", "--seed", "1", "--frames", std::to_string(frames), "--script", file, "--trace",
                   "-"});
}

// Gives JSON null for a frame without a snapshot. Indexing that temporary gives null again, so a
// check such as ["dir"] fails as a comparison and does not crash.
json playerAt(const std::vector<json>& lines, int frame) {
    for (const json& line : snapshots(lines)) {
        if (line["frame"] == frame) return line["player"];
    }
    return nullptr;
}

TEST(SimScript, FingersAndKeysOfTheFirstFrameReachTheLevel) {
    // The level's scene enters in the step of frame 1, after that frame's
    // input: the runner lets such input in once the scene is there.
    const SimResult steered = runLevelOne(
        "blastmaze-first-touch.txt", "1 touch down 0 155 110\n11 touch move 0 105 160\n21 touch up 0 105 160\n", 30);
    ASSERT_EQ(steered.exitCode, 0) << steered.err;
    const std::vector<json> walked = steered.lines();
    // The finger goes down at (155, 110) and moves at frame 11 to (105, 160), 50 to the left and
    // 50 up, which turns the player from right to up. Lifting it at frame 21 stops the player, as
    // frame 30 shows.
    EXPECT_EQ(playerAt(walked, 5)["dir"], "right");
    EXPECT_EQ(playerAt(walked, 20)["dir"], "up") << "the finger that went down in frame 1 was lost";
    EXPECT_EQ(playerAt(walked, 30)["running"], false);

    const SimResult paused = runLevelOne("blastmaze-first-back.txt", "1 back\n", 6);
    ASSERT_EQ(paused.exitCode, 0) << paused.err;
    EXPECT_EQ(stateAt(paused.lines(), 6), "paused") << "the back key was lost";
}

TEST(SimScript, NumbersTooSmallForAFloatAreAppliedAsRead) {
    // Below the smallest normal float: the line is good, so running it must
    // not fail where the checked number is read again.
    const SimResult run = runLevelOne("blastmaze-tiny-numbers.txt",
                                      "2 dir 1e-40 force\n3 touch down 0 1e-40 -1e-42\n4 touch up 0 1e-40 5\n", 5);
    // The smallest normal float is about 1.18e-38, so 1e-40 and -1e-42 fit only as subnormal
    // numbers, which functions such as strtof may report as out of range. A run that took that for
    // an error would not exit with 0.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(playerAt(run.lines(), 5)["dir"], "right") << "an angle of almost 0 is right";
}

TEST(SimScript, LinesAfterTheLastFrameAreNamedInAWarning) {
    const SimResult run = runLevelOne("blastmaze-late-lines.txt", "2 bomb\n9 detonate\n# late\n12 pause\n", 5);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("2 line(s) from line 2 (frame 9) come after the last frame (5)"), std::string::npos)
        << run.err;
    // One warning covers all late lines, and the line that is in time still lays its bomb.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(eventsNamed(run.lines(), "bomb_laid").size(), 1u);
}

TEST(SimCommandLine, AStoreFileThatIsNoStoreIsKeptAsideUnchangedWithAWarning) {
    const struct {
        const char* what;
        std::function<void(const std::string&)> make;
        const char* says;
    } cases[] = {
        {"notes", [](const std::string& file) { std::ofstream(file) << "notes, not a saved game\n"; }, "was damaged"},
        {"another program's database",
         [](const std::string& file) { runSqlOn(file, "CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT)"); },
         "is not a saved game of this game"},
        {"a store table with other columns",
         [](const std::string& file) { runSqlOn(file, "CREATE TABLE store (name TEXT, amount REAL)"); },
         "is not a saved game of this game"},
    };
    for (const auto& [what, make, says] : cases) {
        const TempFolder folder;
        const std::string file = folder.file("save.db");
        make(file);
        // The bytes have to be read before the run, because the run moves the file away.
        std::ifstream original(file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(original), std::istreambuf_iterator<char>()};
        const SimResult run = runSim({"--store", file, "--frames", "1"});
        EXPECT_EQ(run.exitCode, 0) << what << ": " << run.err;
        EXPECT_NE(run.err.find("warning: the saved game " + file + " " + says + "; it was moved to"),
                  std::string::npos)
            << what << ": " << run.err;
        // Stays empty if no file was moved aside, and then differs from bytes, as none of the
        // three cases makes an empty file.
        std::string kept;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            const std::string name = entry.path().filename().string();
            // SQLite can leave side files ending in "-wal" and "-shm" beside a database. The last
            // letters, l and m, tell them from the database itself, which is the one file to
            // compare.
            if (name.rfind("save.db.damaged-", 0) != 0 || name.back() == 'l' || name.back() == 'm') continue;
            std::ifstream in(entry.path(), std::ios::binary);
            kept.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        // Comparing inside EXPECT_TRUE keeps the binary contents out of the failure message.
        EXPECT_TRUE(kept == bytes) << what << ": the file moved aside is not the file given";
    }
}

TEST(SimCommandLine, AStoreAnotherCopyUsesIsNamedAsInUse) {
    const TempFolder folder;
    const std::string file = folder.file("save.db");
    // This store must stay open until the run is over, since it is what makes the file busy.
    // Unlike a damaged store, a busy one ends the run with exit code 2.
    engine::KeyValueStore firstCopy;
    ASSERT_TRUE(firstCopy.open(file));
    const SimResult run = runSim({"--store", file, "--frames", "1"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("warning: the saved game " + file + " is in use by another copy of the game"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("cannot open the store"), std::string::npos) << run.err;
}

TEST(SimCommandLine, TheScreenshotIsAPictureOfTheLastFrame) {
    const TempFolder folder;
    const std::string file = folder.file("shot.png");
    const SimResult run = runSim({"--level", "1", "--frames", "2", "--screenshot", file});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::ifstream picture(file, std::ios::binary);
    // Filled with eight zero bytes, so a missing or short picture cannot match the PNG signature,
    // which is eight bytes long.
    std::string signature(8, '\0');
    picture.read(signature.data(), 8);
    EXPECT_EQ(signature, "\x89PNG\r\n\x1a\n");
}

// Level 2 starts where level 1 stopped: the second level is built in the
// same process, after the first is gone, and runs the same frames.
TEST(SimCommandLine, TheProfileHasALinePerFrameOfEachLevel) {
    // This file goes straight into the shared temporary folder, so the process number keeps two
    // runs of the suite apart.
    const std::string file = (std::filesystem::temp_directory_path() / ("blastmaze-sim-profile-" + std::to_string(getpid()) + ".tsv")).string();
    const SimResult run = runSim({"--levels", "1-2", "--frames", "3", "--seed", "1", "--profile", file, "--trace", "-"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::ifstream profile(file);
    std::string header;
    std::getline(profile, header);
    EXPECT_EQ(header, "level\tframe\tlogic_us\tdraw_us\tbuilt\tdrawn\tmade");
    std::vector<std::pair<int, int>> frames;
    int level = 0;
    int frame = 0;
    double logic = 0;
    double draw = 0;
    std::size_t built = 0;
    std::size_t drawn = 0;
    unsigned long long made = 0;
    // Reading stops at the end of the file or at the first field that is not a number. A broken
    // row therefore ends the list early, and the comparison after the loop fails.
    while (profile >> level >> frame >> logic >> draw >> built >> drawn >> made) {
        frames.emplace_back(level, frame);
        EXPECT_GT(drawn, 0u);
        EXPECT_LT(drawn, built) << "a level is wider than the screen";
    }
    // Frame numbers start again at 1 for each level, and the build at frame 0 has no row: two
    // levels of three frames give the 6 frames named in the summaries below.
    EXPECT_EQ(frames, (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}}));
    EXPECT_NE(run.err.find("logic step over 6 frames: median"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("objects made over 6 frames: "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("after level 2:"), std::string::npos) << run.err;
    const std::vector<json> traced = snapshots(run.lines());
    EXPECT_EQ(std::count_if(traced.begin(), traced.end(), [](const json& line) { return line["frame"] == 0; }), 2)
        << "each level traces its build";
    std::filesystem::remove(file);
}

// One row of the table of bad runs: the exit code must match exactly, and says has to appear
// somewhere in the error text. In the table, code 1 goes with a sprite sheet that does not load
// and a screenshot that cannot be written, and code 2 with the rest.
struct BadRun {
    std::vector<std::string> arguments;
    int exitCode;
    const char* says;
};

TEST(SimCommandLine, BadArgumentsAndFilesGiveOneLineAndAnExitCode) {
    const TempFolder folder;
    const std::string badScript = folder.file("bad-script.txt");
    std::ofstream(badScript) << "1 pause\n2 jump 90\n";
    const std::string deepScript = folder.file("deep-bridge.txt");
    // The 20000 brackets are all closed again, so the JSON is well formed and its depth, far over
    // the limit of 64, is what gets it refused.
    std::ofstream(deepScript) << "1 bridge onPurchase {\"a\":" << std::string(20000, '[') << std::string(20000, ']')
                              << "}\n";
    const BadRun runs[] = {
        {{"--level", "251"}, 2, "--level"},
        {{"--frames", "-3"}, 2, "--frames"},
        {{"--seed", "12x"}, 2, "--seed"},
        {{"--set", "gold_quantity"}, 2, "KEY=INT"},
        {{"--set", "gold=3"}, 2, "'gold' is not a key"},
        {{"--bogus"}, 2, "--bogus"},
        {{"--script", badScript}, 2, "line 2: unknown command 'jump'"},
        {{"--script", "/no/such/script"}, 2, "/no/such/script"},
        {{"--script", deepScript}, 2, "line 1: bridge JSON nests deeper than 64 levels"},
        {{"--trace", "/no/such/folder/trace"}, 2, "cannot write"},
        {{"--store", "/proc/blastmaze.db"}, 2, "cannot open the store"},
        {{"--assets", std::filesystem::temp_directory_path().string()}, 1, "cannot load the sprite sheet"},
        {{"--frames", "1", "--screenshot", "/no/such/folder/shot.png"}, 1, "--screenshot"},
        {{"--screenshot", "shot.png"}, 2, "--screenshot needs --frames 1 or more"},
        {{"--levels", "3-1"}, 2, "--levels wants FIRST-LAST"},
        {{"--levels", "200-251"}, 2, "--levels wants FIRST-LAST"},
        {{"--levels", "1-2", "--level", "1"}, 2, "excludes"},
        {{"--levels", "1-2", "--start", "menu"}, 2, "--levels builds levels itself"},
        {{"--profile", "-", "--trace", "-"}, 2, "--profile - shares standard output"},
        {{"--profile", "/no/such/folder/profile"}, 2, "cannot write"},
        {{"--renderer", "gpu"}, 2, "--renderer"},
    };
    for (const BadRun& bad : runs) {
        const SimResult run = runSim(bad.arguments);
        // The first argument labels the failure, so each row needs at least one.
        EXPECT_EQ(run.exitCode, bad.exitCode) << bad.arguments[0] << ": " << run.err;
        EXPECT_NE(run.err.find(bad.says), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        // Nothing may reach standard output, even when the trace was sent there: the refusal has
        // to come before the first trace line is written.
        EXPECT_TRUE(run.out.empty()) << run.out;
    }
}

}  // namespace
}  // namespace scenariotest
