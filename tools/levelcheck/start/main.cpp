// levelcheck-start DIR: opens levels of a content root in the game, headless,
// with a player who does nothing, and prints one line per level and seed in
// which the player is hit within the first seconds or the door or the key's
// cell opens under a control.
#include <CLI/CLI.hpp>
#include <iostream>

#include "tools/GuardedRun.h"
#include "tools/levelcheck/start/IdleStart.h"

namespace {

constexpr int kExitFindings = 1;
constexpr int kExitBadArguments = 2;
// Has to agree with Director::kFixedStep, the length of each step the run takes; otherwise the
// grace would not last the seconds asked for.
constexpr int kStepsPerSecond = 60;

int run(int argc, char** argv) {
    CLI::App app{
        "Opens Blastmaze levels headless with an idle player over several seeds and prints each level and "
        "seed in which the player is hit within the grace or the door or the key's cell opens under a control; exits 1 "
        "when there is any."};
    std::string root;
    levelcheck::IdleStart::Range range;
    int seconds = 3;
    app.add_option("DIR", root, "content root (the build's content folder)")->required();
    app.add_option("--first", range.firstLevel, "first level")->check(CLI::Range(1, 250));
    app.add_option("--last", range.lastLevel, "last level")->check(CLI::Range(1, 250));
    // With at most 1000 seeds per level, the end of the seed range stays at or below 1001000, far
    // from where unsigned would wrap.
    app.add_option("--first-seed", range.firstSeed, "first seed")->check(CLI::Range(1u, 1000000u));
    app.add_option("--seeds", range.seedCount, "seeds per level, from the first")->check(CLI::Range(1u, 1000u));
    app.add_option("--seconds", seconds, "the grace, in seconds")->check(CLI::Range(1, 60));
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        // CLI11 prints the usage text and returns 0 for a help request, so asking for help does
        // not count as a mistake.
        return app.exit(help);
    } catch (const CLI::ParseError& failure) {
        std::cerr << "levelcheck-start: " << failure.what() << " (try --help)\n";
        return kExitBadArguments;
    }
    // The option checks look at each number alone, so the order is tested here. With 5 and 3 no
    // level would run, and the summary would count a negative number of runs.
    if (range.firstLevel > range.lastLevel) {
        std::cerr << "levelcheck-start: --first comes after --last\n";
        return kExitBadArguments;
    }
    // Replaces the default in Range: 3 seconds become 180 steps, and the largest grace of 60
    // seconds becomes 3600.
    range.frames = seconds * kStepsPerSecond;

    std::vector<levelcheck::StartFinding> findings;
    std::string error;
    // A level that does not build stops the whole run, and the findings gathered before it are not
    // printed.
    if (!levelcheck::IdleStart::run(root, range, findings, error)) {
        std::cerr << "levelcheck-start: " << error << "\n";
        return kExitBadArguments;
    }
    for (const levelcheck::StartFinding& finding : findings) std::cout << finding.line() << "\n";
    // All 250 levels with 3 seeds make 750 runs. The findings counted next to it can outnumber the
    // runs, as one run may add a line per covered goal and another for a hit.
    const int runs = (range.lastLevel - range.firstLevel + 1) * static_cast<int>(range.seedCount);
    std::cerr << "levelcheck-start: " << runs << " runs of levels " << range.firstLevel << " to " << range.lastLevel
              << ", " << findings.size() << " unfair starts (hit within " << seconds
              << " s, or a goal under a control)\n";
    return findings.empty() ? 0 : kExitFindings;
}

}  // namespace

int main(int argc, char** argv) { return GuardedRun::run("levelcheck-start", kExitBadArguments, run, argc, argv); }
