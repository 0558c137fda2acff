/*
 * Checks how a sprite sheet's property list is turned into an atlas, and that damaged ones are
 * turned away. One real sheet description serves as the fixture: it is read as it stands for the
 * good case, and for the bad cases a fresh copy is read, given one defect by edit and handed to
 * the parser. The brace-delimited text forms for points, sizes and rectangles are tested on their
 * own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/assets/AtlasReader.h"
#include "engine/assets/PropertyList.h"

using engine::Atlas;
using engine::AtlasReader;
using engine::Rect;
using engine::Value;
using engine::ValueMap;

namespace {

// Uses EXPECT because GoogleTest's ASSERT macros return without a value and so cannot stand in a
// function that returns one. If reading fails, the test is marked as failed but goes on with
// whatever the map holds.
ValueMap readFixture() {
    ValueMap root;
    std::string error;
    EXPECT_TRUE(engine::PropertyList::readFile(BLASTMAZE_TEST_DATA_DIR "/engine/assets/Sheets/things.plist", root,
                                               error))
        << error;
    return root;
}

// Replaces one entry of a nested dictionary: path names the dictionaries
// leading to it; an empty value removes the entry.
void edit(ValueMap& map, std::vector<std::string> path, const std::string& key, const Value& value) {
    if (path.empty()) {
        if (value.isNull()) {
            map.erase(key);
        } else {
            map[key] = value;
        }
        return;
    }
    // Works on a copy of the inner dictionary and stores it back afterwards, so a change deep down
    // reaches the root through each level. For the path {"frames", "flame.png"} the flame's entry
    // is changed first, then put into a copy of "frames", which is then put into the root.
    ValueMap inner = map[path.front()].asValueMap();
    // Copied before the erase below, which removes the element that front() refers to.
    const std::string first = path.front();
    path.erase(path.begin());
    edit(inner, path, key, value);
    map[first] = Value(inner);
}

TEST(AtlasReader, ReadsEveryFrameOfAnAtlas) {
    Atlas atlas;
    std::string error;
    ASSERT_TRUE(AtlasReader::parse(readFixture(), atlas, error)) << error;
    EXPECT_EQ(atlas.textureFileName, "things.png");
    EXPECT_EQ(atlas.textureSize, engine::Size(64, 32));
    ASSERT_EQ(atlas.frames.size(), 2u);
    const engine::AtlasFrame& flame = atlas.frames[1];
    EXPECT_EQ(flame.name, "flame.png");
    // The size is the unrotated one, 30 x 20. On the sheet the turned frame covers 20 x 30, from x
    // = 40 to 60, and fits the 64 x 32 texture.
    EXPECT_EQ(flame.rect, Rect(40, 0, 30, 20));
    EXPECT_TRUE(flame.rotated);
    EXPECT_EQ(flame.offset, engine::Vec2(-1.5f, 2));
    EXPECT_EQ(flame.sourceColorRect, Rect(3, 4, 30, 20));
    EXPECT_EQ(flame.sourceSize, engine::Size(33, 28));
    EXPECT_FALSE(atlas.frames[0].rotated);
}

TEST(AtlasReader, BraceTextForms) {
    Rect rect;
    EXPECT_TRUE(AtlasReader::parseRect(" { {1, 2.5} , {3,4} } ", rect));
    EXPECT_EQ(rect, Rect(1, 2.5f, 3, 4));
    // Among the faults here are a missing or surplus brace, trailing text, a pair with one number,
    // a negative width and a missing inner pair. 1e40 is a valid number but exceeds the largest
    // float, about 3.4e38, and is refused like nan and inf.
    for (const char* bad : {"", "{{1,2},{3,4}", "{{1,2},{3,4}}x", "{{1,2},{3}}", "{{1,2},{-3,4}}", "{1,2,3,4}",
                            "{{nan,2},{3,4}}", "{{1e40,2},{3,4}}", "{{inf,2},{3,4}}", "{{1,,2},{3,4}}"}) {
        EXPECT_FALSE(AtlasReader::parseRect(bad, rect)) << bad;
    }
    engine::Vec2 point;
    EXPECT_TRUE(AtlasReader::parsePoint("{-2,3}", point));
    EXPECT_EQ(point, engine::Vec2(-2, 3));
    engine::Size size;
    // The same text is a good point, since a position may be negative, but a size may not.
    EXPECT_FALSE(AtlasReader::parseSize("{-2,3}", size));
    EXPECT_FALSE(AtlasReader::parseSize("{2,3}}", size));
}

TEST(AtlasReader, MalformedAtlasesAreRejected) {
    const std::vector<std::string> metadata = {"metadata"};
    const std::vector<std::string> flame = {"frames", "flame.png"};
    const std::vector<std::string> brick = {"frames", "brick.png"};
    // Each case makes one change, so a rejection points to the check named by its label. The
    // limits come from the 64 x 32 texture: a brick at x = 30 and 40 wide would reach 70, and one
    // at y = 1 and 32 high would reach 33.
    const struct {
        const char* what;
        std::function<void(ValueMap&)> damage;
    } cases[] = {
        {"no metadata", [&](ValueMap& m) { edit(m, {}, "metadata", Value()); }},
        {"format 3", [&](ValueMap& m) { edit(m, metadata, "format", Value(3)); }},
        {"format as text", [&](ValueMap& m) { edit(m, metadata, "format", Value("2")); }},
        {"no texture name", [&](ValueMap& m) { edit(m, metadata, "textureFileName", Value()); }},
        {"empty texture name", [&](ValueMap& m) { edit(m, metadata, "textureFileName", Value("")); }},
        {"bad texture size", [&](ValueMap& m) { edit(m, metadata, "size", Value("{64}")); }},
        {"empty texture size", [&](ValueMap& m) { edit(m, metadata, "size", Value("{0,32}")); }},
        {"no frames", [&](ValueMap& m) { edit(m, {}, "frames", Value()); }},
        {"frames not a dict", [&](ValueMap& m) { edit(m, {}, "frames", Value("x")); }},
        {"frame not a dict", [&](ValueMap& m) { edit(m, {"frames"}, "flame.png", Value(1)); }},
        {"bad frame rect", [&](ValueMap& m) { edit(m, flame, "frame", Value("{{40,0},{30,x}}")); }},
        {"frame rect a number", [&](ValueMap& m) { edit(m, flame, "frame", Value(5)); }},
        {"no offset", [&](ValueMap& m) { edit(m, flame, "offset", Value()); }},
        {"rotated as text", [&](ValueMap& m) { edit(m, flame, "rotated", Value("true")); }},
        {"no source rect", [&](ValueMap& m) { edit(m, flame, "sourceColorRect", Value()); }},
        {"bad source size", [&](ValueMap& m) { edit(m, flame, "sourceSize", Value("{33,28")); }},
        {"frame past the right edge", [&](ValueMap& m) { edit(m, brick, "frame", Value("{{30,0},{40,32}}")); }},
        {"frame past the top", [&](ValueMap& m) { edit(m, brick, "frame", Value("{{0,1},{40,32}}")); }},
        {"frame left of the texture", [&](ValueMap& m) { edit(m, brick, "frame", Value("{{-1,0},{4,4}}")); }},
        {"empty frame", [&](ValueMap& m) { edit(m, brick, "frame", Value("{{0,0},{0,4}}")); }},
        // Stored turned, a 10 x 30 frame covers 30 x 10 texture pixels: at
        // x = 50 it sticks out although its unrotated size would fit (the
        // fixture's flame is the other way round).
        {"rotated frame past the edge", [&](ValueMap& m) { edit(m, flame, "frame", Value("{{50,0},{10,30}}")); }},
    };
    for (const auto& [what, damage] : cases) {
        // Read anew for each case, so that defects do not pile up and hide one another.
        ValueMap root = readFixture();
        damage(root);
        Atlas atlas;
        // A marker for the output: a parse that fails must leave the caller's atlas as it was, not
        // half filled.
        atlas.textureFileName = "untouched";
        std::string error;
        EXPECT_FALSE(AtlasReader::parse(root, atlas, error)) << what;
        EXPECT_FALSE(error.empty()) << what;
        EXPECT_EQ(atlas.textureFileName, "untouched") << what;
    }
}

}  // namespace
