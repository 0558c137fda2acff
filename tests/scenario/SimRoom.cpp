/*
 * Builds a throwaway content folder for each test, runs the simulator on it and returns the parsed
 * trace. The folder links to the real content, except that GameProperty points at the fixture's
 * level files.
 */
#include "tests/scenario/SimRoom.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/scenario/SimProcess.h"

namespace scenariotest {

namespace fs = std::filesystem;

void SimRoom::SetUp() {
    std::string pattern = (fs::temp_directory_path() / "blastmaze-room-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root = pattern;
    for (const fs::directory_entry& entry : fs::directory_iterator(BLASTMAZE_CONTENT_DIR)) {
        // The fixture's link below takes this name, and a second link under the same name would
        // fail.
        if (entry.path().filename() == "GameProperty") continue;
        fs::create_symlink(entry.path(), fs::path(root) / entry.path().filename());
    }
    fs::create_directory_symlink(fs::path(BLASTMAZE_TEST_DATA_DIR) / fixtureDir / "GameProperty",
                                 fs::path(root) / "GameProperty");
}

void SimRoom::TearDown() {
    std::error_code ignored;
    // Removes the links, not the content they point to.
    fs::remove_all(root, ignored);
}

std::vector<nlohmann::json> SimRoom::play(const std::string& script, int frames, int traceEvery,
                                          std::vector<std::string> more) {
    const std::string file = root + "/script.txt";
    // The temporary stream closes at the end of this statement, so the script is on disk before
    // the simulator starts.
    std::ofstream(file) << script;
    std::vector<std::string> arguments = {"--assets", root, "--frames", std::to_string(frames), "--script", file,
                                          "--trace", "-", "--trace-every", std::to_string(traceEvery)};
    arguments.insert(arguments.end(), more.begin(), more.end());
    const SimResult run = runSim(arguments);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return run.lines();
}

}  // namespace scenariotest
