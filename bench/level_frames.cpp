// Whole frames of the largest campaign levels (200, 225 and 250, with their
// bosses) under a steady hand: a turn every half second, a bomb every 45
// frames and the detonator every 100, so chains go off and the bosses fire
// while the level runs. Each iteration is one frame: events, actions,
// updates, timers and the draw list. A level that ends is built again
// outside the timing. Run from a release build.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/FileUtils.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "src/frontend/GameAssetLoader.h"
#include "src/level/GameScene.h"
#include "src/level/LevelSession.h"
#include "src/services/SavedKeys.h"

namespace {

constexpr int kTurnEvery = 30;
constexpr int kBombEvery = 45;
constexpr int kDetonateEvery = 100;
constexpr int kQuarterTurn = 90;
constexpr int kDirections = 4;
// Lives and time enough that a level rarely ends; the purchases give bigger
// blasts, more bombs and the detonator.
constexpr int kLives = 99;
constexpr int kBombs = 3;
constexpr int kPower = 3;

// What a player's hand does before frame `frame`.
void play(GameScene& level, long long frame) {
    if (frame % kTurnEvery == 0) {
        level.receiveJoystickCommand(static_cast<float>(frame / kTurnEvery % kDirections * kQuarterTurn), true);
    }
    if (frame % kBombEvery == 0) level.putBombCommand();
    if (frame % kDetonateEvery == 0) level.explodeCommand();
}

// Null, with `error` saying why, when the level cannot be built. The level
// before it goes first: a level expects to be the only one.
GameScene* buildLevel(int number, LevelSession& session, engine::HeadlessBackend& backend, std::string& error) {
    engine::Director& director = engine::Director::getInstance();
    director.runWithScene(engine::Scene::create());
    backend.stepFrames(1);
    session.getSeed().useFixedSeed(1);
    session.setLevelNumber(number);
    engine::Scene* scene = GameScene::createScene(session);
    if (!scene) {
        error = "level " + std::to_string(number) + " cannot be built: " + session.getBuildError();
        return nullptr;
    }
    director.runWithScene(scene);
    backend.stepFrames(1);
    return session.getLevel();
}

void BM_FrameOfLargestLevel(benchmark::State& state) {
    const int number = static_cast<int>(state.range(0));
    engine::TemporaryFolder folder("blastmaze-bench-frames");
    engine::FileUtils::getInstance().setContentRoot(BLASTMAZE_CONTENT_DIR);
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    store.open(folder.path() + "/save.db");
    store.setIntegerForKey(SavedKeys::LIFE_QUANTITY, kLives);
    store.setIntegerForKey(SavedKeys::BOMB_QUANTITY, kBombs);
    store.setIntegerForKey(SavedKeys::POWER_QUANTITY, kPower);
    store.setIntegerForKey(SavedKeys::CONTROL_BOMB_ENABLE, 1);
    store.flush();
    auto backend = std::make_unique<engine::HeadlessBackend>();
    std::string error;
    LevelSession session;
    GameScene* level = nullptr;
    if (GameAssetLoader::loadEverything().empty()) {
        level = buildLevel(number, session, *backend, error);
    } else {
        error = "the generated content is missing";
    }
    long long frame = 0;
    long long builds = 1;
    long long chainFrames = 0;
    for ([[maybe_unused]] auto _ : state) {
        if (!level) {
            state.SkipWithError(error.c_str());
            break;
        }
        play(*level, ++frame);
        backend->stepFrames(1);
        if (level->getBlasts().getExplodingBombs().size() > 1) ++chainFrames;
        if (!level->getState().gameStopped) continue;
        state.PauseTiming();
        level = buildLevel(number, session, *backend, error);
        ++builds;
        state.ResumeTiming();
    }
    state.counters["builds"] = static_cast<double>(builds);
    // Frames with two or more blasts on the board: the chains happened.
    state.counters["chain_frames"] = static_cast<double>(chainFrames);
    engine::Director::getInstance().reset();
    backend.reset();
    store.close();
}
BENCHMARK(BM_FrameOfLargestLevel)->Arg(200)->Arg(225)->Arg(250)->Unit(benchmark::kMicrosecond);

}  // namespace
