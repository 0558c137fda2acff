/*
 * Turns the manifest into files on disk: music, sprite sheets, pictures and sounds, each made by a
 * job of its own, then the fonts, an optional contact sheet and an optional stamp. The jobs share
 * the manifest, the painters and the opened font, and each sheet job fills its own slot of
 * entries_, which the contact sheet reads once the jobs are done. Failures travel as a false
 * return with a message in the error string, and the first one seen by run ends it before the
 * stamp is written.
 */
#include "tools/assetgen/AssetGenerator.h"

#include <filesystem>
#include <fstream>

#include "tools/assetgen/JobRunner.h"
#include "tools/assetgen/JpegWriter.h"
#include "tools/assetgen/Mp3Encoder.h"
#include "tools/assetgen/MusicComposer.h"
#include "tools/assetgen/SoundSynth.h"
#include "tools/assetgen/WavWriter.h"

namespace assetgen {

namespace fs = std::filesystem;

AssetGenerator::AssetGenerator(const Manifest& manifest, const GeneratorOptions& options)
    : manifest_(manifest), options_(options) {}

bool AssetGenerator::run(std::string& error) {
    // The font comes first because the sheet and picture jobs, and later the contact sheet, are
    // all handed it.
    if (!fonts_.open(options_.fontDir + "/" + options_.textFont, error)) return false;
    std::vector<JobRunner::Job> jobs;
    // Sized before any job starts, so jobs never resize the vector, and the entries keep the
    // manifest's order whichever sheet finishes first.
    entries_.assign(manifest_.sheets().size(), SheetEntries{});
    // The music goes first: each piece waits on an encoder process, and the
    // drawing can run meanwhile.
    for (const SoundSpec& piece : manifest_.music()) {
        // The job holds a reference to the manifest's entry, not a copy, so the list must stay in
        // place until JobRunner::run has returned.
        jobs.push_back([this, &piece](std::string& e) { return makeMusic(piece, e); });
    }
    for (std::size_t i = 0; i < manifest_.sheets().size(); ++i) {
        jobs.push_back([this, i](std::string& e) { return makeSheet(manifest_.sheets()[i], i, e); });
    }
    for (const PictureSpec& picture : manifest_.pictures()) {
        jobs.push_back([this, &picture](std::string& e) { return makePicture(picture, e); });
    }
    for (const SoundSpec& sound : manifest_.sounds()) {
        jobs.push_back([this, &sound](std::string& e) { return makeSound(sound, e); });
    }
    if (!JobRunner::run(jobs, options_.jobs, error)) return false;
    if (!placeFonts(error)) return false;
    if (!options_.contactSheet.empty()) {
        const fs::path sheet(options_.contactSheet);
        std::error_code ignored;
        if (sheet.has_parent_path()) fs::create_directories(sheet.parent_path(), ignored);
        if (!ContactSheet::write(entries_, fonts_, options_.contactSheet, error)) return false;
    }
    // The stamp is written last, so a new one means that everything before it succeeded.
    if (options_.stamp.empty()) return true;
    std::ofstream stamp(options_.stamp, std::ios::trunc);
    stamp << "assetgen\n";
    // Flushing before the test makes a failed write count, not just a failed open.
    if (stamp.flush()) return true;
    error = "cannot write " + options_.stamp;
    return false;
}

// The path is returned even when its folder could not be made. The error string is the only sign
// of that, so callers must pass it in empty and test it afterwards.
std::string AssetGenerator::outPath(const std::string& file, std::string& error) const {
    const fs::path path = fs::path(options_.outDir) / file;
    std::error_code failure;
    fs::create_directories(path.parent_path(), failure);
    if (failure) error = "cannot make the folder " + path.parent_path().string() + ": " + failure.message();
    return path.string();
}

// All frames are drawn before the output path is made, so a frame that fails leaves no file or
// folder behind for this sheet.
bool AssetGenerator::makeSheet(const SheetSpec& sheet, std::size_t slot, std::string& error) {
    std::vector<DrawnFrame> frames;
    for (const FrameSpec& frame : sheet.frames) {
        std::string problem;
        auto picture = painters_.draw(frame.look, frame.width, frame.height, frame.index, frame.count,
                                      manifest_.creatures(), fonts_, problem);
        if (!picture) {
            error = sheet.name + ", frame \"" + frame.name + "\": " + problem;
            return false;
        }
        frames.push_back({frame.name, std::move(picture)});
    }
    const std::string path = outPath(sheet.name, error);
    if (!error.empty()) return false;
    entries_[slot].sheet = sheet.name;
    return AtlasWriter::write(path, frames, entries_[slot].frames, error);
}

bool AssetGenerator::makePicture(const PictureSpec& picture, std::string& error) const {
    std::string problem;
    // A picture stands alone, so it is drawn as frame 1 of 1.
    auto canvas = painters_.draw(picture.look, picture.width, picture.height, 1, 1, manifest_.creatures(), fonts_,
                                 problem);
    if (!canvas) {
        error = picture.file + ": " + problem;
        return false;
    }
    const std::string path = outPath(picture.file, error);
    if (!error.empty()) return false;
    // The match is exact: a name ending in .JPG or .jpeg is written as PNG.
    if (fs::path(path).extension() == ".jpg") return JpegWriter::write(*canvas, path, error);
    return canvas->writePng(path, error);
}

bool AssetGenerator::makeSound(const SoundSpec& sound, std::string& error) const {
    std::vector<float> samples;
    std::string path;
    if (!synthesise(sound, SoundSynth::render, samples, path, error)) return false;
    return WavWriter::write(path, samples, SoundSynth::kSampleRate, error);
}

bool AssetGenerator::makeMusic(const SoundSpec& piece, std::string& error) const {
    std::vector<float> samples;
    std::string path;
    if (!synthesise(piece, MusicComposer::render, samples, path, error)) return false;
    // The encoder reads its input from a file, so the samples go to a WAV beside the target first:
    // tune.mp3 gets tune.mp3.tmp.wav. If writing it fails, the encoder is not run; the WAV is
    // removed either way, and a failed removal does not change the result.
    const std::string wave = path + ".tmp.wav";
    const bool written = WavWriter::write(wave, samples, SoundSynth::kSampleRate, error) &&
                         Mp3Encoder::encode(options_.lame, wave, path, error);
    std::error_code ignored;
    fs::remove(wave, ignored);
    return written;
}

// Shared by sounds and music, which differ in the render function passed in. On success the
// samples and the path are both ready for the caller to write.
bool AssetGenerator::synthesise(const SoundSpec& sound, Synthesiser render, std::vector<float>& samples,
                                std::string& path, std::string& error) const {
    std::string problem;
    if (!render(sound.look, samples, problem)) {
        error = sound.file + ": " + problem;
        return false;
    }
    path = outPath(sound.file, error);
    return error.empty();
}

// The game names its two typefaces by file; free faces from Debian's font
// packages stand in under those names, with their licences beside them.
bool AssetGenerator::placeFonts(std::string& error) const {
    for (const FontSpec& font : manifest_.fonts()) {
        const std::string target = outPath(font.file, error);
        if (!error.empty()) return false;
        std::error_code failure;
        // Overwriting lets a repeated run replace the fonts of the last one.
        fs::copy_file(fs::path(options_.fontDir) / font.source, target, fs::copy_options::overwrite_existing, failure);
        if (failure) {
            error = "cannot copy the font " + font.source + " to " + target + ": " + failure.message();
            return false;
        }
    }
    if (manifest_.fontLicenceFile().empty()) return true;
    const std::string licence = outPath(manifest_.fontLicenceFile(), error);
    if (!error.empty()) return false;
    std::ofstream out(licence, std::ios::binary | std::ios::trunc);
    for (const std::string& source : options_.fontLicences) {
        std::ifstream in(source, std::ios::binary);
        // Inserting a stream buffer fails when it yields no characters, so an empty licence file
        // is refused like a missing one. The licences are joined in the order given.
        if (!in || !(out << in.rdbuf())) {
            error = "cannot copy the font licence " + source + " to " + licence;
            return false;
        }
    }
    // Closing writes out what is still buffered, so the test after it also catches a failure at
    // the very end.
    out.close();
    if (out) return true;
    error = "cannot write the font licences to " + licence;
    return false;
}

}  // namespace assetgen
