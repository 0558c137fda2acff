// One frame of enemy movement with 50 hunters in range of the player on a
// 50-column board: every one of them runs its bounded route search. The
// enemies are put back on their start cells outside the timing, so every
// iteration searches from the same places.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/LevelFolder.h"
#include "engine/assets/FileUtils.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/scene/Director.h"
#include "engine/store/KeyValueStore.h"
#include "src/enemies/BaseEnemy.h"
#include "src/level/GameScene.h"
#include "src/levelrules/LevelKeys.h"
#include "src/levelrules/LevelValues.h"
#include "src/levelrules/TileLayout.h"

namespace {

using levelrules::LevelKeys;

constexpr int kEnemiesPerSlot = 5;
constexpr float kFrameTime = 1.0f / 60;

// Walls round the board and pillars on the even cells of the even rows; a
// crate far from the hunt holds the key.
levelrules::TileLayout pillarLayout() {
    levelrules::TileLayout layout = benchlevel::walledLayout(true);
    layout.setType({40, 5}, benchlevel::kCrate);
    return layout;
}

// The player in (10, 5); ten cells 160 to 200 units from it, five hunters of
// a kind with a chase radius of 200 on each.
levelrules::LevelValues huntValues() {
    levelrules::LevelValues values = benchlevel::plainValues(1005);
    const int kinds[] = {8, 9, 10, 11, 12, 13, 14, 15, 19, 8};
    const int cells[] = {605, 1405, 1001, 1009, 1505, 505, 1301, 701, 1309, 709};
    for (int slot = 0; slot < LevelKeys::kEnemySlotCount; ++slot) {
        values.slots[slot] = {kinds[slot], 1, kEnemiesPerSlot, cells[slot]};
    }
    return values;
}

void BM_FrameOfFiftyHunters(benchmark::State& state) {
    const std::string folder = benchlevel::makeLevelFolder("blastmaze-bench-enemies", huntValues(), pillarLayout());
    engine::FileUtils::getInstance().setContentRoot(folder);
    engine::KeyValueStore::getInstance().open(folder + "/save.db");
    auto backend = std::make_unique<engine::HeadlessBackend>();
    std::string error;
    LevelSession session;
    GameScene* level = benchlevel::startLevel(folder, session, *backend, error);
    if (!level) {
        state.SkipWithError(error.c_str());
    } else {
        TileGrid board = level->getState().tileGrid;
        std::vector<engine::Vec2> starts;
        for (const BaseEnemy* enemy : level->getState().enemies) starts.push_back(enemy->getPosition());
        for ([[maybe_unused]] auto _ : state) {
            state.PauseTiming();
            for (std::size_t i = 0; i < starts.size(); ++i) level->getState().enemies[i]->setPosition(starts[i]);
            state.ResumeTiming();
            level->moveEnemy(kFrameTime, board, level->getState().bomberPlayer);
        }
        int chasing = 0;
        for (const BaseEnemy* enemy : level->getState().enemies) chasing += enemy->getChasePlayerActive() ? 1 : 0;
        state.counters["enemies"] = static_cast<double>(starts.size());
        state.counters["chasing"] = chasing;
    }
    engine::Director::getInstance().reset();
    backend.reset();
    engine::KeyValueStore::getInstance().close();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_FrameOfFiftyHunters)->Unit(benchmark::kMicrosecond);

}  // namespace
