/*
 * Declares the options to CLI11, which writes the values straight into the caller's LaunchOptions,
 * then checks by hand the window size and the notice URL. Those two checks run only after a
 * successful parse. An Error can leave some options already changed, so the caller should not use
 * them then.
 */
#include "src/app/LaunchOptionsParser.h"

#include <CLI/CLI.hpp>

#include <algorithm>

#include "src/app/CommandLineParse.h"
#include "src/services/NoticeUrl.h"

namespace {

constexpr int kLargestWindowSide = 16384;
constexpr int kMostFrames = 1000000;

// Five digits reach 99999 at most, enough for the largest side and far below what std::stoi can
// overflow on.
constexpr std::size_t kMostSideDigits = 5;

bool isDigits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// CLI11 takes an empty string as acceptance and any other text as the error. Signs and decimal
// points are refused too, so -5 and 1.5 both fail.
CLI::Validator wholeNumber() {
    return CLI::Validator(
        [](std::string& text) { return isDigits(text) ? std::string() : "'" + text + "' is not a whole number"; }, "");
}

// A window side: digits only, a few of them, so it cannot overflow.
bool readSide(const std::string& text, int& side) {
    if (!isDigits(text) || text.size() > kMostSideDigits) return false;
    side = std::stoi(text);
    return true;
}

// "WxH" with both sides within what a window can be.
std::string readWindowSize(const std::string& text, LaunchOptions& options) {
    // Splits at the first x: 1280x720 gives 1280 and 720, while in 1280x720x2 the second part is
    // 720x2 and fails the digit test. An empty side fails as well.
    const std::size_t cross = text.find('x');
    int width = 0;
    int height = 0;
    if (cross == std::string::npos || !readSide(text.substr(0, cross), width) ||
        !readSide(text.substr(cross + 1), height)) {
        return "--window wants WIDTHxHEIGHT, e.g. 1280x720, not '" + text + "'";
    }
    // A side of 0 passes the digit test and is caught here. The options are written only once both
    // sides are good, so a refused size leaves the defaults in place.
    if (width < 1 || height < 1 || width > kLargestWindowSide || height > kLargestWindowSide) {
        return "--window sides must be between 1 and " + std::to_string(kLargestWindowSide);
    }
    options.windowWidth = width;
    options.windowHeight = height;
    return "";
}

}  // namespace

LaunchOptionsParser::Outcome LaunchOptionsParser::parse(int argc, const char* const* argv,
                                                        LaunchOptions& options,
                                                        std::string& message) {
    CLI::App app("Blastmaze: lay bombs, find the key, leave through the door.", "blastmaze");
    app.add_option("--assets", options.assetsDir, "Folder with the game's content")
        ->type_name("DIR")
        ->check(CLI::Validator(CLI::ExistingDirectory).description(""));
    app.add_option("--store", options.storeFile, "Save file to use instead of the usual one")
        ->type_name("FILE");
    // The digit check comes before the range check, so that abc is reported as not a number.
    // Checks run only on values that were given: --level 0 is refused, yet the default 0 stays and
    // means no level was asked for.
    app.add_option("--level", options.level, "Start in level N (1-250) rather than at the first scene")
        ->type_name("N")
        ->check(wholeNumber())
        ->check(CLI::Range(LaunchOptions::kFirstLevel, LaunchOptions::kLastLevel).description(""));
    // CLI11 keeps a reference to this string, so it must live until the parse is done.
    std::string windowSize;
    CLI::Option* window = app.add_option("--window", windowSize, "Window size in pixels (800x480)")
                              ->type_name("WxH");
    CLI::Option* fullscreen = app.add_flag("--fullscreen", options.fullscreen,
                                           "Start in fullscreen (F11 or Alt+Enter toggles)");
    CLI::Option* screenshot =
        app.add_option("--screenshot", options.screenshotFile,
                       "Draw with no window, write the frame to this PNG and exit")
            ->type_name("FILE");
    app.add_option("--frames", options.frames, "Steps of 1/60 s before the screenshot (1)")
        ->type_name("N")
        ->check(wholeNumber())
        ->check(CLI::Range(1, kMostFrames).description(""))
        ->needs(screenshot);
    // A screenshot is drawn with no window, so asking for fullscreen along with it is an error.
    screenshot->excludes(fullscreen);
    CLI::Option* noticeUrl =
        app.add_option("--notice-url", options.noticeUrl,
                       std::string("Folder URL of the remote notice files (") + NoticeUrl::builtIn() + ")")
            ->type_name("BASE");

    const Outcome parsed = CommandLineParse::run(app, argc, argv, message);
    if (parsed != Outcome::Run) return parsed;
    // An option tests true only if it was on the command line; without this an absent --window
    // would be refused as an empty size.
    if (*window) {
        message = readWindowSize(windowSize, options);
        if (!message.empty()) return Outcome::Error;
    }
    if (*noticeUrl && !NoticeUrl::isAcceptable(options.noticeUrl)) {
        message = NoticeUrl::refusal(options.noticeUrl);
        return Outcome::Error;
    }
    return Outcome::Run;
}
