#pragma once

#include <vector>

#include "src/levelrules/LevelValues.h"
#include "src/levelrules/TileLayout.h"
#include "src/levelrules/Violation.h"

namespace levelcheck {

// The builder's rules (LevelRules) and on top of them what makes the level
// winnable: the start, every tile that may hide the key, every cell an enemy
// may stand on and every cell the door may be drawn on are connected for the
// player, whatever the builder draws.
class WinnableLevelRules {
public:
    static std::vector<levelrules::Violation> check(const levelrules::LevelValues& values,
                                                    const levelrules::TileLayout& layout);

private:
    WinnableLevelRules(const levelrules::LevelValues& values, const levelrules::TileLayout& layout);

    void checkReachable();
    void add(levelrules::Violation::File file, const std::string& key, const std::string& text);

    const levelrules::LevelValues& values_;
    const levelrules::TileLayout& layout_;
    // The layout once fixed-position enemies have emptied their cells.
    levelrules::TileLayout board_;
    std::vector<levelrules::Violation> violations_;
};

}  // namespace levelcheck
