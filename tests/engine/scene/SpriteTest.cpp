/*
 * Makes sprites from picture files, sheet frames and bytes in memory, and checks the sizes,
 * visibility and lifetimes that follow. The fixture points the shared FileUtils at the scene test
 * data and then fills the shared SpriteFrameCache from a sheet found there. Both are shared by the
 * whole process, so the teardown empties the cache and puts the old content root back before the
 * director goes down. A source that cannot be used gives nullptr or false, and a sprite already
 * made keeps what it shows.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "DirectorFixture.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"

namespace {

using engine::Size;
using engine::Sprite;

class SpriteTest : public enginetest::DirectorFixture {
protected:
    void SetUp() override {
        DirectorFixture::SetUp();
        previousRoot_ = engine::FileUtils::getInstance().getContentRoot();
        // The root has to be set before the sheet is loaded, because sheet.plist is named relative
        // to it. The old root is read first, or it could not be put back.
        engine::FileUtils::getInstance().setContentRoot(BLASTMAZE_TEST_DATA_DIR "/scene");
        // A fatal failure here keeps the test body from running, while TearDown still runs.
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("sheet.plist"));
    }
    void TearDown() override {
        engine::SpriteFrameCache::getInstance().removeSpriteFrames();
        engine::FileUtils::getInstance().setContentRoot(previousRoot_);
        DirectorFixture::TearDown();
    }

private:
    std::string previousRoot_;
};

TEST_F(SpriteTest, PicturesComeFromFilesAndSheetFramesOrNotAtAll) {
    Sprite* file = Sprite::create("picture.png");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->getContentSize(), Size(48, 20));
    EXPECT_EQ(file->getSpriteFrame()->getTextureFile(), "picture.png");
    EXPECT_EQ(file->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));

    Sprite* framed = Sprite::createWithSpriteFrameName("scene_trimmed.png");
    ASSERT_NE(framed, nullptr);
    EXPECT_EQ(framed->getContentSize(), Size(20, 40)) << "the untrimmed size";
    // The trimmed picture fills 10 by 20 of the 20 by 40 frame, from (8, 8) to (18, 28), and the
    // rest is the empty margin cut away in the sheet.
    EXPECT_EQ(framed->getPictureRect(), engine::Rect(8, 8, 10, 20));

    EXPECT_EQ(Sprite::create("missing.png"), nullptr);
    // This path leads back to the picture loaded above, since the root's own folder is called
    // scene; it is the way up through ".." that is refused.
    EXPECT_EQ(Sprite::create("../scene/picture.png"), nullptr);
    EXPECT_EQ(Sprite::create("sheet.plist"), nullptr) << "not a picture";
    EXPECT_EQ(Sprite::createWithSpriteFrameName("no_such_frame.png"), nullptr);
}

TEST_F(SpriteTest, ChangingTheFrameChangesTheContentSizeAndAMissingNameChangesNothing) {
    Sprite* sprite = Sprite::createWithSpriteFrameName("scene_full.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->setSpriteFrame(std::string("scene_trimmed.png")));
    EXPECT_EQ(sprite->getContentSize(), Size(20, 40));
    engine::SpriteFrame* shown = sprite->getSpriteFrame();
    EXPECT_FALSE(sprite->setSpriteFrame(std::string("no_such_frame.png")));
    // A null frame is ignored just as the unknown name is, so the sprite goes on showing the frame
    // it had.
    sprite->setSpriteFrame(static_cast<engine::SpriteFrame*>(nullptr));
    EXPECT_EQ(sprite->getSpriteFrame(), shown);
}

TEST_F(SpriteTest, DownloadedBytesMakeATextureThatLivesWithItsSprites) {
    // Binary mode keeps the bytes as they are on platforms that translate line ends.
    std::ifstream in(BLASTMAZE_TEST_DATA_DIR "/scene/picture.png", std::ios::binary);
    // The extra parentheses around the first argument keep the line from being read as the
    // declaration of a function.
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    engine::Texture* texture = engine::Texture::createWithData(bytes.data(), bytes.size(), error);
    ASSERT_NE(texture, nullptr) << error;
    // A copy, because the key is looked up again after the texture is gone.
    const std::string key = texture->getKey();
    EXPECT_EQ(engine::Texture::find(key), texture);
    engine::RefPtr<Sprite> sprite(Sprite::createWithTexture(texture));
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->getContentSize(), Size(48, 20));
    EXPECT_EQ(sprite->getSpriteFrame()->getTextureFile(), key);
    step();  // the pool lets go of the texture; the sprite still holds it
    EXPECT_NE(engine::Texture::find(key), nullptr);
    sprite.reset();
    // With the sprite gone nothing should hold the texture: being found by its key must not keep
    // it alive.
    step();
    EXPECT_EQ(engine::Texture::find(key), nullptr);

    const unsigned char junk[] = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'};
    EXPECT_EQ(engine::Texture::createWithData(junk, sizeof junk, error), nullptr);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);
}

TEST_F(SpriteTest, MenuItemsShowOnePictureForTheirStateAndCallBackWhenEnabled) {
    int activations = 0;
    engine::Ref* sender = nullptr;
    Sprite* normal = Sprite::createWithSpriteFrameName("scene_full.png");
    Sprite* selected = Sprite::createWithSpriteFrameName("scene_full.png");
    Sprite* disabled = Sprite::createWithSpriteFrameName("scene_trimmed.png");
    auto* item = engine::MenuItem::create(normal, selected, disabled, [&](engine::Ref* from) {
        ++activations;
        sender = from;
    });
    ASSERT_NE(item, nullptr);
    // The item takes the size of the normal picture; the disabled one is 20 by 40.
    EXPECT_EQ(item->getContentSize(), Size(32, 16));
    const auto shown = [&] {
        return std::vector<bool>{normal->isVisible(), selected->isVisible(), disabled->isVisible()};
    };
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    item->selected();
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    item->activate();
    item->unselected();
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    item->setEnabled(false);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
    // A disabled item ignores this, so the count below stays at the one call made while it was
    // enabled.
    item->activate();
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(sender, item);

    engine::Menu* menu = engine::Menu::createWithArray({item});
    EXPECT_EQ(menu->getItems(), (std::vector<engine::MenuItem*>{item}));
    EXPECT_EQ(menu->getPosition(), engine::Vec2(0, 0));
    // A selected picture does not stand in for a missing normal one: no item is made.
    EXPECT_EQ(engine::MenuItem::create(nullptr, selected, nullptr), nullptr);
}

TEST_F(SpriteTest, LayersAndScenesCoverTheDesignScreenFromTheirCorner) {
    // The casts give the list one element type, without which the loop could not deduce it from
    // two different pointers.
    for (engine::Node* node : {static_cast<engine::Node*>(engine::Layer::create()),
                               static_cast<engine::Node*>(engine::Scene::create())}) {
        node->setPosition(10, 20);
        // The box starts exactly at the position, so the anchor does not shift these nodes by half
        // their size as it does a sprite.
        EXPECT_EQ(node->getBoundingBox(), engine::Rect(10, 20, 800, 480));
    }
}

}  // namespace
