#pragma once

#include <string>
#include <vector>

#include "tools/levelgen/LevelPlan.h"

namespace levelgen {

// The campaign as a designer writes it: one line per level or per run of
// levels, five fields separated by '|':
//
//   LEVELS | LAYOUT | CRATES | ITEMS | ENEMIES
//   1-4    | arena-11 | 6..9 | bomb 1, gold 2 | e1 x2..3
//
// LEVELS is "N" or "A-B"; LAYOUT names a drawing in the layouts folder;
// CRATES is how many random breakable tiles to scatter; ITEMS lists
// "KIND COUNT" pairs (armor bomb control kick life power speed time gold);
// ENEMIES lists slots "KIND [xQUANTITY] [hHEALTH] [@COLUMN:ROW]" with kinds
// e1 … e20 and boss1 … boss5, one enemy of health 1 on random cells by
// default. Any number may be a range "A..B", which runs evenly from A on the
// first level of the run to B on its last. '-' is an empty field; '#' starts
// a comment. Together the lines cover levels 1 … 250 once each, in order.
class CampaignTable {
public:
    static bool parse(const std::string& text, std::vector<LevelPlan>& out, std::string& error);
    static bool readFile(const std::string& path, std::vector<LevelPlan>& out, std::string& error);

    // "e1" … "e20", "boss1" … "boss5".
    static std::string enemyName(int kind);
    // "armor" … "time" for the power-up kinds 0 … 7, "gold" for 8.
    static std::string itemName(int item);
    static constexpr int kGoldItem = levelrules::LevelKeys::kPowerUpKinds;
};

}  // namespace levelgen
