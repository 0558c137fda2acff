/*
 * Checks the level and layout files under one root folder and gathers what is wrong into a report.
 * Layout files are read first and kept by number, then each level file is checked on its own and
 * together with the layout it names, and last come the gaps in the level numbers. A broken file
 * becomes a finding and the check goes on, so one run reports on the whole folder.
 */
#include "tools/levelcheck/LevelFolderCheck.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/assets/FileUtils.h"
#include "engine/assets/PropertyList.h"
#include "src/levelrules/FileRules.h"
#include "src/levelrules/LayoutRules.h"
#include "src/levelrules/LevelKeys.h"
#include "src/levelrules/LevelValues.h"
#include "tools/levelcheck/WinnableLevelRules.h"

namespace levelcheck {

using levelrules::LayoutRules;
using levelrules::LevelKeys;
using levelrules::LevelValues;
using levelrules::Rule;
using levelrules::TileLayout;
using levelrules::Violation;

namespace {

// Stands in for the key of a finding about a whole file.
constexpr const char* kWholeFile = "(file)";

// Looked at before anything opens the file: opening a FIFO waits for a
// writer, and a device such as /dev/zero never ends.
bool isPlainFile(const std::string& path, std::string& error) {
    std::error_code failure;
    // Status follows symbolic links, so a link to a plain file passes. With the error code given,
    // a failure is returned and not thrown.
    const std::filesystem::file_status status = std::filesystem::status(path, failure);
    if (std::filesystem::is_regular_file(status)) return true;
    if (std::filesystem::is_directory(status)) {
        error = "it is a folder";
    } else if (std::filesystem::exists(status)) {
        error = "it is not a plain file (a FIFO, a device or a socket)";
    } else {
        error = "it cannot be found" + (failure ? " (" + failure.message() + ")" : std::string());
    }
    return false;
}

}  // namespace

std::string Finding::line() const {
    std::string text = violation.line(file);
    // Level 0 means that no level needs naming. For a layout's finding that arose with level 7, "
    // (in level 7)" is added.
    if (level > 0) text += " (in level " + std::to_string(level) + ")";
    return text;
}

// False means the check could not be made at all, and `report` is then left as it was. Findings,
// however many, still give true.
bool LevelFolderCheck::run(const std::string& root, bool requireAllLevels, FolderReport& report, std::string& error) {
    std::error_code failure;
    if (!std::filesystem::is_directory(root, failure)) {
        error = "\"" + root + "\" is not a folder";
        return false;
    }
    const std::vector<int> levels = numberedFiles(root + "/" + LevelKeys::kLevelFolder, LevelKeys::kLevelFilePrefix);
    // When all levels are required an empty folder is no error here: each level is then reported
    // as missing below.
    if (levels.empty() && !requireAllLevels) {
        error = "no level files (" + std::string(LevelKeys::kLevelFolder) + "/" + LevelKeys::kLevelFilePrefix +
                "<n>" + LevelKeys::kFileSuffix + ") under \"" + root + "\"";
        return false;
    }
    LevelFolderCheck check(root);
    // Layouts go before levels, because checkLevelFile looks its layout up among those already
    // read.
    for (int number : numberedFiles(root + "/" + LevelKeys::kLayoutFolder, LevelKeys::kLayoutFilePrefix)) {
        check.checkLayoutFile(number);
    }
    for (int level : levels) check.checkLevelFile(level);
    // The game plays levels one after another, so a gap below the last level
    // is a level that cannot be built, asked for or not.
    const int lastLevel = requireAllLevels || levels.empty() ? LevelKeys::kLevelCount : levels.back();
    // With files 1, 2 and 4, level 3 is reported; if all levels are required, so is each one from
    // 5 up to kLevelCount. The binary search relies on the sorted list from numberedFiles.
    for (int level = 1; level <= lastLevel; ++level) {
        if (std::binary_search(levels.begin(), levels.end(), level)) continue;
        check.addFinding(LevelKeys::levelPath(level), 0,
                         {Violation::File::Level, kWholeFile, Rule::MissingLevel, "the file is missing"});
    }
    report = std::move(check.report_);
    return true;
}

void LevelFolderCheck::checkLayoutFile(int number) {
    const std::string path = LevelKeys::layoutPath(number);
    engine::ValueMap map;
    // A layout that cannot be read stays out of layouts_, so each level that names it gets a
    // finding as well.
    if (!readFile(path, LevelKeys::layoutKeys(), Violation::File::Layout, map)) return;
    ++report_.layoutsChecked;
    layouts_[number] = TileLayout::fromValueMap(map);
    for (const Violation& violation : LayoutRules::check(layouts_[number])) addFinding(path, 0, violation);
}

void LevelFolderCheck::checkLevelFile(int level) {
    const std::string path = LevelKeys::levelPath(level);
    engine::ValueMap map;
    if (!readFile(path, LevelKeys::levelKeys(), Violation::File::Level, map)) return;
    ++report_.levelsChecked;

    const LevelValues values = LevelValues::fromValueMap(map);
    const TileLayout* layout = layoutNumbered(values.layoutNumber);
    if (layout == nullptr) {
        addFinding(path, 0,
                   {Violation::File::Level, LevelKeys::randomItem(LevelKeys::kLayoutNumber), Rule::UnreadableFile,
                    "layout file " + LevelKeys::layoutPath(values.layoutNumber) + " is missing or unreadable"});
        return;
    }
    const std::string layoutPath = LevelKeys::layoutPath(values.layoutNumber);
    for (const Violation& violation : WinnableLevelRules::check(values, *layout)) {
        // The rules look at level and layout together, so a violation can lie in either file. For
        // level 12 on layout 3, one in the layout is filed under layout 3 with level 12 beside it;
        // one in the level file gets 0, as its path already names the level.
        const bool inLayout = violation.file == Violation::File::Layout;
        addFinding(inLayout ? layoutPath : path, inLayout ? level : 0, violation);
    }
}

// Null when no such layout was read. It uses find because operator[] would add an empty layout for
// a missing number. The pointer leads into layouts_.
const TileLayout* LevelFolderCheck::layoutNumbered(int number) {
    const auto found = layouts_.find(number);
    return found == layouts_.end() ? nullptr : &found->second;
}

bool LevelFolderCheck::readFile(const std::string& relativePath, const std::set<std::string>& knownKeys,
                                Violation::File file, engine::ValueMap& map) {
    const std::string path = root_ + "/" + relativePath;
    std::string error;
    std::string text;
    // The order matters: the test for a plain file has to come before the read. The first step
    // that fails ends the chain, and `error` holds its reason.
    if (!isPlainFile(path, error) || !engine::FileUtils::readFile(path, text, error) ||
        !engine::PropertyList::readString(text, map, error)) {
        addFinding(relativePath, 0,
                   {file, kWholeFile, Rule::UnreadableFile, "cannot be read: " + error});
        return false;
    }
    std::vector<Violation> violations;
    // Violations found here are recorded but the file still counts as read, so the caller goes on
    // to the rules on its values.
    levelrules::FileRules::check(map, knownKeys, file, violations);
    for (const Violation& violation : violations) addFinding(relativePath, 0, violation);
    return true;
}

void LevelFolderCheck::addFinding(const std::string& file, int level, const Violation& violation) {
    report_.findings.push_back({file, level, violation});
}

std::vector<int> LevelFolderCheck::numberedFiles(const std::string& folder, const std::string& prefix) {
    std::vector<int> numbers;
    std::error_code failure;
    // A folder that cannot be opened gives an empty range, so a missing folder looks like one
    // without numbered files.
    for (const auto& entry : std::filesystem::directory_iterator(folder, failure)) {
        // Whatever stands under a level's name counts as that level, so that
        // a folder or a FIFO there is reported, not passed over.
        const int number = LevelKeys::numberInFileName(entry.path().filename().string(), prefix);
        if (number > 0) numbers.push_back(number);
    }
    // A directory is listed in no set order; sorting keeps the findings in number order and serves
    // the search and levels.back() in run.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

}  // namespace levelcheck
