/*
 * Turns the command line into SimOptions and refuses combinations that cannot work together. CLI11
 * checks single values first; parse then settles what depends on several options, such as the
 * level range, and reads the --set texts last. The helpers return an empty string for success and
 * otherwise the complaint, which parse hands on as its message.
 */
#include "tools/blastmaze-sim/SimOptions.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <system_error>

#include "src/services/NoticeUrl.h"
#include "src/services/SavedKeys.h"

namespace {

// The type name already lists the choices, so the validator's own description is emptied to keep
// the help from repeating them.
void addStartOption(CLI::App& app, SimOptions& options) {
    app.add_option("--start", options.start,
                   "Begin in the level of --level (level) or at the loading screen, as the app starts (menu)")
        ->type_name("level|menu")
        ->check(CLI::Validator(CLI::IsMember({SimOptions::kStartLevel, SimOptions::kStartMenu})).description(""));
}

}  // namespace

std::string SimOptionsParser::readSet(const std::string& text, std::vector<std::pair<std::string, int>>& sets) {
    const std::size_t equals = text.find('=');
    const std::string key = text.substr(0, equals);
    int value = 0;
    // The test for a missing '=' must come first: npos + 1 wraps to 0, so a plain "5" would
    // otherwise be read as its own value. Only the first '=' splits, so "a=b=3" fails on the value
    // "b=3".
    if (equals == std::string::npos || !readWholeNumber(text.substr(equals + 1), value)) {
        return "--set wants KEY=INT, e.g. gold_quantity=20, not '" + text + "'";
    }
    if (!SavedKeys::find(key.c_str())) return "--set: '" + key + "' is not a key the game keeps";
    sets.emplace_back(key, value);
    return "";
}

bool SimOptionsParser::readWholeNumber(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    const auto [stop, failure] = std::from_chars(text.data(), end, value);
    // Both tests are needed: "12x" converts without failure but stops at the x. Empty text, a
    // leading space or plus sign, and numbers beyond the range of int fail as well.
    return failure == std::errc() && stop == end;
}

std::string SimOptionsParser::readLevelRange(const std::string& text, SimOptions& options) {
    // The first dash splits the text, so "-5-10" leaves an empty first number and is refused.
    // "200-250" gives 200 and 250.
    const std::size_t dash = text.find('-');
    int first = 0;
    int last = 0;
    const bool numbers = dash != std::string::npos && readWholeNumber(text.substr(0, dash), first) &&
                         readWholeNumber(text.substr(dash + 1), last);
    // The options are written only after this check, so a refused range leaves them as they were.
    if (!numbers || first < SimOptions::kFirstLevel || last > SimOptions::kLastLevel || first > last) {
        return "--levels wants FIRST-LAST within 1-250, e.g. 200-250, not '" + text + "'";
    }
    options.level = first;
    options.lastLevel = last;
    return "";
}

