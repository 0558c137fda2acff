/*
 * Checks loading sprite sheets into the shared frame cache, looking frames up by name, and the
 * clean failure of bad sheets. Names are resolved under a content root, which is the test data
 * folder at first and a temporary folder with generated sheets in the failure test. The fixture
 * catches log lines in a list, so a test can check both that a good load is silent and that a bad
 * one reports exactly once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"
#include "tests/engine/assets/ContentRootScope.h"
#include "tests/engine/store/TempFolder.h"

using engine::FileUtils;
using engine::SpriteFrame;
using engine::SpriteFrameCache;

namespace {

class SpriteFrameCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedSink_ = engine::Log::setSink([this](engine::Log::Level, const std::string& line) {
            logged_.push_back(line);
        });
    }
    void TearDown() override {
        // The sink installed in SetUp writes to this fixture's list, so it has to be replaced
        // before the fixture goes away.
        engine::Log::setSink(savedSink_);
        // The cache outlives the test, and frames left in it would be found by the next one.
        SpriteFrameCache::getInstance().removeSpriteFrames();
        engine::AutoreleasePool::instance().drain();
    }

    ContentRootScope root_{BLASTMAZE_TEST_DATA_DIR "/engine/assets"};
    engine::Log::Sink savedSink_;
    std::vector<std::string> logged_;
};

TEST_F(SpriteFrameCacheTest, FramesAreFoundByNameAndAbsentOnesGiveNothing) {
    SpriteFrameCache& cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache.addSpriteFramesWithFile("Sheets/things.plist"));
    SpriteFrame* flame = cache.getSpriteFrameByName("flame.png");
    ASSERT_NE(flame, nullptr);
    // The sheet names its texture as plain "things.png"; the cache puts the sheet's own folder in
    // front.
    EXPECT_EQ(flame->getTextureFile(), "Sheets/things.png");
    EXPECT_EQ(flame->getRect(), engine::Rect(40, 0, 30, 20));
    EXPECT_TRUE(flame->isRotated());
    EXPECT_EQ(flame->getOffset(), engine::Vec2(-1.5f, 2));
    EXPECT_EQ(flame->getOriginalSize(), engine::Size(33, 28));
    // Frames must outlast the draining of the pool, so the cache has to hold references of its
    // own.
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(cache.getSpriteFrameByName("brick.png")->getRect(), engine::Rect(0, 0, 40, 32));

    EXPECT_EQ(cache.getSpriteFrameByName("absent.png"), nullptr);
    EXPECT_EQ(cache.getFrameAreasIn("Sheets/things.png"),
              (std::vector<engine::Rect>{{0, 0, 40, 32}, {40, 0, 20, 30}}))
        << "the rotated flame lies in the sheet turned";
    EXPECT_TRUE(cache.getFrameAreasIn("Sheets/other.png").empty());
    EXPECT_TRUE(logged_.empty());
    cache.removeSpriteFrames();
    EXPECT_EQ(cache.getSpriteFrameByName("flame.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, BadAtlasLoadsNothingAndLogsOneErrorNamingIt) {
    TempFolder content;
    const std::string frame = R"(<dict><key>frame</key><string>{{0,0},{4,4}}</string>
        <key>offset</key><string>{0,0}</string><key>rotated</key><false/>
        <key>sourceColorRect</key><string>{{0,0},{4,4}}</string><key>sourceSize</key><string>{4,4}</string></dict>)";
    // Builds a sheet of two frames in which "good.png" is sound and the second entry is up to the
    // caller. Finding "good.png" after a failed load would therefore reveal a sheet taken in by
    // halves.
    auto atlas = [&](const std::string& texture, const std::string& secondFrame) {
        return "<plist><dict><key>frames</key><dict><key>good.png</key>" + frame + "<key>second.png</key>" +
               secondFrame +
               "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
               "<key>textureFileName</key><string>" +
               texture + "</string><key>size</key><string>{8,8}</string></dict></dict></plist>";
    };
    // This is no picture, yet "fine.plist" below loads with it, so loading a sheet needs the
    // texture file to be there but does not decode it.
    content.write("sheet.png", "stands in for a texture");
    content.write("no_texture.plist", atlas("absent.png", frame));
    content.write("climbs_out.plist", atlas("../sheet.png", frame));
    content.write("bad_second_frame.plist", atlas("sheet.png", "<dict/>"));
    // The first 100 characters end inside the first frame's entry, which leaves the XML unclosed.
    content.write("broken.plist", atlas("sheet.png", frame).substr(0, 100));
    FileUtils::getInstance().setContentRoot(content.path());

    SpriteFrameCache& cache = SpriteFrameCache::getInstance();
    for (const char* name : {"no_texture.plist", "climbs_out.plist", "bad_second_frame.plist", "broken.plist",
                             "absent.plist", "../things.plist"}) {
        // Emptied for each name, so that the count of one below belongs to this load alone.
        logged_.clear();
        EXPECT_FALSE(cache.addSpriteFramesWithFile(name)) << name;
        ASSERT_EQ(logged_.size(), 1u) << name;
        EXPECT_NE(logged_[0].find(name), std::string::npos) << logged_[0];
        EXPECT_EQ(cache.getSpriteFrameByName("good.png"), nullptr) << name;
    }
    // The same template with two sound frames loads, which shows that the failures above came from
    // their defects and left nothing behind to block a later load.
    content.write("fine.plist", atlas("sheet.png", frame));
    EXPECT_TRUE(cache.addSpriteFramesWithFile("fine.plist"));
    EXPECT_NE(cache.getSpriteFrameByName("second.png"), nullptr);
}

}  // namespace
