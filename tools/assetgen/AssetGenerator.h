/*
 * Drives the making of all game assets from one manifest. Private makers each take one spec and
 * report failure through a false return and an error string, and run is the only operation open to
 * callers once the object is built. Sounds and music have a common helper that takes the synthesis
 * function as a pointer.
 */
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "tools/assetgen/ContactSheet.h"
#include "tools/assetgen/FontBook.h"
#include "tools/assetgen/Manifest.h"
#include "tools/assetgen/PainterSet.h"

namespace assetgen {

struct GeneratorOptions {
    std::string outDir;
    std::string lame;
    std::string fontDir;
    std::vector<std::string> fontLicences;
    std::string textFont = "truetype/dejavu/DejaVuSans-Bold.ttf";
    std::string contactSheet;  // empty: none
    std::string stamp;         // empty: none
    int jobs = 2;
};

// Makes everything the manifest lists under the content root: the sheets
// and pictures drawn, the sounds and music synthesised, the fonts copied.
class AssetGenerator {
public:
    AssetGenerator(const Manifest& manifest, const GeneratorOptions& options);

    bool run(std::string& error);

private:
    // Unlike the other makers this one is not const, so it may change members such as entries_.
    bool makeSheet(const SheetSpec& sheet, std::size_t slot, std::string& error);
    bool makePicture(const PictureSpec& picture, std::string& error) const;
    bool makeSound(const SoundSpec& sound, std::string& error) const;
    bool makeMusic(const SoundSpec& piece, std::string& error) const;
    using Synthesiser = bool (*)(const nlohmann::json&, std::vector<float>&, std::string&);
    bool synthesise(const SoundSpec& sound, Synthesiser render, std::vector<float>& samples, std::string& path,
                    std::string& error) const;
    bool placeFonts(std::string& error) const;
    std::string outPath(const std::string& file, std::string& error) const;

    // Held by reference, so the manifest must outlive the generator; options_ beside it is a copy.
    const Manifest& manifest_;
    GeneratorOptions options_;
    FontBook fonts_;
    PainterSet painters_;
    std::vector<SheetEntries> entries_;
};

}  // namespace assetgen
