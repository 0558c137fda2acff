#include "src/app/CommandLineParse.h"

#include <CLI/CLI.hpp>

#include <algorithm>

namespace {

// A value the user typed may hold line breaks; the message stays one line.
std::string oneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

}  // namespace

CommandLineParse::Outcome CommandLineParse::run(CLI::App& app, int argc, const char* const* argv,
                                                std::string& message) {
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        message = app.help();
        return Outcome::ShowHelp;
    } catch (const CLI::ParseError& error) {
        message = oneLine(error.what()) + " (see --help)";
        return Outcome::Error;
    }
    return Outcome::Run;
}
