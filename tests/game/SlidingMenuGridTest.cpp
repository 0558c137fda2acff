/*
 * Drives the paged grid of menu items with simulated touches and checks its layout, taps, swipes,
 * footer dots and page jumps. Each test shows a grid in a scene of its own, sends touches through
 * the backend with a step after each, and reads the position of the page container, which sits at
 * -800 times the page index when at rest. Items count their activations, which tells a tap from a
 * swipe. Page turns take several frames, so tests step on before they check where the container
 * came to rest.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/assets/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "src/controls/SlidingMenuGrid.h"
#include "tests/game/LevelTestBed.h"

namespace gametest {
namespace {

using engine::Vec2;

// The level select's grid over plain items, each counting its activations.
class PagedGrid : public LevelTestBed {
protected:
    std::vector<engine::MenuItem*> makeItems(int itemCount) {
        // Sets the counters to zero and to the new size. Items from an earlier, larger call would
        // count past the end, so they must not be tapped after a smaller one.
        activations.assign(itemCount, 0);
        std::vector<engine::MenuItem*> items;
        for (int i = 0; i < itemCount; ++i) {
            items.push_back(engine::MenuItem::create(engine::Sprite::createWithSpriteFrameName("LevelUnlocked_1.png"),
                                                     engine::Sprite::createWithSpriteFrameName("LevelSelect_1.png"),
                                                     [this, i](engine::Ref*) { ++activations[i]; }));
        }
        return items;
    }

    // Pages of 10 columns by 5 rows, so 50 items fill one page and 250 fill five.
    SlidingMenuGrid* showGrid(int itemCount) {
        SlidingMenuGrid* grid =
            SlidingMenuGrid::menuWithArray(makeItems(itemCount), 10, 5, Vec2(112, 120), Vec2(64, 60));
        grid->setHorizontalFooter("item_on.png", "item_off.png", 10, 15, 60);
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(grid);
        engine::Director::getInstance().runWithScene(scene);
        // Runs one frame with the new scene before any touch is sent.
        step();
        return grid;
    }

    // Down at `from`, then moves of `stepSize` along x until `dx`, then up.
    void drag(const Vec2& from, float dx, float stepSize = 10) {
        backend->touchDown(0, from);
        step();
        float moved = 0;
        while (std::abs(moved) < std::abs(dx)) {
            // The step is cut short at the end so that the last move lands on dx itself, whichever
            // its sign: -30 goes -10, -20, -30. With dx 0 the loop is skipped, which makes a plain
            // tap.
            moved += dx > 0 ? std::min(stepSize, dx - moved) : std::max(-stepSize, dx - moved);
            backend->touchMove(0, Vec2(from.x + moved, from.y));
            step();
        }
        backend->touchUp(0, Vec2(from.x + dx, from.y));
        // One frame passes after the release, so a page turn has already made its first step when
        // drag returns.
        step();
    }

    // Compares pointers, which works because the cache hands out the same frame object for the
    // same name.
    static bool shows(const engine::Sprite* dot, const char* frame) {
        return dot->getSpriteFrame() == engine::SpriteFrameCache::getInstance().getSpriteFrameByName(frame);
    }

    std::vector<int> activations;
};

const Vec2 kFirstItem(112, 360);

TEST_F(PagedGrid, TwoHundredFiftyItemsFillFivePagesRowByRow) {
    SlidingMenuGrid* grid = showGrid(250);
    EXPECT_EQ(grid->getPageCount(), 5);
    const auto& children = grid->getPageContainer()->getChildren();
    ASSERT_FALSE(children.empty());
    auto* menu = dynamic_cast<engine::Menu*>(children.front());
    ASSERT_NE(menu, nullptr);
    const std::vector<engine::MenuItem*> items = menu->getItems();
    ASSERT_EQ(items.size(), 250u);
    EXPECT_EQ(items[0]->getPosition(), kFirstItem);
    // Item 11 is column 1 of row 1: 112 + 64 = 176 and 360 - 60 = 300. Item 50 opens the second
    // page, 800 further right at 912.
    EXPECT_EQ(items[11]->getPosition(), Vec2(176, 300));
    EXPECT_EQ(items[50]->getPosition(), Vec2(912, 360));
    EXPECT_EQ(items[249]->getPosition(), Vec2(112 + 9 * 64 + 3200, 360 - 4 * 60));
    EXPECT_EQ(grid->getFooterNode()->getPosition(), Vec2(365, 60));

    engine::Sprite* first = engine::Sprite::create("Area/Area_1.png");
    engine::Sprite* third = engine::Sprite::create("Area/Area_3.png");
    // A picture goes to the middle of its page: 400 for the first, 400 + 2 * 800 = 2000 for the
    // third. The null keeps the second page's place in the list.
    grid->setPageCountAndLayout(5, {first, nullptr, third});
    EXPECT_EQ(first->getPosition(), Vec2(400, 240));
    EXPECT_EQ(third->getPosition(), Vec2(2000, 240)) << "a missing picture leaves only its own page bare";
    EXPECT_EQ(third->getParent(), grid->getPageContainer());
    EXPECT_EQ(SlidingMenuGrid::menuWithArray(makeItems(51), 10, 5, Vec2(112, 120), Vec2(64, 60))->getPageCount(), 2)
        << "one item over a full page makes a second page";
}

TEST_F(PagedGrid, AShortDragStillTapsAndTheLockedItemIsNeverActivated) {
    SlidingMenuGrid* grid = showGrid(250);
    // Two moves of 4 shift the grid by 8, yet the release still counts as a tap and turns no page.
    drag(kFirstItem, 8, 4);
    EXPECT_EQ(activations[0], 1);
    step(30);
    EXPECT_EQ(grid->getPageContainer()->getPosition(), Vec2(0, 0));

    drag(kFirstItem, 0);
    EXPECT_EQ(activations[0], 2) << "a plain tap";

    const auto items = dynamic_cast<engine::Menu*>(grid->getPageContainer()->getChildren().front())->getItems();
    items[1]->setEnabled(false);
    // The place of items[1], one column (64) right of the first; it would count if it were
    // enabled.
    drag(Vec2(176, 360), 0);
    EXPECT_EQ(activations[1], 0);
}

TEST_F(PagedGrid, ASwipeTurnsOnePageWithABounceAndLightsItsDot) {
    SlidingMenuGrid* grid = showGrid(250);
    const float restingScale = grid->getFooterDotScale();
    EXPECT_FLOAT_EQ(restingScale, 10.0f / 24.0f);
    EXPECT_TRUE(shows(grid->getFooterDots()[0], "item_on.png"));

    drag(kFirstItem, -30);
    EXPECT_EQ(grid->getCurrentPage(), 1);
    EXPECT_EQ(activations[0], 0) << "a swipe is no tap";
    EXPECT_TRUE(shows(grid->getFooterDots()[1], "item_on.png"));
    EXPECT_TRUE(shows(grid->getFooterDots()[0], "item_off.png"));
    EXPECT_FLOAT_EQ(grid->getFooterDots()[1]->getScale(), restingScale + 0.15f);
    EXPECT_FLOAT_EQ(grid->getFooterDots()[0]->getScale(), restingScale);

    // The move from -30 to -800 started with the release and made one of its
    // 18 steps; bounce-in keeps it well behind a linear move (-72.8).
    const float afterOneStep = grid->getPageContainer()->getPositionX();
    EXPECT_LT(afterOneStep, -30);
    EXPECT_GT(afterOneStep, -30 - 770.0f / 18);
    // Together with the step inside drag this makes the 18 of the whole move.
    step(17);
    EXPECT_EQ(grid->getPageContainer()->getPosition(), Vec2(-800, 0));

    // The opposite swipe; drag has already made the first step, so the 18 that follow are more
    // than enough.
    drag(Vec2(400, 300), 30);
    step(18);
    EXPECT_EQ(grid->getCurrentPage(), 0);
    EXPECT_EQ(grid->getPageContainer()->getPosition(), Vec2(0, 0));
}

TEST_F(PagedGrid, TheFirstPageIsPulledNoFurtherThanTwoHundredAndStays) {
    SlidingMenuGrid* grid = showGrid(250);
    backend->touchDown(0, Vec2(300, 300));
    step();
    float furthest = 0;
    // The finger travels 260 to the right in moves of 10. The container follows up to 190, and the
    // move that would bring it to 200 is no longer taken.
    for (int x = 310; x <= 560; x += 10) {
        backend->touchMove(0, Vec2(static_cast<float>(x), 300));
        step();
        furthest = std::max(furthest, grid->getPageContainer()->getPositionX());
    }
    EXPECT_FLOAT_EQ(furthest, 190);
    backend->touchUp(0, Vec2(560, 300));
    step(20);
    EXPECT_EQ(grid->getCurrentPage(), 0);
    EXPECT_EQ(grid->getPageContainer()->getPosition(), Vec2(0, 0));
}

TEST_F(PagedGrid, OnePageNeverTurnsAndTinyMovesAreIgnored) {
    // Fifty items fill exactly one page, without opening an empty second one.
    SlidingMenuGrid* grid = showGrid(50);
    EXPECT_EQ(grid->getPageCount(), 1);
    // Five times the 30 that turns a page in a larger grid, once in each direction.
    drag(Vec2(400, 300), -150);
    drag(Vec2(400, 300), 150);
    step(20);
    EXPECT_EQ(grid->getCurrentPage(), 0);
    EXPECT_EQ(grid->getPageContainer()->getPosition(), Vec2(0, 0));

    backend->touchDown(0, Vec2(400, 300));
    step();
    backend->touchMove(0, Vec2(401.5f, 300));
    step();
    EXPECT_EQ(grid->getPageContainer()->getPosition(), Vec2(0, 0));
    // The ignored 1.5 is not lost: the container moves by the full 5 from where the finger came
    // down, not by the 3.5 since the last touch event.
    backend->touchMove(0, Vec2(405, 300));
    step();
    EXPECT_EQ(grid->getPageContainer()->getPosition(), Vec2(5, 0));
    backend->touchUp(0, Vec2(405, 300));
    step();
}

TEST_F(PagedGrid, ACancelledDragSnapsBackAndTheNextTapCounts) {
    SlidingMenuGrid* grid = showGrid(250);
    backend->touchDown(0, kFirstItem);
    step();
    for (float x = 100; x >= 40; x -= 10) {
        backend->touchMove(0, Vec2(x, kFirstItem.y));
        step();
    }
    // 40 - 112 = -72, more than twice the 30 that turns a page on release, so staying on page 0
    // below is owed to the cancel.
    ASSERT_EQ(grid->getPageContainer()->getPosition(), Vec2(-72, 0));
    backend->touchCancel(0, Vec2(40, kFirstItem.y));
    step(20);
    EXPECT_EQ(grid->getCurrentPage(), 0);
    EXPECT_EQ(grid->getPageContainer()->getPosition(), Vec2(0, 0)) << "left between two pages";
    EXPECT_EQ(activations[0], 0);

    // A tap must register straight away, so the cancelled touch may not leave the grid thinking a
    // drag is still on.
    drag(kFirstItem, 0);
    EXPECT_EQ(activations[0], 1) << "the tap after the cancel";
}

// gotoPage counts pages from 1 while getCurrentPage counts from 0, so page 2 gives index 1. Values
// outside 1 to 5 go to the nearer end: 7 gives 4, and 0 and -3 give 0.
TEST_F(PagedGrid, GotoPageClampsToThePagesThereAre) {
    SlidingMenuGrid* grid = showGrid(250);
    const struct {
        int page;
        int index;
    } cases[] = {{7, 4}, {0, 0}, {-3, 0}, {2, 1}, {5, 4}};
    for (const auto& c : cases) {
        // With false the jump is made at once, so the position is checked without a step; page 5
        // puts the container at -800 * 4 = -3200.
        grid->gotoPage(c.page, false);
        EXPECT_EQ(grid->getCurrentPage(), c.index) << c.page;
        EXPECT_EQ(grid->getPageContainer()->getPosition(), Vec2(-800.0f * c.index, 0)) << c.page;
        EXPECT_TRUE(shows(grid->getFooterDots()[c.index], "item_on.png")) << c.page;
    }
}

}  // namespace
}  // namespace gametest
