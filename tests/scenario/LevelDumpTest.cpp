/*
 * Dumps levels from the simulator and checks each dump against the level and layout files it was
 * built from. The draws are random, so DumpCheck does not expect exact positions but tests the
 * rules that hold for any seed: fixed tiles, enemy placement, cells kept free, and the counts of
 * random tiles and items. Its checks build on one another, as the enemies found decide which cells
 * are kept free, and those decide where random tiles may lie. The parameterised test covers the
 * levels by area and seed, and a last test compares whole dumps for equal and different seeds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/assets/PropertyList.h"
#include "src/levelrules/EnemyKinds.h"
#include "src/levelrules/LevelKeys.h"
#include "src/levelrules/LevelRules.h"
#include "src/levelrules/TileTypes.h"
#include "tests/scenario/SimProcess.h"

namespace scenariotest {
namespace {

using levelrules::Cell;
using levelrules::EnemyKinds;
using levelrules::EnemySlot;
using levelrules::LevelKeys;
using levelrules::LevelValues;
using levelrules::TileLayout;
using levelrules::TileTypes;
using nlohmann::json;

constexpr int kRows = levelrules::kBoardRows;
const std::string kContent = BLASTMAZE_CONTENT_DIR;

// The level file is read first because it names the layout to read. On false the outputs are not
// to be used: values may already be filled while layout is not.
bool readFiles(int level, LevelValues& values, TileLayout& layout) {
    engine::ValueMap levelMap;
    engine::ValueMap layoutMap;
    std::string error;
    if (!engine::PropertyList::readFile(kContent + "/" + LevelKeys::levelPath(level), levelMap, error)) return false;
    values = LevelValues::fromValueMap(levelMap);
    if (!engine::PropertyList::readFile(kContent + "/" + LevelKeys::layoutPath(values.layoutNumber), layoutMap, error)) {
        return false;
    }
    layout = TileLayout::fromValueMap(layoutMap);
    return true;
}

// The pair holds the column first, whereas the dump's tile table is indexed by row first, as in
// dumped().
Cell cellOf(const json& pair) { return {pair[0].get<int>(), pair[1].get<int>()}; }

// What one dump must show of the files it was built from, whatever the draws.
class DumpCheck {
public:
    // Keeps references to its arguments, so they must outlive the check. The board is worked out
    // once from the files and is what the tiles in the dump are compared with.
    DumpCheck(const json& dump, const LevelValues& values, const TileLayout& layout)
        : dump_(dump), values_(values), layout_(layout),
          board_(levelrules::LevelRules::boardWithFixedEnemies(values, layout)) {}

    // The order matters: checkEnemies collects the enemy cells that checkKeptFree needs, and
    // checkKeptFree fills the set that checkRandomTiles leaves out. Run earlier, the later checks
    // would work on empty collections.
    void run() {
        const int columns = values_.levelColumns;
        EXPECT_EQ(dump_["levelColumns"], columns);
        EXPECT_EQ(cellOf(dump_["start"]), values_.start());
        const Cell door = cellOf(dump_["door"]);
        EXPECT_EQ(door.column, columns - 2);
        EXPECT_EQ(layout_.type(door), TileTypes::kEmpty);
        checkTiles();
        checkEnemies();
        checkKeptFree(door);
        checkRandomTiles();
        checkItems();
    }

private:
    int dumped(Cell cell) const { return dump_["tiles"][cell.row][cell.column].get<int>(); }
    bool isUsed(Cell cell) const { return cell.column < values_.levelColumns; }

    void checkTiles() const {
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < levelrules::kBoardColumns; ++column) {
                const Cell cell = {column, row};
                // Columns past the level's width must match the board even where it is empty, so
                // no random tile may appear there.
                if (!isUsed(cell) || board_.type(cell) != TileTypes::kEmpty) {
                    EXPECT_EQ(dumped(cell), board_.type(cell)) << "fixed tile at " << levelrules::cellText(cell);
                    continue;
                }
                EXPECT_TRUE(dumped(cell) == TileTypes::kEmpty || dumped(cell) == values_.randomTileType)
                    << levelrules::cellText(cell);
            }
        }
    }

    // Enemies come slot by slot: fixed ones on their cell, random ones on an
    // empty cell at least 160 units from the start.
    void checkEnemies() {
        // Runs on across the slots, because the dump lists the enemies in one sequence. The check
        // after the loop then catches enemies that belong to no slot.
        std::size_t next = 0;
        const json& enemies = dump_["enemies"];
        for (const EnemySlot& slot : values_.slots) {
            if (!slot.placesEnemies()) continue;
            for (int i = 0; i < slot.quantity; ++i, ++next) {
                ASSERT_LT(next, enemies.size());
                const json& enemy = enemies[next];
                const Cell cell = {enemy["col"].get<int>(), enemy["row"].get<int>()};
                EXPECT_EQ(enemy["type"], slot.kind);
                EXPECT_EQ(enemy["health"], slot.health);
                if (slot.hasRandomCells()) {
                    EXPECT_TRUE(levelrules::LevelRules::mayHoldRandomEnemy(values_, board_, cell))
                        << levelrules::cellText(cell);
                } else {
                    EXPECT_EQ(cell, slot.cell());
                }
                // Remembered with the boss flag, since a boss keeps more cells free than its own.
                enemyCells_.emplace_back(cell, EnemyKinds::isBoss(slot.kind));
            }
        }
        EXPECT_EQ(next, enemies.size());
    }

    void keep(Cell cell) { kept_.insert({cell.column, cell.row}); }

    void checkKeptFree(Cell door) {
        keep(door);
        const Cell start = values_.start();
        keep(start);
        for (const Cell& step : {Cell{-1, 0}, Cell{1, 0}, Cell{0, -1}, Cell{0, 1}}) {
            const Cell next = {start.column + step.column, start.row + step.row};
            // A neighbour of the start that holds a fixed tile is not free to begin with, so it is
            // left out; keeping it would make the check below fail on a correct level.
            if (board_.type(next) == TileTypes::kEmpty) keep(next);
        }
        for (const auto& [cell, boss] : enemyCells_) {
            keep(cell);
            if (boss) keepBossCross(cell);
        }
        for (const auto& [column, row] : kept_) {
            EXPECT_EQ(dumped({column, row}), TileTypes::kEmpty) << "kept free: " << levelrules::cellText({column, row});
        }
    }

    // Keeps up to two cells free in each direction, stopping at the first fixed tile or the edge.
    // A boss at (6, 1) with open ground keeps (7, 1) and (8, 1), but upwards just (6, 0), as row
    // -1 is outside. With a fixed tile at (7, 1), the cell (8, 1) behind it is not kept either.
    void keepBossCross(Cell boss) {
        for (const Cell& step : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
            for (int reach = 1; reach <= 2; ++reach) {
                const Cell next = {boss.column + step.column * reach, boss.row + step.row * reach};
                // Tested before the tile is read, so the board is not asked for a cell outside the
                // level.
                if (next.column < 0 || next.column >= values_.levelColumns || next.row < 0 || next.row >= kRows) break;
                if (board_.type(next) != TileTypes::kEmpty) break;
                keep(next);
            }
        }
    }

    // Every free cell not kept takes a random tile until the count runs out.
    void checkRandomTiles() const {
        int placed = 0;
        int left = 0;
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < values_.levelColumns; ++column) {
                if (board_.type({column, row}) != TileTypes::kEmpty || kept_.count({column, row})) continue;
                (dumped({column, row}) == TileTypes::kEmpty ? left : placed) += 1;
            }
        }
        // With 30 free cells and a count of 20, exactly 20 must be filled; with a count of 40, all
        // 30. Placing 19 of the 20 fails, because min(20, 30) is still 20.
        EXPECT_EQ(placed, std::min(values_.randomTileCount, placed + left));
    }

    // The key, then the typed items in type order, then gold, one a
    // breakable tile, for as long as tiles last.
    void checkItems() const {
        std::set<std::pair<int, int>> breakable;
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < values_.levelColumns; ++column) {
                if (TileTypes::isBreakable(dumped({column, row}))) breakable.insert({column, row});
            }
        }
        std::vector<std::string> expected = {"key"};
        // Indexed by power-up type, so the order has to match that of powerUpCounts, and there
        // must be at least kPowerUpKinds names.
        const char* names[] = {"armor", "bomb", "control", "kick", "life", "power", "speed", "time"};
        for (int type = 0; type < LevelKeys::kPowerUpKinds; ++type) {
            for (int n = 0; n < values_.powerUpCounts[type]; ++n) expected.push_back(names[type]);
        }
        for (int n = 0; n < values_.goldCount; ++n) expected.push_back("gold");
        // Cuts the list from its end, so gold is lost first and the key last. With three breakable
        // tiles and one armor, one bomb and two gold to place, the items expected are key, armor
        // and bomb.
        expected.resize(std::min(expected.size(), breakable.size()));

        std::vector<std::string> types;
        std::set<std::pair<int, int>> cells;
        for (const json& item : dump_["items"]) {
            types.push_back(item["type"]);
            const std::pair<int, int> cell = {item["col"].get<int>(), item["row"].get<int>()};
            EXPECT_TRUE(breakable.count(cell)) << "an item under a breakable tile";
            cells.insert(cell);
        }
        EXPECT_EQ(types, expected);
        // The set drops repeated cells, so two items under one tile would make it smaller than the
        // list.
        EXPECT_EQ(cells.size(), types.size()) << "one item a tile";
    }

    const json& dump_;
    const LevelValues& values_;
    const TileLayout& layout_;
    const TileLayout board_;
    std::vector<std::pair<Cell, bool>> enemyCells_;
    // A set, because the start, the door and the crosses of bosses may overlap, and a cell kept
    // twice must still count once.
    std::set<std::pair<int, int>> kept_;
};

class EveryLevelDump : public ::testing::TestWithParam<std::tuple<int, unsigned int>> {};

TEST_P(EveryLevelDump, BuildsAndAgreesWithItsFiles) {
    const auto [area, seed] = GetParam();
    // Each area has 50 levels: area 3 covers 101 to 150. A failing ASSERT in the loop ends the
    // test for the whole area, and the trace above it names the level.
    for (int level = (area - 1) * 50 + 1; level <= area * 50; ++level) {
        SCOPED_TRACE("level " + std::to_string(level) + ", seed " + std::to_string(seed));
        const SimResult run =
            runSim({"--level", std::to_string(level), "--seed", std::to_string(seed), "--dump-level", "-"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::vector<json> lines = run.lines();
        ASSERT_EQ(lines.size(), 1u);
        LevelValues values;
        TileLayout layout;
        ASSERT_TRUE(readFiles(level, values, layout));
        EXPECT_EQ(lines[0]["level"], level);
        EXPECT_EQ(lines[0]["area"], area);
        DumpCheck(lines[0], values, layout).run();
    }
}

// Range leaves out its upper end, so the areas are 1 to 5 and the levels 1 to 250, each built with
// three seeds. The largest seed is the highest 32-bit unsigned value, which a signed parse would
// not take.
INSTANTIATE_TEST_SUITE_P(AreasAndSeeds, EveryLevelDump,
                         ::testing::Combine(::testing::Range(1, 6), ::testing::Values(1u, 20261223u, 4294967295u)),
                         [](const auto& test) {
                             // Test names may hold only letters, digits and underscores and must
                             // be unique, which a name such as area3_seed1 satisfies.
                             return "area" + std::to_string(std::get<0>(test.param)) + "_seed" +
                                    std::to_string(std::get<1>(test.param));
                         });

TEST(LevelDumpSeeds, TheSameSeedBuildsTheSameLevelAndAnotherSeedAnother) {
    auto dumpOf = [](const char* seed) {
        return runSim({"--level", "120", "--seed", seed, "--dump-level", "-"}).out;
    };
    // Compares the raw output and not the parsed values, so a difference in the order of the items
    // or enemies counts as well.
    EXPECT_EQ(dumpOf("5"), dumpOf("5"));
    EXPECT_NE(dumpOf("5"), dumpOf("6"));
}

}  // namespace
}  // namespace scenariotest
