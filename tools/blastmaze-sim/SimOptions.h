#pragma once

#include <string>
#include <utility>
#include <vector>

#include "src/app/CommandLineParse.h"

// What blastmaze-sim was asked to do. "-" as a file means standard input
// (the script) or standard output (the trace and the dump).
struct SimOptions {
    static constexpr int kFirstLevel = 1;
    static constexpr int kLastLevel = 250;
    static constexpr int kMostFrames = 1000000;

    int level = kFirstLevel;
    // --levels A-B: the levels from A to B one after another, each run for
    // `frames` steps under the same script. Without it (or below `level`),
    // just `level`.
    int lastLevel = 0;
    bool seedGiven = false;
    unsigned int seed = 0;
    std::string assetsDir;  // empty: the content folder next to the executable
    std::string storeFile;  // empty: a fresh store in a temporary folder
    std::vector<std::pair<std::string, int>> sets;
    int frames = 0;
    std::string scriptFile;
    std::string traceFile;
    int traceEvery = 1;
    std::string dumpFile;
    std::string screenshotFile;
    // One line per frame of what it cost; "-" is standard output.
    std::string profileFile;
    // What draws the frames: the headless list only, or SDL's software
    // renderer into a picture in memory, textures and all, as a window would.
    std::string renderer = kRendererHeadless;
    // Where the run begins: the level of --level, or the app's first scene.
    std::string start = kStartLevel;
    // The folder of the remote notice files; empty, the default, fetches
    // nothing, so runs stay off the network and the same every time.
    std::string noticeUrl;

    static constexpr const char* kStartLevel = "level";
    static constexpr const char* kStartMenu = "menu";
    static constexpr const char* kRendererHeadless = "headless";
    static constexpr const char* kRendererSoftware = "software";
};

class SimOptionsParser {
public:
    using Outcome = CommandLineParse::Outcome;

    // On Error `message` is one line saying what was wrong; on ShowHelp it is
    // the usage text.
    static Outcome parse(int argc, const char* const* argv, SimOptions& options, std::string& message);
    // The whole of `text` as a number that fits 32 bits, sign and all.
    static bool readWholeNumber(const std::string& text, int& value);
    // "KEY=INT" with a key the game keeps, appended to `sets`; otherwise the
    // one-line complaint.
    static std::string readSet(const std::string& text, std::vector<std::pair<std::string, int>>& sets);
    // "A-B" with 1 <= A <= B <= 250; an error message, empty when it is one.
    static std::string readLevelRange(const std::string& text, SimOptions& options);
};
