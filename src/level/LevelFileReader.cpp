/*
 * Loads a level and decides whether it may be built. The level file is read first because its
 * layoutNumber says which layout file to open; FileRules then checks the raw maps, and LayoutRules
 * and LevelRules the converted values. An unreadable file and a broken rule are reported the same
 * way, as one line in the error string.
 */
#include "src/level/LevelFileReader.h"

#include <algorithm>
#include <vector>

#include "engine/assets/FileUtils.h"
#include "engine/assets/PropertyList.h"
#include "src/levelrules/FileRules.h"
#include "src/levelrules/LayoutRules.h"
#include "src/levelrules/LevelKeys.h"
#include "src/levelrules/LevelRules.h"

using namespace levelrules;

bool LevelFileReader::read(int level, LevelValues& values, TileLayout& layout, std::string& error) {
    const std::string levelPath = LevelKeys::levelPath(level);
    engine::ValueMap levelMap;
    if (!readPropertyFile(levelPath, levelMap, error)) return false;
    values = LevelValues::fromValueMap(levelMap);
    const std::string layoutPath = LevelKeys::layoutPath(values.layoutNumber);
    engine::ValueMap layoutMap;
    if (!readPropertyFile(layoutPath, layoutMap, error)) return false;
    layout = TileLayout::fromValueMap(layoutMap);

    std::vector<Violation> violations;
    FileRules::check(levelMap, LevelKeys::levelKeys(), Violation::File::Level, violations);
    FileRules::check(layoutMap, LevelKeys::layoutKeys(), Violation::File::Layout, violations);
    // This check and the next run only while nothing has been found, so they never judge values
    // converted from a file that FileRules has faulted.
    if (violations.empty()) violations = LayoutRules::check(layout);
    if (violations.empty()) violations = LevelRules::check(values, layout);
    // Only a violation for which stopsTheBuild holds refuses the level; others are passed over.
    // The values and layout are filled by now, even if the result is false.
    const auto first = std::find_if(violations.begin(), violations.end(),
                                    [](const Violation& violation) { return stopsTheBuild(violation.rule); });
    if (first == violations.end()) return true;
    const std::string& file = first->file == Violation::File::Layout ? layoutPath : levelPath;
    error = first->line(file);
    return false;
}

bool LevelFileReader::readValues(int level, LevelValues& values, std::string& error) {
    engine::ValueMap levelMap;
    if (!readPropertyFile(LevelKeys::levelPath(level), levelMap, error)) return false;
    values = LevelValues::fromValueMap(levelMap);
    return true;
}

bool LevelFileReader::readPropertyFile(const std::string& name, engine::ValueMap& out, std::string& error) {
    std::string text;
    std::string reason;
    if (engine::FileUtils::getInstance().getContents(name, text, reason) &&
        engine::PropertyList::readString(text, out, reason)) {
        return true;
    }
    error = name + ": " + ruleName(Rule::UnreadableFile) + ": " + reason;
    return false;
}
