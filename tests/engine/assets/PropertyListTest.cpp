/*
 * Checks the reader that turns property list XML into a map of values. Text is parsed from memory
 * for the most part: good input is read back through the value accessors, while malformed input
 * must make the reader return false and fill in an error message. A last test asks for a file that
 * cannot be read.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/PropertyList.h"

using engine::PropertyList;
using engine::ValueMap;

TEST(PropertyList, ReadsEveryValueKind) {
    const std::string text = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>Columns</key><string>15</string>
  <key>Count</key><integer>7</integer>
  <key>Scale</key><real>0.5</real>
  <key>Rotated</key><true/>
  <key>List</key><array><integer>1</integer><string>2</string></array>
  <key>Frames</key><dict><key>a.png</key><dict><key>x</key><integer>3</integer></dict></dict>
</dict></plist>)";
    ValueMap map;
    std::string error;
    ASSERT_TRUE(PropertyList::readString(text, map, error)) << error;
    // "Columns" is stored as a string and still reads as the number 15. An absent key gives 0, so
    // a caller cannot tell it from a stored 0 by this function.
    EXPECT_EQ(engine::intForKey(map, "Columns"), 15);
    EXPECT_EQ(engine::intForKey(map, "Count"), 7);
    EXPECT_EQ(engine::intForKey(map, "Absent"), 0);
    EXPECT_DOUBLE_EQ(map["Scale"].asDouble(), 0.5);
    EXPECT_TRUE(map["Rotated"].asBool());
    ASSERT_EQ(map["List"].asValueVector().size(), 2u);
    EXPECT_EQ(map["List"].asValueVector()[1].asInt(), 2);
    EXPECT_EQ(engine::intForKey(map["Frames"].asValueMap().at("a.png").asValueMap(), "x"), 3);
}

TEST(PropertyList, AnIntegerMayStandBetweenSpaces) {
    ValueMap map;
    std::string error;
    ASSERT_TRUE(
        PropertyList::readString("<plist><dict><key>a</key><integer> -12\n</integer></dict></plist>", map, error))
        << error;
    // Both the leading space and the line break after the digits are skipped, and the sign is
    // kept.
    EXPECT_EQ(engine::intForKey(map, "a"), -12);
}

TEST(PropertyList, MalformedInputIsAnErrorNotACrash) {
    // Besides bad integers, the list has a document cut short, an array where the top dictionary
    // belongs, a key without a value, a value without a key, an unknown element and a wrong root
    // element.
    const char* cases[] = {
        "",
        "<plist><dict><key>a</key>",
        "<plist><array/></plist>",
        "<plist><dict><key>a</key></dict></plist>",
        "<plist><dict><string>x</string></dict></plist>",
        "<plist><dict><key>a</key><integer>x</integer></dict></plist>",
        // Junk after the digits, or more than 64 bits, is no integer.
        "<plist><dict><key>a</key><integer>1e9</integer></dict></plist>",
        "<plist><dict><key>a</key><integer>12abc</integer></dict></plist>",
        "<plist><dict><key>a</key><integer>99999999999999999999</integer></dict></plist>",
        "<plist><dict><key>a</key><blob/></dict></plist>",
        "<notplist/>",
    };
    for (const char* text : cases) {
        ValueMap map;
        std::string error;
        EXPECT_FALSE(PropertyList::readString(text, map, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(PropertyList, DeepNestingIsRefused) {
    std::string text = "<plist><dict><key>a</key>";
    // All 200 arrays are closed again, so the text is well-formed and its depth is the one reason
    // to refuse it.
    for (int i = 0; i < 200; ++i) text += "<array>";
    for (int i = 0; i < 200; ++i) text += "</array>";
    text += "</dict></plist>";
    ValueMap map;
    std::string error;
    EXPECT_FALSE(PropertyList::readString(text, map, error));
}

TEST(PropertyList, MissingFileNamesThePath) {
    ValueMap map;
    std::string error;
    EXPECT_FALSE(PropertyList::readFile("/nonexistent/level.plist", map, error));
    EXPECT_NE(error.find("/nonexistent/level.plist"), std::string::npos);
}
