// The frames the browser tests time, on the desktop: level 250 built with
// seed 7 and drawn by the SDL backend's software renderer at 800 x 480,
// frames 121 to 720, each a fixed step plus its draw. Reports the median,
// the 95th percentile and the slowest frame, to set beside the page's own
// figures for the same frames in headless Chromium.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/assets/FileUtils.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/scene/Director.h"
#include "engine/store/KeyValueStore.h"
#include "src/app/FrontEndWiring.h"
#include "src/app/GameApplication.h"
#include "src/level/LevelSession.h"

namespace {

using engine::Director;

constexpr int kLevel = 250;
constexpr unsigned int kSeed = 7;
constexpr int kSettlingFrames = 120;
constexpr int kTimedFrames = 600;

double percentile(std::vector<double> times, double share) {
    std::sort(times.begin(), times.end());
    const auto index = static_cast<std::size_t>(share * static_cast<double>(times.size()));
    return times[std::min(index, times.size() - 1)];
}

void BM_Level250Frames(benchmark::State& state) {
    const std::filesystem::path store =
        std::filesystem::temp_directory_path() / ("blastmaze-bench-frames-" + std::to_string(getpid()) + ".db");
    engine::KeyValueStore::getInstance().open(store.string());
    engine::FileUtils::getInstance().setContentRoot(BLASTMAZE_CONTENT_DIR);
    Director& director = Director::getInstance();
    std::string error;
    std::unique_ptr<engine::SdlBackend> backend = engine::SdlBackend::openOffscreen(800, 480, director, error);
    if (!backend) {
        state.SkipWithError(error.c_str());
        return;
    }
    director.setRenderer(&backend->getRenderer());
    director.setTextMeasurer(&backend->getTextMeasurer());
    LevelSession session;
    session.getSeed().useFixedSeed(kSeed);
    FrontEndWiring::connect(session);
    GameApplication application(kLevel, session);
    director.setApplication(&application);
    application.applicationDidFinishLaunching();
    for (int frame = 0; frame < kSettlingFrames; ++frame) director.step(Director::kFixedStep);

    std::vector<double> milliseconds;
    for (auto _ : state) {
        for (int frame = 0; frame < kTimedFrames; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            director.step(Director::kFixedStep);
            milliseconds.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    state.counters["median_ms"] = percentile(milliseconds, 0.5);
    state.counters["p95_ms"] = percentile(milliseconds, 0.95);
    state.counters["slowest_ms"] = percentile(milliseconds, 1.0);
    director.reset();
    backend.reset();
    engine::KeyValueStore::getInstance().close();
    std::error_code ignored;
    std::filesystem::remove(store, ignored);
}

}  // namespace

BENCHMARK(BM_Level250Frames)->Iterations(1)->Unit(benchmark::kMillisecond);
