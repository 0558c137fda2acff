#pragma once

// A content folder of a benchmark's own: the generated pictures and sounds,
// linked in, and one level (number 1) written from the values and layout given.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "src/levelrules/LevelKeys.h"
#include "src/levelrules/LevelValues.h"
#include "src/levelrules/TileLayout.h"
#include "tools/levelgen/PlistWriter.h"

namespace benchlevel {

// Empty when the folder cannot be made.
inline std::string makeLevelFolder(const std::string& name, const levelrules::LevelValues& values,
                                   const levelrules::TileLayout& layout) {
    namespace fs = std::filesystem;
    using levelgen::PlistWriter;
    using levelrules::LevelKeys;
    std::string folder = (fs::temp_directory_path() / (name + "-XXXXXX")).string();
    if (!mkdtemp(folder.data())) return "";
    for (const fs::directory_entry& entry : fs::directory_iterator(BLASTMAZE_CONTENT_DIR)) {
        if (entry.path().filename() == "GameProperty") continue;
        fs::create_symlink(entry.path(), fs::path(folder) / entry.path().filename());
    }
    fs::create_directories(fs::path(folder) / LevelKeys::kLevelFolder);
    fs::create_directories(fs::path(folder) / LevelKeys::kLayoutFolder);
    std::ofstream(fs::path(folder) / LevelKeys::levelPath(1))
        << PlistWriter::document(values.toEntries(), PlistWriter::ValueStyle::Text);
    std::ofstream(fs::path(folder) / LevelKeys::layoutPath(1))
        << PlistWriter::document(layout.toEntries(), PlistWriter::ValueStyle::Integer);
    return folder;
}

}  // namespace benchlevel
