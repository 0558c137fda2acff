#pragma once

#include <string>

namespace CLI {
class App;
}

namespace levelcheck {

// How the level tools read their command line: the usage text goes to
// standard output, a mistake to standard error as one line, "TOOL: what
// (try --help)", and either ends the run.
class LevelToolArguments {
public:
    static constexpr int kExitBadArguments = 2;

    // False when the run is to end, with `exitCode`: 0 after the usage text,
    // kExitBadArguments after a mistake.
    static bool parse(CLI::App& app, int argc, char** argv, const std::string& tool, int& exitCode);
};

}  // namespace levelcheck
