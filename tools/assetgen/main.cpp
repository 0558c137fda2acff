/*
 * Command-line entry that reads the options, loads the manifest and hands both to the generator.
 * Each stage runs only if the one before succeeded, and a failure is printed to stderr and
 * returned as exit code 1.
 */
#include <cstdio>
#include <iostream>
#include <string>
#include <thread>

#include <CLI/CLI.hpp>

#include "tools/GuardedRun.h"
#include "tools/assetgen/AssetGenerator.h"
#include "tools/assetgen/Manifest.h"

namespace {

int run(int argc, char** argv) {
    CLI::App app{"assetgen: draws, synthesises and places the game's pictures, sprite sheets, sounds, music "
                 "and fonts"};
    std::string manifestPath;
    assetgen::GeneratorOptions options;
    // The thread count may be reported as 0 when it is unknown, hence the floor of 1. Set before
    // parsing, it stays in force unless --jobs replaces it.
    options.jobs = int(std::max(1u, std::thread::hardware_concurrency()));
    app.add_option("--manifest", manifestPath, "the manifest (JSON) listing everything to make")
        ->required()
        ->check(CLI::ExistingFile);
    // Unlike the font folder, this path is not checked for existence while parsing.
    app.add_option("--out", options.outDir, "the content root to write into")->required();
    app.add_option("--lame", options.lame, "the lame program that encodes the music")->required();
    app.add_option("--font-dir", options.fontDir, "folder holding the font files (Debian's /usr/share/fonts)")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_option("--font-licence", options.fontLicences,
                   "licence texts placed beside the fonts, one after the other (give it once a font package)")
        ->required()
        ->check(CLI::ExistingFile);
    app.add_option("--contact-sheet", options.contactSheet, "also write one PNG showing every frame with its name");
    app.add_option("--stamp", options.stamp, "file written last, when everything else succeeded");
    app.add_option("--jobs", options.jobs, "drawing threads")->check(CLI::Range(1, 64));
    // This macro returns from run by itself on bad arguments or --help, so the code below only
    // sees options that passed their checks.
    CLI11_PARSE(app, argc, argv);

    assetgen::Manifest manifest;
    std::string error;
    if (!assetgen::Manifest::load(manifestPath, manifest, error)) {
        std::fprintf(stderr, "assetgen: %s\n", error.c_str());
        return 1;
    }
    assetgen::AssetGenerator generator(manifest, options);
    if (!generator.run(error)) {
        std::fprintf(stderr, "assetgen: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) { return GuardedRun::run("assetgen", 1, run, argc, argv); }
