/*
 * Turns a campaign into two texts: a listing with one line per level, and a Markdown table with
 * one row per area. Both read the plans and the built level values side by side, where index 0 is
 * level 1. The table walks the levels in ascending order and carries the sets of kinds and items
 * already seen from one area to the next, so its "brought in" columns depend on that order. It
 * indexes levels without a bounds check, so it needs a campaign that holds them all.
 */
#include "tools/levelgen/CampaignSummary.h"

#include <algorithm>
#include <set>

#include "src/levelrules/EnemyKinds.h"
#include "tools/levelgen/CampaignTable.h"

namespace levelgen {

namespace {

using levelrules::EnemyKinds;
using levelrules::LevelKeys;

constexpr int kAreaCount = LevelKeys::kLevelCount / LevelKeys::kLevelsPerArea;

// The comma goes in only once there is text before it, so none leads or trails. An empty list
// becomes "-", which keeps a table cell from being blank.
std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
    return text.empty() ? "-" : text;
}

// Gold has its own field in the plan, while its item number lies one past the last power-up, so it
// must be caught before powerUps is indexed.
int countOf(const LevelPlan& plan, int item) {
    return item == CampaignTable::kGoldItem ? plan.gold : plan.powerUps[item];
}

}  // namespace

std::string CampaignSummary::listing(const Campaign& campaign) {
    std::string text;
    for (std::size_t index = 0; index < campaign.plans().size(); ++index) {
        const LevelPlan& plan = campaign.plans()[index];
        const levelrules::LevelValues& values = campaign.levels()[index];
        const levelrules::Cell start = values.start();
        text += "level " + std::to_string(plan.level) + ": " + plan.layout + " (layout " +
                std::to_string(values.layoutNumber) + "), " + std::to_string(values.levelColumns) +
                " columns, start " + std::to_string(start.column) + "," + std::to_string(start.row) + ", crates " +
                std::to_string(plan.crates) + " | items " + itemsOf(plan) + " | enemies " + enemiesOf(plan) + "\n";
    }
    return text;
}

std::string CampaignSummary::areaTable(const Campaign& campaign) {
    std::string text =
        "| Area | Levels | Board widths | Layout families | Enemy kinds brought in (first level) | Items brought in | "
        "Boss levels |\n"
        "|---|---|---|---|---|---|---|\n";
    // Declared outside the area loop on purpose: reset per area, they would list a kind again in
    // each area that uses it.
    std::set<int> kindsSeen;
    std::set<int> itemsSeen;
    for (int area = 1; area <= kAreaCount; ++area) {
        const int first = (area - 1) * LevelKeys::kLevelsPerArea + 1;
        const int last = area * LevelKeys::kLevelsPerArea;
        // Both start at the far end of the allowed widths, so the area's first level replaces
        // them.
        int narrowest = levelrules::kMaxLevelColumns;
        int widest = 0;
        std::vector<std::string> kinds;
        std::vector<std::string> items;
        std::vector<std::string> bosses;
        std::vector<std::string> families;
        for (int level = first; level <= last; ++level) {
            const std::string& family = campaign.layoutOf(level).family;
            // A linear search in a vector rather than a set keeps the families in the order the
            // levels first use them.
            if (std::find(families.begin(), families.end(), family) == families.end()) families.push_back(family);
            const LevelPlan& plan = campaign.plans()[level - 1];
            narrowest = std::min(narrowest, campaign.levels()[level - 1].levelColumns);
            widest = std::max(widest, campaign.levels()[level - 1].levelColumns);
            std::vector<std::string> levelBosses;
            for (const EnemyPlan& enemy : plan.enemies) {
                // insert reports true only the first time a kind goes in, so the level shown is
                // the one that introduces it.
                if (kindsSeen.insert(enemy.kind).second) {
                    kinds.push_back(CampaignTable::enemyName(enemy.kind) + " (" + std::to_string(level) + ")");
                }
                if (EnemyKinds::isBoss(enemy.kind)) levelBosses.push_back(CampaignTable::enemyName(enemy.kind));
            }
            for (int item = 0; item <= CampaignTable::kGoldItem; ++item) {
                // The count is tested first, so an item that a level lacks is not marked as seen
                // too early.
                if (countOf(plan, item) > 0 && itemsSeen.insert(item).second) {
                    items.push_back(CampaignTable::itemName(item) + " (" + std::to_string(level) + ")");
                }
            }
            if (!levelBosses.empty()) bosses.push_back(std::to_string(level) + " (" + joined(levelBosses) + ")");
        }
        text += "| " + std::to_string(area) + " | " + std::to_string(first) + "–" + std::to_string(last) + " | " +
                std::to_string(narrowest) + "–" + std::to_string(widest) + " | " + joined(families) + " | " +
                joined(kinds) + " | " +
                joined(items) + " | " + joined(bosses) + " |\n";
    }
    return text;
}

std::string CampaignSummary::itemsOf(const LevelPlan& plan) {
    std::vector<std::string> parts;
    for (int item = 0; item <= CampaignTable::kGoldItem; ++item) {
        if (countOf(plan, item) > 0) parts.push_back(CampaignTable::itemName(item) + " " + std::to_string(countOf(plan, item)));
    }
    return joined(parts);
}

std::string CampaignSummary::enemiesOf(const LevelPlan& plan) {
    std::vector<std::string> parts;
    for (const EnemyPlan& enemy : plan.enemies) {
        std::string part = CampaignTable::enemyName(enemy.kind) + " x" + std::to_string(enemy.quantity) + " h" +
                           std::to_string(enemy.health);
        // Position 0 means no fixed cell was given, so nothing is printed for it.
        if (enemy.position > 0) {
            const levelrules::Cell cell = levelrules::decodeCell(enemy.position);
            part += " @" + std::to_string(cell.column) + ":" + std::to_string(cell.row);
        }
        parts.push_back(part);
    }
    return joined(parts);
}

}  // namespace levelgen
