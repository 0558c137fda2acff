/*
 * Writes a campaign to disk as numbered level and layout files, then removes files left over from
 * a larger campaign. The folders are made first, then come the levels, then the layouts, and the
 * clean-up runs only when each write has succeeded. A failure stops the run with a message, and
 * files already written stay in place.
 */
#include "tools/levelgen/LevelFilesWriter.h"

#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "src/levelrules/LevelKeys.h"
#include "tools/levelgen/PlistWriter.h"

namespace levelgen {

namespace {

using levelrules::LevelKeys;

}  // namespace

bool LevelFilesWriter::write(const Campaign& campaign, const std::string& root, std::string& error) {
    std::error_code failure;
    const std::string levelFolder = root + "/" + LevelKeys::kLevelFolder;
    const std::string layoutFolder = root + "/" + LevelKeys::kLayoutFolder;
    for (const std::string& folder : {levelFolder, layoutFolder}) {
        std::filesystem::create_directories(folder, failure);
        if (failure) {
            error = "cannot make the folder \"" + folder + "\": " + failure.message();
            return false;
        }
    }
    const auto& levels = campaign.levels();
    for (std::size_t index = 0; index < levels.size(); ++index) {
        const std::string text = PlistWriter::document(levels[index].toEntries(), PlistWriter::ValueStyle::Text);
        // File numbers start at 1, so index 0 becomes level 1; layouts below follow the same rule,
        // which matches the layout numbers held in the levels.
        if (!writeFile(root + "/" + LevelKeys::levelPath(static_cast<int>(index) + 1), text, error)) return false;
    }
    const auto& layouts = campaign.layouts();
    for (std::size_t index = 0; index < layouts.size(); ++index) {
        const std::string text =
            PlistWriter::document(layouts[index].tiles.toEntries(), PlistWriter::ValueStyle::Integer);
        if (!writeFile(root + "/" + LevelKeys::layoutPath(static_cast<int>(index) + 1), text, error)) return false;
    }
    return removeOthers(levelFolder, LevelKeys::kLevelFilePrefix, static_cast<int>(levels.size()), error) &&
           removeOthers(layoutFolder, LevelKeys::kLayoutFilePrefix, static_cast<int>(layouts.size()), error);
}

bool LevelFilesWriter::writeFile(const std::string& path, const std::string& text, std::string& error) {
    // Written beside the final name and renamed, so that a failed run never
    // leaves a half-written file the game would load.
    const std::string partial = path + ".partial";
    {
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        file << text;
        // Output is buffered, so a full disk may show only at the flush. A file that failed to
        // open is caught here too. The enclosing block closes the file before the rename, which
        // some platforms refuse while it is open.
        if (!file.flush()) {
            error = "cannot write \"" + partial + "\"";
            return false;
        }
    }
    std::error_code failure;
    std::filesystem::rename(partial, path, failure);
    if (!failure) return true;
    error = "cannot rename \"" + partial + "\" to \"" + path + "\": " + failure.message();
    return false;
}

// Deletes the files whose number is above keep: with keep at 12, number 13 goes and 12 stays.
bool LevelFilesWriter::removeOthers(const std::string& folder, const std::string& prefix, int keep,
                                    std::string& error) {
    std::error_code failure;
    // Paths are gathered before anything is deleted, because removing entries during the walk
    // leaves it unspecified what the iterator still sees.
    std::vector<std::filesystem::path> stale;
    for (const auto& entry : std::filesystem::directory_iterator(folder, failure)) {
        if (LevelKeys::numberInFileName(entry.path().filename().string(), prefix) > keep) stale.push_back(entry.path());
    }
    for (const auto& path : stale) {
        // Stops at a failed listing or removal; the next remove would otherwise reset the error
        // code and hide it.
        if (failure) break;
        std::filesystem::remove(path, failure);
    }
    if (!failure) return true;
    error = "cannot tidy the folder \"" + folder + "\": " + failure.message();
    return false;
}

}  // namespace levelgen
