#pragma once

#include <string>

namespace CLI {
class App;
}

// The one way the game and its tools turn CLI11's verdict on a command line
// into what they tell the user, so that every program words it alike.
class CommandLineParse {
public:
    enum class Outcome { Run, ShowHelp, Error };

    // Parses argv into `app`'s options. On Error `message` is one line saying
    // what was wrong, pointing at --help; on ShowHelp it is the usage text.
    static Outcome run(CLI::App& app, int argc, const char* const* argv, std::string& message);
};
