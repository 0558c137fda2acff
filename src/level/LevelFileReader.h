#pragma once

#include <string>

#include "engine/core/Value.h"
#include "src/levelrules/LevelValues.h"
#include "src/levelrules/TileLayout.h"

// Reads a level's property file and its fixed-tile layout file and holds
// them to the rules levelcheck holds them to, winnability apart, so that a
// level that breaks one is refused before anything is built, with the file,
// key and rule levelcheck names.
class LevelFileReader {
public:
    // False, with `error` naming the file and the first broken rule, when
    // either file cannot be read or the level breaks a rule.
    static bool read(int level, levelrules::LevelValues& values, levelrules::TileLayout& layout, std::string& error);
    // The property file's values alone, neither its layout read nor the
    // rules checked: enough to look over many levels at once, cheaply.
    static bool readValues(int level, levelrules::LevelValues& values, std::string& error);

private:
    static bool readPropertyFile(const std::string& name, engine::ValueMap& out, std::string& error);
};
