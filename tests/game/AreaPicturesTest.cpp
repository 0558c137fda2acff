#include "src/level/AreaPictures.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/assets/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Renderer.h"
#include "src/frontend/GameAssetLoader.h"
#include "src/levelrules/LevelKeys.h"
#include "tests/game/LevelTestBed.h"

namespace gametest {
namespace {

// Readies everything at once and remembers what it was asked to ready and
// what it was last told to keep.
class ReadyingRenderer : public engine::Renderer {
public:
    void render(const engine::DrawList&) override {}
    bool readiesPictures() const override { return true; }
    void prepare(const std::string& picture, bool, bool keep) override {
        prepared.insert(picture);
        if (keep) kept.insert(picture);
    }
    void releasePicturesNotIn(const std::set<std::string>& inUse) override { lastInUse = inUse; }

    std::set<std::string> prepared;
    std::set<std::string> kept;
    std::set<std::string> lastInUse;
};

std::string textureOf(const std::string& sheet) {
    return engine::SpriteFrameCache::getInstance().getTextureFileOf(sheet + ".plist");
}

class AreaPicturesTest : public LevelTestBed {
protected:
    // Level 1 has Enemy1 (and an empty slot of kind 5), level 2 Enemy4 and
    // the second boss, level 3 cannot be read, level 51 (area 2) has Enemy8.
    void writeAreas() {
        LevelFixture room = levelFromDrawing(kOpenRoom);
        room.values.randomTileCount = 3;
        LevelFixture first = room;
        first.values.slots[0] = {0, 1, 1, 0};
        first.values.slots[1] = {5, 1, 0, 0};
        writeLevel(1, first);
        LevelFixture second = room;
        second.values.slots[0] = {3, 1, 1, 0};
        second.values.slots[1] = {21, 2, 1, 0};
        writeLevel(2, second);
        writeFile(levelrules::LevelKeys::levelPath(3), "not a property list");
        LevelFixture other = room;
        other.values.slots[0] = {7, 1, 1, 0};
        writeLevel(51, other);
    }
};

TEST_F(AreaPicturesTest, AnAreasSetNamesTheSheetsOfEveryKindItsLevelsPlaceAndItsBackground) {
    writeAreas();
    const std::map<std::string, bool> firstArea = {{"Images/BgArea1.jpg", false},
                                                   {textureOf("Enemy1"), false},
                                                   {textureOf("Enemy4"), false},
                                                   {textureOf("EnemyBoss2"), false},
                                                   {textureOf("EnemyBoss2_Bullet"), false},
                                                   {"Images/healthBarBg.png", false},
                                                   {"Images/healthBar.png", false}};
    EXPECT_EQ(AreaPictures::of(1), firstArea);
    const std::map<std::string, bool> secondArea = {{"Images/BgArea2.jpg", false}, {textureOf("Enemy8"), false}};
    EXPECT_EQ(AreaPictures::of(2), secondArea);
}

// What a level draws is either kept for every level by the loading screen
// or held for its area (the game-over pictures with it), so nothing a level
// of the area draws is let go between its levels.
TEST_F(AreaPicturesTest, EveryPictureALevelDrawsIsKeptOrHeldForItsArea) {
    writeAreas();
    ReadyingRenderer renderer;
    engine::Director::getInstance().setRenderer(&renderer);
    GameAssetLoader::loadEverything();
    ASSERT_NE(buildLevel(2), nullptr) << session.getBuildError();
    std::map<std::string, bool> drawn;
    engine::DrawList::picturesOf(*engine::Director::getInstance().getRunningScene(), drawn);
    std::map<std::string, bool> held = AreaPictures::of(1);
    for (const std::string& picture : session.getScreens().gameOverPictures) held.emplace(picture, false);
    for (const auto& picture : drawn) {
        EXPECT_TRUE(renderer.kept.count(picture.first) != 0 || held.count(picture.first) != 0) << picture.first;
    }
    engine::Director::getInstance().setRenderer(nullptr);
}

// The set is read once as the area's first level enters, held through its
// other levels, and replaced when a level of another area starts.
TEST_F(AreaPicturesTest, TheHeldSetIsReplacedWhenALevelOfAnotherAreaStarts) {
    writeAreas();
    ReadyingRenderer renderer;
    engine::Director::getInstance().setRenderer(&renderer);
    ASSERT_NE(buildLevel(1), nullptr) << session.getBuildError();
    EXPECT_EQ(renderer.prepared.count(textureOf("EnemyBoss2")), 1u) << "the boss of a later level, ahead";
    leaveLevel();
    EXPECT_EQ(renderer.lastInUse.count(textureOf("Enemy4")), 1u) << "held between the area's levels";
    renderer.prepared.clear();
    ASSERT_NE(buildLevel(2), nullptr) << session.getBuildError();
    EXPECT_EQ(renderer.prepared.count(textureOf("Enemy1")), 0u) << "the held set is not asked for again";
    EXPECT_EQ(renderer.lastInUse.count(textureOf("Enemy1")), 1u);
    leaveLevel();
    ASSERT_NE(buildLevel(51), nullptr) << session.getBuildError();
    EXPECT_EQ(renderer.prepared.count(textureOf("Enemy8")), 1u);
    for (const char* sheet : {"Enemy1", "Enemy4", "EnemyBoss2"}) {
        EXPECT_EQ(renderer.lastInUse.count(textureOf(sheet)), 0u) << sheet << " is let go";
    }
    EXPECT_EQ(renderer.lastInUse.count("Images/BgArea2.jpg"), 1u);
    EXPECT_EQ(renderer.lastInUse.count("Images/BgArea1.jpg"), 0u);
    engine::Director::getInstance().setRenderer(nullptr);
}

}  // namespace
}  // namespace gametest
