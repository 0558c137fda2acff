/*
 * Checks a text size worked out from counts alone: the longest line's characters times 0.6 of the
 * font size, by the lines times 1.2 of it, where a last break opens one more line.
 */
#include <gtest/gtest.h>

#include "engine/scene/FixedAdvanceTextMeasurer.h"

namespace {

using engine::Size;

TEST(FixedAdvanceTextMeasurer, EstimatesByCharactersAndLines) {
    struct Case {
        const char* text;
        float fontSize;
        Size expected;
    } const cases[] = {
        {"", 10, {0, 0}},
        {"12345", 10, {30, 12}},
        {"ab\nabcd\n", 20, {48, 72}},
        {"\xc3\xa9t\xc3\xa9", 10, {18, 12}},  // three characters in five bytes
    };
    const engine::FixedAdvanceTextMeasurer measurer;
    for (const Case& c : cases)
        EXPECT_EQ(measurer.measureText(c.text, "fonts/HoboStd.ttf", c.fontSize), c.expected) << c.text;
}

}  // namespace