SimOptionsParser::Outcome SimOptionsParser::parse(int argc, const char* const* argv, SimOptions& options,
                                                  std::string& message) {
    CLI::App app("Builds a Blastmaze level without a window and runs it frame by frame.", "blastmaze-sim");
    CLI::Option* level = app.add_option("--level", options.level, "Level to build (1-250, default 1)")
                             ->type_name("N")
                             ->check(CLI::Range(SimOptions::kFirstLevel, SimOptions::kLastLevel).description(""));
    // Kept as text here and read by readLevelRange once CLI11 is done. Giving it together with
    // --level is an error.
    std::string levels;
    CLI::Option* levelRange =
        app.add_option("--levels", levels, "Run these levels one after another in one process, each for --frames")
            ->type_name("FIRST-LAST")
            ->excludes(level);
    CLI::Option* seed =
        app.add_option("--seed", options.seed, "Seed of the level's random generator instead of the time")
            ->type_name("S");
    app.add_option("--assets", options.assetsDir, "Folder with the game's content")
        ->type_name("DIR")
        ->check(CLI::Validator(CLI::ExistingDirectory).description(""));
    app.add_option("--store", options.storeFile, "Save file to use (default: a fresh temporary one)")
        ->type_name("FILE");
    // CLI11 collects the raw KEY=INT texts; they are split and checked at the end of parse.
    std::vector<std::string> sets;
    app.add_option("--set", sets, "Store KEY = INT before the level is built")->type_name("KEY=INT");
    app.add_option("--frames", options.frames, "Steps of 1/60 s to run after the build (0)")
        ->type_name("N")
        ->check(CLI::Range(0, SimOptions::kMostFrames).description(""));
    app.add_option("--script", options.scriptFile, "Commands to apply, one 'FRAME COMMAND [ARGS]' a line")
        ->type_name("FILE|-");
    app.add_option("--trace", options.traceFile, "Write the JSON Lines trace here")->type_name("FILE|-");
    // The lower bound matters: the runner takes the frame number modulo this value, so 0 would
    // divide by zero.
    app.add_option("--trace-every", options.traceEvery, "A snapshot after every K-th step (1)")
        ->type_name("K")
        ->check(CLI::Range(1, SimOptions::kMostFrames).description(""));
    app.add_option("--dump-level", options.dumpFile, "Write the built level as JSON here")->type_name("FILE|-");
    app.add_option("--screenshot", options.screenshotFile, "Draw the last frame into this PNG")->type_name("FILE");
    app.add_option("--profile", options.profileFile,
                   "Write each frame's logic and draw times and draw commands here; a summary goes to stderr")
        ->type_name("FILE|-");

    addStartOption(app, options);
    app.add_option("--renderer", options.renderer,
                   "Draw the frames as lists only (headless) or with SDL's software renderer (software)")
        ->type_name("headless|software")
        ->check(CLI::Validator(
                    CLI::IsMember({SimOptions::kRendererHeadless, SimOptions::kRendererSoftware}))
                    .description(""));
    CLI::Option* noticeUrl = app.add_option("--notice-url", options.noticeUrl,
                                            "Fetch the remote notice files from this folder URL (default: none)")
                                 ->type_name("BASE");
    const Outcome parsed = CommandLineParse::run(app, argc, argv, message);
    if (parsed != Outcome::Run) return parsed;
    // Counting the option tells an explicit --seed 0 from no seed at all, as both leave the value
    // 0.
    options.seedGiven = seed->count() > 0;
    // Sets a run of one level; a valid --levels then overwrites both ends. With --level 7 alone,
    // both are 7.
    options.lastLevel = options.level;
    if (levelRange->count() > 0) {
        message = readLevelRange(levels, options);
        if (!message.empty()) return Outcome::Error;
        if (options.start == SimOptions::kStartMenu || !options.dumpFile.empty()) {
            message = "--levels builds levels itself: it goes with neither --start menu nor --dump-level";
            return Outcome::Error;
        }
    }
    if (options.start == SimOptions::kStartMenu && !options.dumpFile.empty()) {
        message = "--dump-level needs a run that starts in a level, not --start menu";
        return Outcome::Error;
    }
    // Nothing is drawn before the first step: the scene enters in it.
    if (!options.screenshotFile.empty() && options.frames == 0) {
        message = "--screenshot needs --frames 1 or more: nothing is on the screen before the first step";
        return Outcome::Error;
    }
    // Profile lines are not JSON and would mix with the other output on the same stream.
    if (options.profileFile == "-" && (options.traceFile == "-" || options.dumpFile == "-")) {
        message = "--profile - shares standard output with the trace or the dump: give one of them a file";
        return Outcome::Error;
    }
    // This asks whether the option was given, not whether its text is empty, so an unused
    // --notice-url is not checked.
    if (*noticeUrl && !NoticeUrl::isAcceptable(options.noticeUrl)) {
        message = NoticeUrl::refusal(options.noticeUrl);
        return Outcome::Error;
    }
    // The pairs keep their command-line order, and the runner stores them in that order. The first
    // bad one ends the parse.
    for (const std::string& set : sets) {
        message = readSet(set, options.sets);
        if (!message.empty()) return Outcome::Error;
    }
    return Outcome::Run;
}
