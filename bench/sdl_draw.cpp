// Drawing a frame of level 250 with the SDL backend's software renderer,
// against a plain SDL loop that copies the same visible sprites from the same
// atlas textures to the same places, with their flips, turns, colours and
// opacities. The engine's frame also builds its draw list from the scene and
// draws the HUD's texts, which the plain loop leaves out: the ratio holds
// both against the engine. BM_EngineAgainstPlainSdl runs both, turn about,
// in every iteration and reports the ratio of their times (engine / plain).

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/FileUtils.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "src/frontend/GameAssetLoader.h"
#include "src/level/GameScene.h"
#include "src/level/LevelSession.h"

namespace {

using engine::Director;

constexpr int kLevel = 250;
// Far enough in that the level's opening moves are over.
constexpr int kFramesBefore = 120;
// SDL counts positive angles clockwise, so this turns a picture stored on its side a quarter turn
// anticlockwise.
constexpr double kUnrotateDegrees = -90;

// One copy the plain loop makes, read off the engine's own draw list.
struct PlainCopy {
    // Borrowed from the renderer's textures, so a copy must not be drawn once the backend is gone.
    SDL_Texture* texture;
    // In sheet pixels as stored: for a rotated picture the width and height are swapped against
    // the target's.
    SDL_Rect source;
    SDL_FRect target;
    SDL_RendererFlip flip;
    bool rotated;
    engine::Color3B color;
    unsigned char opacity;
};

// Holds one level stopped after its opening frames. Nothing steps it after construction, so the
// copies read once in the constructor stay true to the scene that drawWithEngine draws again and
// again. It works through the global director and store, so only one may exist at a time.
class LevelFrame {
public:
    // The content root and the store are set before assets load, and assets load before the scene
    // is built. Any failure aborts the program, as there is no benchmark state here to report it
    // to.
    LevelFrame() : store_("blastmaze-bench-draw") {
        engine::FileUtils::getInstance().setContentRoot(BLASTMAZE_CONTENT_DIR);
        engine::KeyValueStore::getInstance().open(store_.path() + "/save.db");
        headless_ = std::make_unique<engine::HeadlessBackend>();
        if (!GameAssetLoader::loadEverything().empty()) std::abort();
        session_.getSeed().useFixedSeed(1);
        session_.setLevelNumber(kLevel);
        engine::Scene* scene = GameScene::createScene(session_);
        if (!scene) std::abort();
        Director::getInstance().runWithScene(scene);
        // The SDL backend does not exist yet, so these frames run without its drawing.
        headless_->stepFrames(kFramesBefore);
        std::string error;
        backend_ = engine::SdlBackend::openOffscreen(800, 480, Director::getInstance(), error);
        if (!backend_) std::abort();
        list_.setView(engine::Rect(engine::Vec2(), Director::getInstance().getDesignSize()));
        // Must come before readPlainCopies, which walks the list that this call builds; an empty
        // list would give no copies.
        drawWithEngine();
        readPlainCopies();
    }

    ~LevelFrame() {
        // The director lets go of the scene while both backends and the session still exist. The
        // store is closed here because the temporary folder holding its file is a member,
        // destroyed only after this body.
        Director::getInstance().reset();
        backend_.reset();
        headless_.reset();
        engine::KeyValueStore::getInstance().close();
    }

    void drawWithEngine() {
        // Rebuilt on every call, so the engine's time includes walking the scene. The plain copies
        // hold their own values and are not touched by it.
        list_.build(*Director::getInstance().getRunningScene());
        backend_->getRenderer().render(list_);
    }

