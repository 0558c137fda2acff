#pragma once

#include <string>

#include "src/app/CommandLineParse.h"
#include "src/app/LaunchOptions.h"

// Reads the command line into LaunchOptions.
class LaunchOptionsParser {
public:
    using Outcome = CommandLineParse::Outcome;

    // On Error `message` is one line saying what was wrong; on ShowHelp it is
    // the full usage text.
    static Outcome parse(int argc, const char* const* argv, LaunchOptions& options,
                         std::string& message);
};
