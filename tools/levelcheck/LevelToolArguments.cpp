#include "tools/levelcheck/LevelToolArguments.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <vector>

namespace levelcheck {

bool LevelToolArguments::parse(CLI::App& app, int argc, char** argv, const std::string& tool, int& exitCode) {
    try {
        app.parse(argc, argv);
        return true;
    } catch (const CLI::CallForHelp& help) {
        exitCode = app.exit(help);
    } catch (const CLI::ParseError& failure) {
        // CLI11 names a missing argument before an unknown one, but the
        // unknown one is the mistake to fix ("levelcheck --bogus").
        const std::vector<std::string> unexpected = app.remaining();
        const std::string why =
            unexpected.empty() ? failure.what() : "the following argument was not expected: " + unexpected.front();
        std::cerr << tool << ": " << why << " (try --help)\n";
        exitCode = kExitBadArguments;
    }
    return false;
}

}  // namespace levelcheck
