#pragma once

#include <string>

#include "tools/levelgen/Campaign.h"

namespace levelgen {

// Readable views of a campaign for its designers: every level spelt out, and
// what each area brings.
class CampaignSummary {
public:
    // One line per level with everything its files will say.
    static std::string listing(const Campaign& campaign);
    // A Markdown table, one row per area: levels, board widths, layout
    // families, the enemy kinds and items it brings in, and its boss levels.
    static std::string areaTable(const Campaign& campaign);

private:
    static std::string itemsOf(const LevelPlan& plan);
    static std::string enemiesOf(const LevelPlan& plan);
};

}  // namespace levelgen
