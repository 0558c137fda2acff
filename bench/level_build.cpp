// Building the largest level: all 50 columns, all ten enemy slots used (four
// of them bosses), a scatter of random tiles and items, from its two files
// to a scene ready to run. The level scene is torn down outside the timing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/LevelFolder.h"
#include "engine/assets/FileUtils.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/scene/Director.h"
#include "engine/store/KeyValueStore.h"
#include "src/frontend/GameAssetLoader.h"
#include "src/level/GameScene.h"
#include "src/level/LevelSession.h"
#include "src/levelrules/LevelKeys.h"
#include "src/levelrules/LevelValues.h"
#include "src/levelrules/TileLayout.h"

namespace {

using levelrules::LevelKeys;

// Walls round the board, pillars on every other cell of the even rows, a
// crate on every fifth free cell of the odd rows.
levelrules::TileLayout largestLayout() {
    levelrules::TileLayout layout = benchlevel::walledLayout(true);
    for (int row = 1; row < benchlevel::kRows - 1; row += 2) {
        for (int column = 5; column < benchlevel::kColumns - 1; column += 5) {
            layout.setType({column, row}, benchlevel::kCrate);
        }
    }
    return layout;
}

levelrules::LevelValues largestValues() {
    levelrules::LevelValues values = benchlevel::plainValues(101);
    values.randomTileCount = 150;
    values.powerUpCounts = {2, 2, 2, 2, 2, 2, 2, 2};
    values.goldCount = 10;
    const int kinds[] = {0, 3, 5, 8, 14, 19, 20, 21, 22, 24};
    for (int slot = 0; slot < LevelKeys::kEnemySlotCount; ++slot) {
        // Every other slot on a fixed cell of an open row, the rest at random.
        const int position = slot % 2 == 0 ? (10 + 4 * slot) * 100 + 9 : 0;
        values.slots[slot] = {kinds[slot], 3, 2, position};
    }
    return values;
}

void BM_BuildLargestLevel(benchmark::State& state) {
    const std::string folder = benchlevel::makeLevelFolder("blastmaze-bench", largestValues(), largestLayout());
    engine::FileUtils::getInstance().setContentRoot(folder);
    engine::KeyValueStore::getInstance().open(folder + "/save.db");
    auto backend = std::make_unique<engine::HeadlessBackend>();
    if (folder.empty() || !GameAssetLoader::loadEverything().empty()) {
        state.SkipWithError("the generated content is missing");
        return;
    }
    LevelSession session;
    session.getSeed().useFixedSeed(1);
    for ([[maybe_unused]] auto _ : state) {
        engine::Scene* level = GameScene::createScene(session);
        state.PauseTiming();
        if (!level) {
            state.SkipWithError(session.getBuildError().c_str());
            break;
        }
        benchmark::DoNotOptimize(level);
        engine::AutoreleasePool::instance().drain();
        state.ResumeTiming();
    }
    engine::Director::getInstance().reset();
    backend.reset();
    engine::KeyValueStore::getInstance().close();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_BuildLargestLevel)->Unit(benchmark::kMillisecond);

}  // namespace
