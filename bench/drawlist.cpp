// Building and sorting the draw list of a board-sized scene: 2,000 sprites
// under one layer, spread over the board's row draw orders the way tiles,
// bombs, enemies and items are, with a tenth of them hidden.
#include <benchmark/benchmark.h>

#include "engine/assets/SpriteFrame.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int kSprites = 2000;
constexpr int kRows = 11;
constexpr int kColumns = 50;
constexpr float kTile = 40;

engine::Scene* makeBoard() {
    engine::Scene* scene = engine::Scene::create();
    engine::Layer* board = engine::Layer::create();
    scene->addChild(board);
    engine::SpriteFrame* frame =
        engine::SpriteFrame::create("Images/sheet_game.png", {0, 0, 40, 40}, false, {}, {40, 40});
    for (int i = 0; i < kSprites; ++i) {
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(frame);
        const int column = i % kColumns;
        const int row = (i / kColumns) % kRows;
        sprite->setPosition(kTile * column + kTile / 2, kTile * row + kTile / 2);
        // Row orders 22 - 2r, one more for movers, one less for hidden items.
        sprite->setGlobalZOrder(static_cast<float>(22 - 2 * row + (i % 3) - 1));
        sprite->setFlippedX(i % 7 == 0);
        sprite->setVisible(i % 10 != 0);
        board->addChild(sprite);
    }
    return scene;
}

void BM_BuildAndSortDrawList(benchmark::State& state) {
    engine::Scene* scene = makeBoard();
    scene->retain();
    engine::AutoreleasePool::instance().drain();
    engine::DrawList list;
    for ([[maybe_unused]] auto _ : state) {
        list.build(*scene);
        benchmark::DoNotOptimize(list.size());
    }
    state.counters["commands"] = static_cast<double>(list.size());
    scene->release();
    engine::Director::getInstance().reset();
}
BENCHMARK(BM_BuildAndSortDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace
