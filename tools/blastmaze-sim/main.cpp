// blastmaze-sim: builds a level headless and runs it frame by frame, for
// tests, for level design and for checking the game from outside.
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "tools/blastmaze-sim/SimOptions.h"
#include "tools/blastmaze-sim/SimRunner.h"

int main(int argc, char** argv) {
    SimOptions options;
    std::string message;
    switch (SimOptionsParser::parse(argc, argv, options, message)) {
    case SimOptionsParser::Outcome::ShowHelp: std::fputs(message.c_str(), stdout); return SimRunner::kExitOk;
    case SimOptionsParser::Outcome::Error:
        std::fprintf(stderr, "blastmaze-sim: %s\n", message.c_str());
        return SimRunner::kExitBadInput;
    case SimOptionsParser::Outcome::Run: break;
    }
    std::ostringstream errors;
    const int status = SimRunner::run(options, errors);
    std::string line;
    for (std::istringstream lines(errors.str()); std::getline(lines, line);) {
        std::fprintf(stderr, "blastmaze-sim: %s\n", line.c_str());
    }
    std::cout.flush();
    return status;
}
