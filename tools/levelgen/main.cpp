// levelgen: writes the 250 level files and their layout files from the
// campaign table and the layout drawings, the same way every time.
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "tools/GuardedRun.h"
#include "tools/levelcheck/LevelToolArguments.h"
#include "tools/levelgen/Campaign.h"
#include "tools/levelgen/CampaignSummary.h"
#include "tools/levelgen/CampaignTable.h"
#include "tools/levelgen/LayoutCatalog.h"
#include "tools/levelgen/LevelFilesWriter.h"

namespace {

// Failures in the input files, the rules or the writing return 1; a wrong command line returns the
// code taken from LevelToolArguments.
constexpr int kExitFailure = 1;
constexpr int kExitBadArguments = levelcheck::LevelToolArguments::kExitBadArguments;

int fail(const std::string& message, int code) {
    std::cerr << "levelgen: " << message << "\n";
    return code;
}

// Goes from the command line to the plans, the layout catalog and the built campaign, then does
// one of three things: list, area table or files. Each step stops the run at its first failure.
int run(int argc, char** argv) {
    CLI::App app{"Writes Blastmaze's level files and layout files from the campaign table and the layout drawings. "
                 "Writes nothing when any level would break a rule."};
    std::string campaignPath;
    std::string layoutsFolder;
    std::string outRoot;
    std::string stampPath;
    bool list = false;
    bool areas = false;
    app.add_option("--campaign", campaignPath, "the campaign table")->required();
    app.add_option("--layouts", layoutsFolder, "the folder of layout drawings (NAME.txt)")->required();
    auto* out = app.add_option("--out", outRoot, "content root to write GameProperty/... under");
    app.add_option("--stamp", stampPath, "file to touch once everything is written")->needs(out);
    auto* listFlag = app.add_flag("--list", list, "print every level instead of writing files");
    auto* areasFlag = app.add_flag("--areas", areas, "print what each area brings, as a Markdown table");
    // These two lines rule out every pair of --out, --list and --areas, so the order of the checks
    // further down never has to choose between two requests.
    out->excludes(listFlag)->excludes(areasFlag);
    listFlag->excludes(areasFlag);
    int exitCode = 0;
    if (!levelcheck::LevelToolArguments::parse(app, argc, argv, "levelgen", exitCode)) return exitCode;
    // The exclusions stop two modes at once but not the lack of any, which is caught here before a
    // file is read. An empty --out counts as none.
    if (outRoot.empty() && !list && !areas) return fail("say what to do: --out DIR, --list or --areas", kExitBadArguments);

    std::string error;
    std::vector<levelgen::LevelPlan> plans;
    if (!levelgen::CampaignTable::readFile(campaignPath, plans, error)) return fail(error, kExitFailure);
    levelgen::LayoutCatalog catalog;
    if (!levelgen::LayoutCatalog::readFolder(layoutsFolder, catalog, error)) return fail(error, kExitFailure);
    // Building comes before the modes part, so --list and --areas also fail on a campaign that
    // breaks a rule, and writing starts only after every check has passed.
    levelgen::Campaign campaign;
    if (!levelgen::Campaign::build(plans, catalog, campaign, error)) {
        return fail("the campaign breaks level rules; nothing written:\n" + error, kExitFailure);
    }

    if (list) {
        std::cout << levelgen::CampaignSummary::listing(campaign);
        return 0;
    }
    if (areas) {
        std::cout << levelgen::CampaignSummary::areaTable(campaign);
        return 0;
    }
    if (!levelgen::LevelFilesWriter::write(campaign, outRoot, error)) return fail(error, kExitFailure);
    // The stamp comes last, so a failed write leaves it untouched. Opening with trunc creates or
    // empties the file, and the temporary stream closes it again straight away.
    if (!stampPath.empty() && !std::ofstream(stampPath, std::ios::trunc)) {
        return fail("cannot write the stamp \"" + stampPath + "\"", kExitFailure);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) { return GuardedRun::run("levelgen", kExitFailure, run, argc, argv); }
