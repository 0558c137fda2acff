#pragma once

#include <string>
#include <vector>

// One line of a sim script: applied just before the step of its frame.
struct ScriptCommand {
    int frame = 0;
    std::string name;
    std::vector<std::string> arguments;
    int line = 0;
};

// Reads "FRAME COMMAND [ARGS]" lines; '#' starts a comment. The commands so
// far: dir ANGLE [force], stop, touch down|move|up ID X Y, pause, back,
// set KEY INT, bridge NAME [JSON], bomb, detonate.
class SimScript {
public:
    // False, with `error` naming the line, for a line that is not a command.
    static bool parse(const std::string& text, std::vector<ScriptCommand>& out, std::string& error);
    // The whole of a file, or of standard input for "-".
    static bool readSource(const std::string& source, std::string& text, std::string& error);
    // The whole of `text` as a finite number. The runner reads the numbers of
    // checked lines with it again, so what was accepted is what is applied.
    static bool readNumber(const std::string& text, float& value);

private:
    static bool parseLine(const std::string& line, ScriptCommand& command, std::string& error);
    static bool checkArguments(const ScriptCommand& command, std::string& error);
};
