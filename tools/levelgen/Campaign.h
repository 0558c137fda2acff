#pragma once

#include <string>
#include <vector>

#include "src/levelrules/LevelValues.h"
#include "src/levelrules/TileLayout.h"
#include "tools/levelgen/LayoutCatalog.h"
#include "tools/levelgen/LevelPlan.h"

namespace levelgen {

// A layout file as levelgen writes it: a drawing in one area's style.
struct CampaignLayout {
    std::string drawing;
    std::string family;
    int style = 0;
    levelrules::TileLayout tiles;
};

// The whole campaign, ready to be written: the values of levels 1 … 250 and
// the layout files they use, numbered from 1 in the order levels first use
// them. A drawing used in two areas becomes two layout files, one per style.
class Campaign {
public:
    // False, with every problem listed one per line in `error`, when a plan
    // names an unknown drawing or makes a level that breaks a rule.
    static bool build(const std::vector<LevelPlan>& plans, const LayoutCatalog& catalog, Campaign& out,
                      std::string& error);

    const std::vector<LevelPlan>& plans() const { return plans_; }
    const std::vector<levelrules::LevelValues>& levels() const { return levels_; }
    const std::vector<CampaignLayout>& layouts() const { return layouts_; }
    const CampaignLayout& layoutOf(int level) const { return layouts_[levels_[level - 1].layoutNumber - 1]; }

private:
    int layoutNumberFor(const LayoutDrawing& drawing, int style);
    levelrules::LevelValues valuesFor(const LevelPlan& plan, const LayoutDrawing& drawing);
    std::string violationsOf(const LevelPlan& plan) const;

    std::vector<LevelPlan> plans_;
    std::vector<levelrules::LevelValues> levels_;
    std::vector<CampaignLayout> layouts_;
};

}  // namespace levelgen
