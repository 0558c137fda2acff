/*
 * Turns level plans into the values and layouts of a whole campaign and checks each level as it is
 * added. A plan's drawing is looked up by name and rendered in the style of the level's area, and
 * levels that need the same drawing in the same style share one layout. Problems are collected
 * over all plans, so one run names them all. The caller receives the campaign only if there are
 * none.
 */
#include "tools/levelgen/Campaign.h"

#include "src/levelrules/LayoutRules.h"
#include "src/levelrules/TileTypes.h"
#include "tools/levelcheck/WinnableLevelRules.h"

namespace levelgen {

namespace {

using levelrules::LevelKeys;
using levelrules::TileTypes;

// Each area has its own look: its pair of floor pictures, and walls, blocks
// and crates (random ones too) in its own style.
constexpr int kFloorsPerArea = 2;

}  // namespace

bool Campaign::build(const std::vector<LevelPlan>& plans, const LayoutCatalog& catalog, Campaign& out,
                     std::string& error) {
    Campaign campaign;
    std::string problems;
    for (const LevelPlan& plan : plans) {
        const LayoutDrawing* drawing = catalog.find(plan.layout);
        if (drawing == nullptr) {
            problems += "line " + std::to_string(plan.line) + ": level " + std::to_string(plan.level) +
                        ": no layout drawing named \"" + plan.layout + "\"\n";
            continue;
        }
        // Plans and levels grow together, so the same index names the same level in both. The
        // check comes last because violationsOf() reads the newest entry of levels_.
        campaign.plans_.push_back(plan);
        campaign.levels_.push_back(campaign.valuesFor(plan, *drawing));
        problems += campaign.violationsOf(plan);
    }
    if (!problems.empty()) {
        // Cuts off the last line break, as each problem ends with one.
        error = problems.substr(0, problems.size() - 1);
        return false;
    }
    // Reached only without problems, so a failed build leaves the caller's campaign as it was.
    out = std::move(campaign);
    return true;
}

int Campaign::layoutNumberFor(const LayoutDrawing& drawing, int style) {
    for (std::size_t index = 0; index < layouts_.size(); ++index) {
        if (layouts_[index].drawing == drawing.name() && layouts_[index].style == style) {
            return static_cast<int>(index) + 1;
        }
    }
    // Numbers start at 1: the first layout is stored at index 0 and the size after adding it is 1,
    // which matches the index + 1 returned for a reused one.
    layouts_.push_back({drawing.name(), drawing.family(), style, drawing.tilesInStyle(style)});
    return static_cast<int>(layouts_.size());
}

levelrules::LevelValues Campaign::valuesFor(const LevelPlan& plan, const LayoutDrawing& drawing) {
    const int area = LevelKeys::areaOfLevel(plan.level);
    levelrules::LevelValues values;
    values.levelColumns = drawing.width();
    // Area 1 gets the first breakable type and area 3 the one two places later.
    values.randomTileType = TileTypes::kBreakableFirst + area - 1;
    values.randomTileCount = plan.crates;
    values.startCode = levelrules::encodeCell(drawing.start());
    // Each area takes the next pair of floors: area 1 has 1 and 2, area 3 has 5 and 6.
    values.floorTypeA = kFloorsPerArea * area - 1;
    values.floorTypeB = kFloorsPerArea * area;
    values.layoutNumber = layoutNumberFor(drawing, area);
    values.powerUpCounts = plan.powerUps;
    values.goldCount = plan.gold;
    // Slots beyond the plan's enemies keep their default values.
    for (std::size_t slot = 0; slot < plan.enemies.size(); ++slot) {
        const EnemyPlan& enemy = plan.enemies[slot];
        values.slots[slot] = {enemy.kind, enemy.health, enemy.quantity, enemy.position};
    }
    return values;
}

std::string Campaign::violationsOf(const LevelPlan& plan) const {
    const levelrules::LevelValues& values = levels_.back();
    // Layout numbers start at 1, the vector at 0.
    const CampaignLayout& layout = layouts_[values.layoutNumber - 1];
    std::vector<levelrules::Violation> violations = levelrules::LayoutRules::check(layout.tiles);
    // A shared layout is checked again for every level that uses it, since whether it can be won
    // also depends on that level's values.
    for (const levelrules::Violation& violation : levelcheck::WinnableLevelRules::check(values, layout.tiles)) {
        violations.push_back(violation);
    }
    std::string text;
    for (const levelrules::Violation& violation : violations) {
        text += "line " + std::to_string(plan.line) + ": level " + std::to_string(plan.level) + " (" + plan.layout +
                "): " + violation.key + ": " + violation.text + "\n";
    }
    return text;
}

}  // namespace levelgen
