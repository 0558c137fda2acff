// Twelve bombs side by side on a 50-column board, set off from one end: the
// blast runs down the row from bomb to bomb, one bomb a frame (a bomb set off
// by a blast starts its own at the next frame's action step). Timed: the
// frames from the first blast until every bomb's blast is on screen, with the
// rest of the level running as usual; chain_frames says how many they were.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/LevelFolder.h"
#include "engine/assets/FileUtils.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/scene/Director.h"
#include "engine/store/KeyValueStore.h"
#include "src/board/GameUtility.h"
#include "src/bombs/Bomb.h"
#include "src/level/GameScene.h"
#include "src/levelrules/LevelKeys.h"
#include "src/levelrules/LevelValues.h"
#include "src/levelrules/TileLayout.h"
#include "src/player/BomberPlayer.h"
#include "src/services/SavedKeys.h"

namespace {

constexpr int kBombs = 12;
constexpr int kBombRow = 1;
constexpr int kFirstBombColumn = 2;
// More frames than a blast lasts (0.4 s): every bomb is idle again after it.
constexpr int kFramesToSettle = 40;
constexpr int kMaxChainFrames = 60;
// A run of the benchmark may take thousands of iterations of about a second
// of the level's clock each; the level's usual four minutes would end in a
// game over that stops the bombs being laid. A day is more than any run takes.
constexpr int kLevelSeconds = 24 * 60 * 60;

// An open board with walls round it and no enemies; a crate far away holds
// the key.
levelrules::TileLayout openLayout() {
    levelrules::TileLayout layout = benchlevel::walledLayout(false);
    layout.setType({45, 9}, benchlevel::kCrate);
    return layout;
}

void layRowOfBombs(GameScene& level) {
    BomberPlayer* player = level.getState().bomberPlayer;
    const engine::Vec2 home = player->getPosition();
    for (int i = 0; i < kBombs; ++i) {
        player->setPosition(40.0f * (kFirstBombColumn + i) + 20, 40.0f * kBombRow + 20);
        level.putBombCommand();
    }
    player->setPosition(home);
}

void BM_TwelveBombsChain(benchmark::State& state) {
    const std::string folder =
        benchlevel::makeLevelFolder("blastmaze-bench-chain", benchlevel::plainValues(4005), openLayout());
    engine::FileUtils::getInstance().setContentRoot(folder);
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    store.open(folder + "/save.db");
    store.setIntegerForKey(SavedKeys::BOMB_QUANTITY, kBombs);
    store.setIntegerForKey(SavedKeys::POWER_QUANTITY, 1);
    store.setIntegerForKey(SavedKeys::TIME_QUANTITY, kLevelSeconds);
    store.flush();
    auto backend = std::make_unique<engine::HeadlessBackend>();
    std::string error;
    LevelSession session;
    GameScene* level = benchlevel::startLevel(folder, session, *backend, error);
    if (!level) {
        state.SkipWithError(error.c_str());
    } else {
        int chainFrames = 0;
        for ([[maybe_unused]] auto _ : state) {
            state.PauseTiming();
            layRowOfBombs(*level);
            if (level->getBlasts().getActiveBombs().size() != static_cast<std::size_t>(kBombs)) {
                state.SkipWithError(("the row of bombs could not be laid: " +
                                     std::to_string(level->getBlasts().getActiveBombs().size()) + " of " +
                                     std::to_string(level->getState().bombQuantity) +
                                     (level->getState().gameStopped ? ", the game is over" : ""))
                                        .c_str());
                break;
            }
            level->getBlasts().explodingCommand(level->getBlasts().getActiveBombs().front());
            state.ResumeTiming();
            chainFrames = 0;
            while (level->getBlasts().getExplodingBombs().size() < static_cast<std::size_t>(kBombs) &&
                   chainFrames < kMaxChainFrames) {
                backend->stepFrames(1);
                ++chainFrames;
            }
            state.PauseTiming();
            backend->stepFrames(kFramesToSettle);
            state.ResumeTiming();
        }
        state.counters["chain_frames"] = chainFrames;
    }
    engine::Director::getInstance().reset();
    backend.reset();
    store.close();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_TwelveBombsChain)->Unit(benchmark::kMicrosecond);

}  // namespace