    void drawPlain() {
        SDL_Renderer* renderer = backend_->getRenderer().getSdlRenderer();
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        // The copies keep the order of the draw list, so later pictures cover earlier ones as they
        // do in the engine's frame.
        for (const PlainCopy& copy : copies_) {
            // Colour, opacity and blend mode belong to the texture, not to the copy. Many sprites
            // share an atlas, so all are set each time, or the last sprite's tint would carry
            // over.
            SDL_SetTextureColorMod(copy.texture, copy.color.r, copy.color.g, copy.color.b);
            SDL_SetTextureAlphaMod(copy.texture, copy.opacity);
            SDL_SetTextureBlendMode(copy.texture, SDL_BLENDMODE_BLEND);
            if (!copy.rotated && copy.flip == SDL_FLIP_NONE) {
                SDL_RenderCopyF(renderer, copy.texture, &copy.source, &copy.target);
                continue;
            }
            if (!copy.rotated) {
                SDL_RenderCopyExF(renderer, copy.texture, &copy.source, &copy.target, 0, nullptr, copy.flip);
                continue;
            }
            // SDL stretches the source into the rectangle and then turns it about its centre, so
            // the rectangle needs swapped sides round the same centre. A target at (100, 50) of 20
            // x 40 gives (90, 60) of 40 x 20; both have their centre at (110, 70), and the turn
            // brings back 20 x 40.
            const SDL_FRect turned = {copy.target.x + (copy.target.w - copy.target.h) / 2,
                                      copy.target.y + (copy.target.h - copy.target.w) / 2, copy.target.h,
                                      copy.target.w};
            SDL_RenderCopyExF(renderer, copy.texture, &copy.source, &turned, kUnrotateDegrees, nullptr, copy.flip);
        }
        // SDL may queue copies until the frame is presented, so this keeps their cost inside the
        // measured call.
        SDL_RenderPresent(renderer);
    }

    std::size_t pictures() const { return copies_.size(); }

private:
    void readPlainCopies() {
        for (std::size_t i = 0; i < list_.size(); ++i) {
            const engine::DrawCommand& command = list_[i];
            // Leaves out the other kinds, texts among them.
            if (command.kind != engine::DrawCommand::Kind::Picture &&
                command.kind != engine::DrawCommand::Kind::ProgressBar) {
                continue;
            }
            const engine::Rect screen = command.getScreenRect();
            const engine::Rect& source = command.sourceRect;
            const bool rotated = command.rotated;
            // The source rectangle gives the upright size, but a rotated picture lies on its side
            // in the sheet: one of 30 x 50 takes up 50 x 30 pixels there.
            const float width = rotated ? source.size.height : source.size.width;
            const float height = rotated ? source.size.width : source.size.height;
            // A flip and a negative horizontal scale cancel out: flippedX with a = -1 is drawn
            // unmirrored, while either one alone mirrors the picture.
            const bool mirrored = command.flippedX != (command.transform.a < 0);
            SDL_Rect pixels = {static_cast<int>(std::lround(source.origin.x)),
                               static_cast<int>(std::lround(source.origin.y)), static_cast<int>(std::lround(width)),
                               static_cast<int>(std::lround(height))};
            // The sheets' own textures, a band of one where it is cut.
            SDL_Texture* texture = backend_->getRenderer().getTextures().findPlain(command.texture, pixels);
            // A command with no texture to copy from is dropped, and pictures() does not count it.
            if (!texture) continue;
            // The engine measures y upwards and SDL downwards, so the top edge is taken from the
            // 480 of the offscreen height: a picture reaching up to y = 440 starts at 40.
            copies_.push_back({texture,
                               pixels,
                               {screen.getMinX(), 480 - screen.getMaxY(), screen.size.width, screen.size.height},
                               mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE,
                               rotated,
                               command.color,
                               command.opacity});
        }
    }

    // Declared first and so destroyed last, after everything else the level was set up with.
    LevelSession session_;
    engine::TemporaryFolder store_;
    std::unique_ptr<engine::HeadlessBackend> headless_;
    std::unique_ptr<engine::SdlBackend> backend_;
    engine::DrawList list_;
    std::vector<PlainCopy> copies_;
};

}  // namespace

namespace {

// The level is built before the loop, so only the drawing is timed.
void BM_PlainSdlLoop(benchmark::State& state) {
    LevelFrame scene;
    for ([[maybe_unused]] auto _ : state) scene.drawPlain();
}
BENCHMARK(BM_PlainSdlLoop)->Unit(benchmark::kMillisecond);

void BM_EngineDraw(benchmark::State& state) {
    LevelFrame scene;
    for ([[maybe_unused]] auto _ : state) scene.drawWithEngine();
}
BENCHMARK(BM_EngineDraw)->Unit(benchmark::kMillisecond);

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Taking turns within each iteration lets a slow spell of the machine fall on both sides alike.
void BM_EngineAgainstPlainSdl(benchmark::State& state) {
    LevelFrame scene;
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
    // A ratio of the summed times, not a mean of ratios per frame: 3 ms against 2 ms on average
    // gives 1.5.
    state.counters["ratio"] = engineSeconds / plainSeconds;
    state.counters["pictures"] = static_cast<double>(scene.pictures());
}
// The library's own time for this case covers both draws together; the counters tell them apart.
BENCHMARK(BM_EngineAgainstPlainSdl)->Unit(benchmark::kMillisecond);

}  // namespace
