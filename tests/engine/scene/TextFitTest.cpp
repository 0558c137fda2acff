/*
 * Fits texts into boxes with a measurer whose results can be worked out by hand, and checks both
 * the line breaks put in and the font size reached. Wrapping comes first, and the size drops only
 * when a word is still too wide or the lines are too tall.
 */
#include <gtest/gtest.h>

#include "engine/scene/FixedAdvanceTextMeasurer.h"
#include "engine/scene/TextFit.h"

namespace {

using engine::Size;

// The fixed-advance measurer makes every character 0.6 em wide and every line
// 1.2 em tall, so at size 10 a character is 6 units and a line 12.
TEST(TextFit, WrapsAtWordsThenShrinksToTheBox) {
    // A box side of 0 sets no limit. "Blastmaze" is 9 * 6 = 54 wide at size 10 and 48.6 at 9, and
    // first passes under 45 at size 8, with 43.2. Three lines are 25.2 tall at size 7 and 21.6 at
    // 6, which fits 24.
    struct Case {
        const char* name;
        const char* text;
        Size box;
        const char* shown;
        float shownSize;
    } const cases[] = {
        {"no width leaves it", "one two three", {0, 0}, "one two three", 10},
        {"fits as it is", "one two", {43, 0}, "one two", 10},
        {"wraps the word that passes", "one two three", {60, 0}, "one two\nthree", 10},
        {"keeps its own breaks", "ab\ncd ef", {30, 0}, "ab\ncd ef", 10},
        {"wraps inside a paragraph", "ab\ncd ef gh", {30, 0}, "ab\ncd ef\ngh", 10},
        {"shrinks a word too wide", "Blastmaze", {45, 0}, "Blastmaze", 8},
        {"shrinks lines too tall", "aa bb cc", {12, 24}, "aa\nbb\ncc", 6},
        {"stops shrinking at 40 %", "abcdefghij", {1, 0}, "abcdefghij", 4},
        {"keeps the spacing of a line that fits", "1.  Level 40", {80, 0}, "1.  Level 40", 10},
        {"keeps a last break", "one two three\n", {60, 0}, "one two\nthree\n", 10},
    };
    const engine::FixedAdvanceTextMeasurer measurer;
    for (const Case& c : cases) {
        const engine::TextFit::Result result = engine::TextFit::fit(measurer, c.text, "any.ttf", 10, c.box);
        EXPECT_EQ(result.text, c.shown) << c.name;
        EXPECT_FLOAT_EQ(result.fontSize, c.shownSize) << c.name;
    }
}

}  // namespace
