/*
 * Checks the mapping between surface pixels, with y running down, and design units, with y running
 * up. Each case is taken both ways, so toDesign and toSurface are held to be inverses of each
 * other.
 */
#include "engine/backends/StretchViewport.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

const Size kDesign(800, 480);

struct Mapping {
    int width;
    int height;
    Vec2 surfacePoint;
    Vec2 designPoint;
};

// Each axis stretches on its own, and y turns over: the top-left pixel is the
// design screen's top-left corner (0, 480).
TEST(StretchViewportTest, MapsSurfacePointsToDesignUnitsOnEachAxis) {
    // For 1000 x 1000 the scales differ: x is 500 * 800 / 1000 = 400, and y is 480 - 250 * 480 /
    // 1000 = 360. Mixing up the axes or forgetting the turn fails such a case.
    const Mapping cases[] = {
        {800, 480, {0, 0}, {0, 480}},
        {800, 480, {800, 480}, {800, 0}},
        {1600, 480, {400, 120}, {200, 360}},
        {1000, 1000, {500, 250}, {400, 360}},
        {320, 960, {80, 960}, {200, 0}},
    };
    for (const Mapping& c : cases) {
        const StretchViewport viewport(kDesign, c.width, c.height);
        const Vec2 design = viewport.toDesign(c.surfacePoint.x, c.surfacePoint.y);
        EXPECT_FLOAT_EQ(design.x, c.designPoint.x) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(design.y, c.designPoint.y) << c.width << "x" << c.height;
        const Vec2 back = viewport.toSurface(c.designPoint);
        EXPECT_FLOAT_EQ(back.x, c.surfacePoint.x) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(back.y, c.surfacePoint.y) << c.width << "x" << c.height;
    }
}

TEST(StretchViewportTest, FingerFractionsCoverTheWholeDesignScreen) {
    const StretchViewport viewport(kDesign, 1280, 1024);
    EXPECT_EQ(viewport.fractionToDesign(0, 0), Vec2(0, 480));
    EXPECT_EQ(viewport.fractionToDesign(1, 1), Vec2(800, 0));
    // Fractions do not depend on the surface size: 0.25 * 800 = 200 and 480 - 0.5 * 480 = 240.
    EXPECT_EQ(viewport.fractionToDesign(0.25f, 0.5f), Vec2(200, 240));
}

TEST(StretchViewportTest, MinimisedSurfaceKeepsFiniteScales) {
    // A surface of no size would give scales of zero, and mapping back would divide by them.
    const StretchViewport viewport(kDesign, 0, 0);
    EXPECT_GT(viewport.getScaleX(), 0);
    EXPECT_GT(viewport.getScaleY(), 0);
    const Vec2 design = viewport.toDesign(0, 0);
    EXPECT_FLOAT_EQ(design.y, 480);
}

}  // namespace
}  // namespace engine
