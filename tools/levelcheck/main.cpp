// levelcheck DIR: checks every level file and layout file under a content
// root and prints one line per broken rule.
#include <CLI/CLI.hpp>
#include <iostream>

#include "tools/GuardedRun.h"
#include "tools/levelcheck/LevelFolderCheck.h"
#include "tools/levelcheck/LevelToolArguments.h"

namespace {

// Kept apart from the code for bad arguments, so a script can tell broken levels from a check that
// did not run.
constexpr int kExitViolations = 1;
constexpr int kExitBadArguments = levelcheck::LevelToolArguments::kExitBadArguments;

int run(int argc, char** argv) {
    CLI::App app{"Checks Blastmaze level files: every rule the level builder relies on, and that every level can "
                 "be won. Prints one line per broken rule (file: key: rule) and exits 1 when there is any."};
    std::string root;
    bool requireAll = false;
    app.add_option("DIR", root,
                   "content root holding GameProperty/Property/Property_Level_<n>.plist and "
                   "GameProperty/FixedTitle/Fixed_Title_<n>.plist")
        ->required();
    app.add_flag("--all", requireAll, "also require every level 1 … 250 to be present");
    int exitCode = 0;
    if (!levelcheck::LevelToolArguments::parse(app, argc, argv, "levelcheck", exitCode)) return exitCode;

    levelcheck::FolderReport report;
    std::string error;
    if (!levelcheck::LevelFolderCheck::run(root, requireAll, report, error)) {
        // A root that cannot be checked ends with the same code as a mistyped option, and no
        // summary is printed.
        std::cerr << "levelcheck: " << error << "\n";
        return kExitBadArguments;
    }
    // Findings go to standard output and the summary to standard error, so redirected output holds
    // one finding per line and nothing else.
    for (const levelcheck::Finding& finding : report.findings) std::cout << finding.line() << "\n";
    std::cerr << "levelcheck: " << report.levelsChecked << " levels and " << report.layoutsChecked
              << " layouts checked, " << report.findings.size() << " broken rules\n";
    // The exit code depends on the findings alone: a run that finds nothing returns 0, however few
    // levels or layouts it counted.
    return report.findings.empty() ? 0 : kExitViolations;
}

}  // namespace

int main(int argc, char** argv) { return GuardedRun::run("levelcheck", kExitBadArguments, run, argc, argv); }
