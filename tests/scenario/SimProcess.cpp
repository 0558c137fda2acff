/*
 * Runs the simulator as a child process through the shell and hands back its exit code and both
 * output streams. The streams go to files in a fresh temporary folder, which are read back whole
 * before the folder is removed. Callers can then parse the output as JSON and split it into
 * snapshots and events.
 */
#include "tests/scenario/SimProcess.h"

#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace scenariotest {

namespace fs = std::filesystem;

namespace {

std::string quoted(const std::string& word) {
    // A single quote cannot be escaped inside single quotes, so each one closes the word, adds \'
    // and reopens it: it's becomes 'it'\''s'.
    std::string text = "'";
    for (char c : word) text += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return text + "'";
}

std::string contentsOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::vector<nlohmann::json> SimResult::lines() const {
    std::vector<nlohmann::json> parsed;
    std::istringstream text(out);
    // Parsing throws on a line that is not JSON, a blank one included.
    for (std::string line; std::getline(text, line);) parsed.push_back(nlohmann::json::parse(line));
    return parsed;
}

SimResult runSim(const std::vector<std::string>& arguments) {
    std::string folder = (fs::temp_directory_path() / "blastmaze-scenario-XXXXXX").string();
    SimResult result;
    if (!mkdtemp(folder.data())) return result;
    std::string command = quoted(BLASTMAZE_SIM);
    for (const std::string& argument : arguments) command += " " + quoted(argument);
    command += " >" + quoted(folder + "/out") + " 2>" + quoted(folder + "/err") + " </dev/null";
    const int status = std::system(command.c_str());
    // A run that did not exit normally counts as -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = contentsOf(fs::path(folder) / "out");
    result.err = contentsOf(fs::path(folder) / "err");
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return result;
}

std::vector<nlohmann::json> snapshots(const std::vector<nlohmann::json>& lines) {
    std::vector<nlohmann::json> found;
    for (const nlohmann::json& line : lines) {
        if (!line.contains("event")) found.push_back(line);
    }
    return found;
}

std::vector<nlohmann::json> eventsNamed(const std::vector<nlohmann::json>& lines, const std::string& event) {
    std::vector<nlohmann::json> found;
    for (const nlohmann::json& line : lines) {
        if (line.value("event", "") == event) found.push_back(line);
    }
    return found;
}

}  // namespace scenariotest
