// Drawing a 1,200-sprite scene with the SDL backend's software renderer,
// against a plain SDL loop that copies the same textures to the same places.
// BM_EngineAgainstPlainSdl runs both, turn about, in every iteration and
// reports the ratio of their times (engine / plain).

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/assets/FileUtils.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {

using engine::Director;

constexpr int kSprites = 1200;
constexpr int kPictures = 8;
constexpr int kPictureSide = 40;

std::string pictureName(int index) { return "tile" + std::to_string(index) + ".png"; }

// Tiles of the board's size, half of them with see-through corners.
void writePictures(const std::filesystem::path& folder) {
    for (int i = 0; i < kPictures; ++i) {
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, kPictureSide, kPictureSide, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 40 * i, 255 - 30 * i, 120, 255));
        if (i % 2) {
            const SDL_Rect corner = {0, 0, kPictureSide / 4, kPictureSide / 4};
            SDL_FillRect(surface, &corner, SDL_MapRGBA(surface->format, 0, 0, 0, 0));
        }
        IMG_SavePNG(surface, (folder / pictureName(i)).c_str());
        SDL_FreeSurface(surface);
    }
}

// One copy the plain loop makes, read off the engine's own draw list.
struct PlainCopy {
    SDL_Texture* texture;
    SDL_Rect source;
    SDL_FRect target;
};

class SpriteScene {
public:
    SpriteScene() {
        folder_ = std::filesystem::temp_directory_path() / ("blastmaze-bench-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_);
        writePictures(folder_);
        engine::FileUtils::getInstance().setContentRoot(folder_.string());
        std::string error;
        backend_ = engine::SdlBackend::openOffscreen(800, 480, Director::getInstance(), error);
        if (!backend_) std::abort();
        scene_ = engine::Scene::create();
        for (int i = 0; i < kSprites; ++i) addSprite(i);
        list_.build(*scene_);
        backend_->getRenderer().render(list_);
        readPlainCopies();
    }

    ~SpriteScene() {
        scene_.reset();
        engine::AutoreleasePool::instance().drain();
        backend_.reset();
        std::filesystem::remove_all(folder_);
    }

    void drawWithEngine() {
        list_.build(*scene_);
        backend_->getRenderer().render(list_);
    }

    void drawPlain() {
        SDL_Renderer* renderer = backend_->getRenderer().getSdlRenderer();
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (const PlainCopy& copy : copies_) SDL_RenderCopyF(renderer, copy.texture, &copy.source, &copy.target);
        SDL_RenderPresent(renderer);
    }

private:
    // Spread over the screen in rows that overlap, the way a board's rows do,
    // with draw orders that make the sort move things about.
    void addSprite(int i) {
        engine::Sprite* sprite = engine::Sprite::create(pictureName(i % kPictures));
        if (!sprite) std::abort();
        const int column = i % 40;
        const int row = i / 40;
        sprite->setPosition(column * 20.0f + 10, row * 16.0f + 10);
        sprite->setGlobalZOrder(static_cast<float>(22 - (row % 11) * 2));
        scene_->addChild(sprite);
    }

    void readPlainCopies() {
        for (std::size_t i = 0; i < list_.size(); ++i) {
            const engine::DrawCommand& command = list_[i];
            const engine::Rect screen = command.getScreenRect();
            const engine::Rect& source = command.sourceRect;
            copies_.push_back({backend_->getRenderer().getTextures().find(command.texture)->texture,
                               {static_cast<int>(source.origin.x), static_cast<int>(source.origin.y),
                                static_cast<int>(source.size.width), static_cast<int>(source.size.height)},
                               {screen.getMinX(), 480 - screen.getMaxY(), screen.size.width, screen.size.height}});
        }
    }

    std::filesystem::path folder_;
    std::unique_ptr<engine::SdlBackend> backend_;
    engine::RefPtr<engine::Scene> scene_;
    engine::DrawList list_;
    std::vector<PlainCopy> copies_;
};

}  // namespace

namespace {

void BM_PlainSdlLoop(benchmark::State& state) {
    SpriteScene scene;
    for ([[maybe_unused]] auto _ : state) scene.drawPlain();
}
BENCHMARK(BM_PlainSdlLoop)->Unit(benchmark::kMillisecond);

void BM_EngineDraw(benchmark::State& state) {
    SpriteScene scene;
    for ([[maybe_unused]] auto _ : state) scene.drawWithEngine();
}
BENCHMARK(BM_EngineDraw)->Unit(benchmark::kMillisecond);

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_EngineAgainstPlainSdl(benchmark::State& state) {
    SpriteScene scene;
    double engineSeconds = 0;
    double plainSeconds = 0;
    for ([[maybe_unused]] auto _ : state) {
        const auto plainStart = std::chrono::steady_clock::now();
        scene.drawPlain();
        plainSeconds += secondsSince(plainStart);
        const auto engineStart = std::chrono::steady_clock::now();
        scene.drawWithEngine();
        engineSeconds += secondsSince(engineStart);
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["engine_ms"] = 1000 * engineSeconds / frames;
    state.counters["plain_ms"] = 1000 * plainSeconds / frames;
    state.counters["ratio"] = engineSeconds / plainSeconds;
}
BENCHMARK(BM_EngineAgainstPlainSdl)->Unit(benchmark::kMillisecond);

}  // namespace
