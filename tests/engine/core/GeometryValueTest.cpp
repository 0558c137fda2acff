/*
 * Pins down the edge cases of rectangles, angles and loosely typed values: closed edges, the
 * signed angle range, and integer reads that always give a number.
 */
#include <gtest/gtest.h>

#include "engine/core/Geometry.h"
#include "engine/core/Value.h"

using engine::Rect;
using engine::Value;
using engine::Vec2;

TEST(Geometry, EdgesBelongToTheRectangle) {
    // Covers 40 to 80 on both axes, both ends included, so neighbouring cells share their edge
    // points.
    const Rect cell(40, 40, 40, 40);
    EXPECT_TRUE(cell.containsPoint({40, 40}));
    EXPECT_TRUE(cell.containsPoint({80, 80}));
    EXPECT_FALSE(cell.containsPoint({80.01f, 60}));
    EXPECT_TRUE(cell.intersectsRect(Rect(80, 40, 10, 10)));   // touching along an edge
    EXPECT_TRUE(cell.intersectsRect(Rect(0, 0, 40, 40)));     // touching at a corner
    EXPECT_FALSE(cell.intersectsRect(Rect(80.5f, 40, 10, 10)));
}

TEST(Geometry, AngleInDegrees) {
    EXPECT_FLOAT_EQ(Vec2(1, 0).angleDegrees(), 0.0f);
    EXPECT_FLOAT_EQ(Vec2(0, 1).angleDegrees(), 90.0f);
    EXPECT_FLOAT_EQ(Vec2(-1, 0).angleDegrees(), 180.0f);
    // Downwards is -90, not 270: angles run up to 180 on either side of zero.
    EXPECT_FLOAT_EQ(Vec2(0, -1).angleDegrees(), -90.0f);
}

TEST(Value, IntegerReadsOfEveryKind) {
    struct Case { Value value; int expected; };
    const Case cases[] = {
        {Value("42"), 42},         {Value(" -7"), -7},   {Value("12abc"), 12},
        {Value("abc"), 0},         {Value(""), 0},       {Value(17), 17},
        {Value(3.9), 3},           {Value(true), 1},     {Value(), 0},
        {Value("99999999999"), 2147483647},
    };
    // Text is read up to the first character that does not fit, so "12abc" gives 12 and "abc" 0;
    // too large a number stops at the int maximum, and 3.9 loses its fraction.
    for (const Case& c : cases) EXPECT_EQ(c.value.asInt(), c.expected) << c.value.asString();
}

TEST(Value, AbsentKeysReadZero) {
    engine::ValueMap map{{"Level", Value("12")}};
    EXPECT_EQ(engine::intForKey(map, "Level"), 12);
    EXPECT_EQ(engine::intForKey(map, "Missing"), 0);
    // Asking text for a map gives an empty map, not an error.
    EXPECT_TRUE(map["Level"].asValueMap().empty());
}
