/*
 * Turns the text of a sim script into checked commands. The text is cut into lines, each line into
 * a frame, a name and arguments, and the arguments are tested against the pattern of that name
 * before the command is kept. The numbers read during the tests are dropped and the arguments stay
 * as text, so whoever applies a command reads them again.
 */
#include "tools/blastmaze-sim/SimScript.h"

#include <cmath>
#include <iostream>
#include <sstream>

#include "engine/assets/FileUtils.h"
#include "src/services/SavedKeys.h"
#include "tools/blastmaze-sim/BridgeCommand.h"
#include "tools/blastmaze-sim/SimOptions.h"

namespace {

// A script from standard input is held to the same size as a file.
constexpr std::size_t kMostScriptBytes = engine::FileUtils::kMaxFileSize;

// The bomb button and the explode button.
bool isBombButton(const std::string& word) { return word == "bomb" || word == "detonate"; }

bool isTouchPhase(const std::string& word) { return word == "down" || word == "move" || word == "up"; }

}  // namespace

bool SimScript::readNumber(const std::string& text, float& value) {
    std::istringstream in(text);
    in >> value;
    // The stream is tested before the peek, because reading "90" runs to the end of the text and a
    // peek there marks the stream as failed. "90x" and "90 " leave a character behind and are
    // refused.
    return in && in.peek() == std::char_traits<char>::eof() && std::isfinite(value);
}

bool SimScript::readSource(const std::string& source, std::string& text, std::string& error) {
    if (source != "-") return engine::FileUtils::readFile(source, text, error);
    char chunk[65536];
    text.clear();
    // The last read usually comes up short and fails, yet gcount still holds its bytes; the loop
    // ends at a read that brings none.
    while (std::cin.read(chunk, sizeof chunk) || std::cin.gcount() > 0) {
        text.append(chunk, static_cast<std::size_t>(std::cin.gcount()));
        // Tested after each chunk, so endless input is given up at most one chunk past the limit.
        if (text.size() <= kMostScriptBytes) continue;
        error = "the script on standard input is too large";
        return false;
    }
    return true;
}

bool SimScript::parse(const std::string& text, std::vector<ScriptCommand>& out, std::string& error) {
    std::istringstream lines(text);
    std::string line;
    // Collected aside, so `out` keeps its old contents when a line is refused.
    std::vector<ScriptCommand> commands;
    for (int number = 1; std::getline(lines, line); ++number) {
        ScriptCommand command;
        command.line = number;
        // The cut is at the first '#' wherever it stands, so no argument can hold one. Without a
        // '#', find gives npos and the whole line is kept.
        if (!parseLine(line.substr(0, line.find('#')), command, error)) {
            error = "line " + std::to_string(number) + ": " + error;
            return false;
        }
        // Blank and comment lines come back without a name; they are dropped but still counted in
        // the line numbers.
        if (!command.name.empty()) commands.push_back(std::move(command));
    }
    out = std::move(commands);
    return true;
}

bool SimScript::parseLine(const std::string& line, ScriptCommand& command, std::string& error) {
    std::istringstream words(line);
    std::string frame;
    if (!(words >> frame)) return true;
    if (!SimOptionsParser::readWholeNumber(frame, command.frame) || command.frame < 1 || command.frame > SimOptions::kMostFrames) {
        error = "'" + frame + "' is not a frame number (1 to " + std::to_string(SimOptions::kMostFrames) + ")";
        return false;
    }
    if (!(words >> command.name)) {
        error = "a frame number without a command";
        return false;
    }
    for (std::string word; words >> word;) command.arguments.push_back(word);
    return checkArguments(command, error);
}

// The count is tested first in each condition, which keeps the indexing after it within the
// arguments given.
bool SimScript::checkArguments(const ScriptCommand& command, std::string& error) {
    const std::size_t count = command.arguments.size();
    if (command.name == "pause" || command.name == "back" || command.name == "stop" || isBombButton(command.name)) {
        if (count == 0) return true;
        error = command.name + " takes no arguments";
        return false;
    }
    if (command.name == "set") {
        int value = 0;
        if (count == 2 && SavedKeys::find(command.arguments[0].c_str()) && SimOptionsParser::readWholeNumber(command.arguments[1], value)) {
            return true;
        }
        error = "set wants a key the game keeps and a whole number";
        return false;
    }
    float number = 0;
    if (command.name == "dir") {
        const bool forced = count == 2 && command.arguments[1] == "force";
        if ((count == 1 || forced) && readNumber(command.arguments[0], number)) return true;
        error = "dir wants an angle in degrees and maybe the word force";
        return false;
    }
    if (command.name == "bridge") {
        BridgeCommand bridge;
        return BridgeCommand::parse(command.arguments, bridge, error);
    }
    if (command.name == "touch") {
        int id = 0;
        float x = 0;
        float y = 0;
        if (count == 4 && isTouchPhase(command.arguments[0]) && SimOptionsParser::readWholeNumber(command.arguments[1], id) &&
            readNumber(command.arguments[2], x) && readNumber(command.arguments[3], y)) {
            return true;
        }
        error = "touch wants down, move or up, a touch number and the point's x and y";
        return false;
    }
    error = "unknown command '" + command.name + "'";
    return false;
}
