/*
 * Checks where a tall picture is cut into bands that each hold a limited number of pixels, without
 * cutting through a frame.
 */
#include "engine/backends/TextureBands.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// A frame runs from its first row up to, but not including, its second number; tops lists the
// first row of each band.
struct Case {
    const char* what;
    int height;
    std::vector<TextureBands::Rows> frames;
    int rowsPerBand;
    std::vector<int> tops;
};

// Ten pixels wide, so a band of N rows holds 10 N pixels.
TEST(TextureBandsTest, CutsBetweenFramesKeepingEachBandWithinItsSizeWherePossible) {
    // With a frame at 25 to 40 and bands of 30, a cut at 30 would split it, so it moves up to 24,
    // one row above the frame; the next follow at 54 and 84.
    const Case cases[] = {
        {"a picture within one band stays whole", 30, {{0, 30}}, 30, {0}},
        {"a picture without frames is drawn whole", 100, {}, 30, {0}},
        {"frames apart leave full bands", 100, {{0, 10}, {40, 50}, {70, 80}}, 30, {0, 30, 60, 90}},
        {"a cut moves up to spare a frame and a row of its gap", 100, {{25, 40}}, 30, {0, 24, 54, 84}},
        {"a row of the gap stays with each frame", 40, {{0, 20}, {24, 40}}, 22, {0, 22}},
        {"a gap too thin to share is cut tight", 60, {{0, 30}, {31, 60}}, 31, {0, 31}},
        {"frames touching leave a cut at their seam", 60, {{0, 30}, {30, 60}}, 40, {0, 30}},
        {"a frame taller than a band gets a band of its own", 100, {{5, 80}}, 30, {0, 4, 5, 80}},
        {"frames overlapping to the end leave one band", 100, {{0, 60}, {50, 100}}, 30, {0}},
    };
    for (const Case& c : cases) {
        const auto pixels = static_cast<std::size_t>(c.rowsPerBand) * 10;
        EXPECT_EQ(TextureBands::tops(10, c.height, c.frames, pixels), c.tops) << c.what;
    }
}

}  // namespace
}  // namespace engine
