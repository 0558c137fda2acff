/*
 * Loads the ".txt" drawings of a folder into a map that can be searched by name. One bad drawing
 * fails the whole load, and the caller's catalog is replaced only on success.
 */
#include "tools/levelgen/LayoutCatalog.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace levelgen {

namespace {

constexpr const char* kDrawingSuffix = ".txt";

}  // namespace

bool LayoutCatalog::readFolder(const std::string& folder, LayoutCatalog& out, std::string& error) {
    std::error_code failure;
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::directory_iterator(folder, failure)) {
        if (entry.path().extension() == kDrawingSuffix) paths.push_back(entry.path());
    }
    if (failure) {
        error = "cannot list the layouts folder \"" + folder + "\": " + failure.message();
        return false;
    }
    // The order in which a folder is listed is unspecified; sorting makes the same bad drawing be
    // reported first on each run.
    std::sort(paths.begin(), paths.end());
    LayoutCatalog catalog;
    for (const auto& path : paths) {
        LayoutDrawing drawing;
        if (!LayoutDrawing::readFile(path.string(), drawing, error)) return false;
        catalog.add(drawing);
    }
    out = std::move(catalog);
    return true;
}

const LayoutDrawing* LayoutCatalog::find(const std::string& name) const {
    const auto found = drawings_.find(name);
    // The pointer refers into the map, so it is valid only while the catalog keeps that entry.
    return found == drawings_.end() ? nullptr : &found->second;
}

}  // namespace levelgen
