/*
 * Checks the level campaign from two sides: the property lists in the content folder, and a
 * campaign built in memory from the table and layouts in the source folder. The suite builds that
 * campaign once, and the tests then only read it. The first tests run the level checker over the
 * written files and compare them with the built values. The later ones work on the built campaign
 * alone and hold it to design rules on board size, pacing of enemies and items, bosses,
 * difficulty, room for items and reuse of layouts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/PropertyList.h"
#include "src/levelrules/EnemyKinds.h"
#include "src/levelrules/LevelKeys.h"
#include "src/levelrules/LevelRules.h"
#include "tools/levelcheck/LevelFolderCheck.h"
#include "tools/levelgen/Campaign.h"
#include "tools/levelgen/CampaignTable.h"

namespace {

using levelrules::EnemyKinds;
using levelrules::LevelKeys;
using levelrules::LevelValues;

const std::string kContent = BLASTMAZE_CONTENT_DIR;
const std::string kCampaign = BLASTMAZE_CAMPAIGN_DIR;
// Areas are numbered from 1, so the per-area vectors below have kAreas + 1 entries and leave index
// 0 unused.
constexpr int kAreas = 5;

// Uses EXPECT because the fatal ASSERT macros work only in functions returning void. After a
// failed read the caller still gets a map and carries on, so further failures may follow from the
// first.
engine::ValueMap readContent(const std::string& relativePath) {
    engine::ValueMap map;
    std::string error;
    EXPECT_TRUE(engine::PropertyList::readFile(kContent + "/" + relativePath, map, error)) << error;
    return map;
}

// The campaign as the build wrote it, and as levelgen reads its sources.
class CampaignTest : public ::testing::Test {
protected:
    // The order matters: build needs both the plans and the layout catalog. A failed ASSERT leaves
    // this function at once, so campaign_ is not built from sources that could not be read.
    static void SetUpTestSuite() {
        std::string error;
        std::vector<levelgen::LevelPlan> plans;
        levelgen::LayoutCatalog catalog;
        ASSERT_TRUE(levelgen::CampaignTable::readFile(kCampaign + "/campaign.txt", plans, error)) << error;
        ASSERT_TRUE(levelgen::LayoutCatalog::readFolder(kCampaign + "/layouts", catalog, error)) << error;
        ASSERT_TRUE(levelgen::Campaign::build(plans, catalog, campaign_, error)) << error;
    }

    static int areaOf(int level) { return LevelKeys::areaOfLevel(level); }
    // Levels count from 1 and the vectors from 0. There is no range check, so level must lie
    // between 1 and kLevelCount.
    static const LevelValues& values(int level) { return campaign_.levels()[level - 1]; }
    static const levelgen::LevelPlan& plan(int level) { return campaign_.plans()[level - 1]; }

    static levelgen::Campaign campaign_;
};

levelgen::Campaign CampaignTest::campaign_;

TEST_F(CampaignTest, EveryGeneratedLevelPassesLevelcheck) {
    levelcheck::FolderReport report;
    std::string error;
    ASSERT_TRUE(levelcheck::LevelFolderCheck::run(kContent, true, report, error)) << error;
    // Comparing the counts makes a run that looked at too few files fail even when it has no
    // findings.
    EXPECT_EQ(report.levelsChecked, LevelKeys::kLevelCount);
    EXPECT_EQ(report.layoutsChecked, static_cast<int>(campaign_.layouts().size()));
    // Reports each finding as its own failure, so one run shows them all.
    for (const levelcheck::Finding& finding : report.findings) ADD_FAILURE() << finding.line();
}

TEST_F(CampaignTest, FilesHoldExactlyTheirKeysAndMatchTheCampaign) {
    for (int level = 1; level <= LevelKeys::kLevelCount; ++level) {
        const engine::ValueMap map = readContent(LevelKeys::levelPath(level));
        std::set<std::string> keys;
        for (const auto& [key, value] : map) {
            keys.insert(key);
            EXPECT_EQ(value.getType(), engine::Value::Type::String) << level << " " << key;
        }
        // Comparing whole sets catches a missing key as well as an extra one.
        EXPECT_EQ(keys, LevelKeys::levelKeys()) << level;
        EXPECT_EQ(LevelValues::fromValueMap(map).toEntries(), values(level).toEntries()) << level;
    }
    for (std::size_t index = 0; index < campaign_.layouts().size(); ++index) {
        // Layout files are numbered from 1, so index 0 in the campaign belongs to layout 1.
        const engine::ValueMap map = readContent(LevelKeys::layoutPath(static_cast<int>(index) + 1));
        EXPECT_EQ(map.size(), LevelKeys::layoutKeys().size());
        EXPECT_EQ(levelrules::TileLayout::fromValueMap(map).toEntries(), campaign_.layouts()[index].tiles.toEntries());
    }
}

TEST_F(CampaignTest, AreaOneIsSmallAndBoardsGrowToFiftyColumns) {
    std::vector<int> widest(kAreas + 1, 0);
    // Starts at the upper limit so that the first level of each area lowers it, just as widest
    // starts at 0 to be raised.
    std::vector<int> narrowest(kAreas + 1, levelrules::kMaxLevelColumns);
    for (int level = 1; level <= LevelKeys::kLevelCount; ++level) {
        widest[areaOf(level)] = std::max(widest[areaOf(level)], values(level).levelColumns);
        narrowest[areaOf(level)] = std::min(narrowest[areaOf(level)], values(level).levelColumns);
    }
    EXPECT_EQ(narrowest[1], 11);
    EXPECT_EQ(widest[1], 15);
    for (int area = 2; area <= kAreas; ++area) {
        // The widest board must grow with each area, while the narrowest may stay the same but not
        // shrink.
        EXPECT_GT(widest[area], widest[area - 1]) << area;
        EXPECT_GE(narrowest[area], narrowest[area - 1]) << area;
    }
    EXPECT_EQ(widest[kAreas], levelrules::kMaxLevelColumns);
}

TEST_F(CampaignTest, EnemiesComeInOneNewThingAtATimeAndAllKindsAreUsed) {
    std::set<int> kindsSeen;
    std::set<int> itemsSeen;
    std::vector<std::set<int>> kindsByArea(kAreas + 1);
    for (int level = 1; level <= LevelKeys::kLevelCount; ++level) {
        int newThings = 0;
        for (const levelgen::EnemyPlan& enemy : plan(level).enemies) {
            // insert reports true only the first time a kind appears, so several groups of one new
            // kind in a level count as a single novelty.
            if (kindsSeen.insert(enemy.kind).second) ++newThings;
            kindsByArea[areaOf(level)].insert(enemy.kind);
        }
        for (int item = 0; item < LevelKeys::kPowerUpKinds; ++item) {
            // Items share the counter with enemies: a level bringing both a new enemy kind and a
            // new item counts 2 and fails.
            if (plan(level).powerUps[item] > 0 && itemsSeen.insert(item).second) ++newThings;
        }
        // The first level brings the basics; every later one at most one novelty.
        if (level > 1) {
            EXPECT_LE(newThings, 1) << "level " << level;
        }
    }
    EXPECT_EQ(kindsSeen.size(), static_cast<std::size_t>(EnemyKinds::kCount));
    EXPECT_EQ(itemsSeen.size(), static_cast<std::size_t>(LevelKeys::kPowerUpKinds));
    // Holds the kinds met in previous areas. It is empty for area 1, so all kinds there count as
    // fresh; each area, bosses included, must add between 2 and 7.
    std::set<int> earlier;
    for (int area = 1; area <= kAreas; ++area) {
        std::set<int> fresh;
        for (int kind : kindsByArea[area]) {
            if (earlier.count(kind) == 0) fresh.insert(kind);
        }
        EXPECT_GE(fresh.size(), 2u) << "area " << area;
        EXPECT_LE(fresh.size(), 7u) << "area " << area;
        earlier.insert(kindsByArea[area].begin(), kindsByArea[area].end());
    }
}

TEST_F(CampaignTest, BossesGuardTheLastLevelOfEveryAreaAndOnlyMilestones) {
    for (int level = 1; level <= LevelKeys::kLevelCount; ++level) {
        bool boss = false;
        for (const levelgen::EnemyPlan& enemy : plan(level).enemies) boss = boss || EnemyKinds::isBoss(enemy.kind);
        // True at the middle and the end of each area. If an area had 20 levels, these would be
        // levels 10, 20, 30 and so on. The comparison below works both ways, so a missing boss and
        // a stray one both fail.
        const bool milestone = level % (LevelKeys::kLevelsPerArea / 2) == 0;
        EXPECT_EQ(boss, milestone) << "level " << level;
    }
}

TEST_F(CampaignTest, AreaOneIsGentleAndLaterAreasAreHarder) {
    std::vector<int> toughest(kAreas + 1, 0);
    std::vector<int> crowd(kAreas + 1, 0);
    for (int level = 1; level <= LevelKeys::kLevelCount; ++level) {
        int enemies = 0;
        for (const levelgen::EnemyPlan& enemy : plan(level).enemies) {
            enemies += enemy.quantity;
            // Bosses are left out of the health comparison, which would otherwise reflect them
            // rather than the ordinary enemies, but they still count towards the crowd.
            if (!EnemyKinds::isBoss(enemy.kind)) toughest[areaOf(level)] = std::max(toughest[areaOf(level)], enemy.health);
        }
        // The largest number of enemies in a single level of the area, not the area's total.
        crowd[areaOf(level)] = std::max(crowd[areaOf(level)], enemies);
        if (areaOf(level) == 1) {
            EXPECT_LE(enemies, 7) << "level " << level;
        }
    }
    EXPECT_LE(toughest[1], 2);
    for (int area = 2; area <= kAreas; ++area) {
        EXPECT_GE(toughest[area], toughest[area - 1]) << area;
        EXPECT_GT(crowd[area], crowd[area - 1]) << area;
    }
}

TEST_F(CampaignTest, EveryListedItemIsPlacedWhateverTheDraws) {
    for (int level = 1; level <= LevelKeys::kLevelCount; ++level) {
        const LevelValues& levelValues = values(level);
        // Adds up coins and power-ups. With 3 coins and power-up counts of 1 and 2 there are 6
        // items, so 7 breakable tiles are required.
        int items = levelValues.goldCount;
        for (int count : levelValues.powerUpCounts) items += count;
        const levelrules::TileLayout& tiles = campaign_.layoutOf(level).tiles;
        // One tile for the key, one for each item and coin.
        EXPECT_GE(levelrules::LevelRules::guaranteedBreakableTiles(levelValues, tiles), 1 + items)
            << "level " << level;
    }
}

TEST_F(CampaignTest, LayoutFamiliesAndFilesAreShared) {
    std::map<std::string, int> levelsByFamily;
    std::map<int, int> levelsByLayout;
    for (int level = 1; level <= LevelKeys::kLevelCount; ++level) {
        ++levelsByFamily[campaign_.layoutOf(level).family];
        ++levelsByLayout[values(level).layoutNumber];
    }
    EXPECT_GE(levelsByFamily.size(), 4u);
    // Each family has to serve at least 10 levels and each layout in use at least 2, so a layout
    // drawn for a single level fails.
    for (const auto& [family, count] : levelsByFamily) EXPECT_GE(count, 10) << family;
    for (const auto& [layout, count] : levelsByLayout) EXPECT_GE(count, 2) << "layout " << layout;
}

}  // namespace
