/*
 * Gives each test a throwaway content folder, with links to the real content beside level folders
 * of its own, plus a fresh save and a headless backend. A test describes a level as a drawing,
 * which is written out as the property lists the game reads and then built through the game's own
 * scene creation. SetUp must have run before a level is written, and a level must be written
 * before it is built. Singletons such as the Director and the store are shared between tests, so
 * TearDown resets or detaches them.
 */
#include "tests/game/LevelTestBed.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/assets/FileUtils.h"
#include "engine/bridge/MessageBridge.h"
#include "engine/scene/Director.h"
#include "engine/store/KeyValueStore.h"
#include "src/app/FrontEndWiring.h"
#include "src/frontend/GameAssetLoader.h"
#include "src/levelrules/LevelKeys.h"
#include "src/player/BomberPlayer.h"
#include "src/player/PlayerPowerUp.h"
#include "src/services/SavedKeys.h"
#include "tools/levelgen/LayoutDrawing.h"
#include "tools/levelgen/PlistWriter.h"

namespace gametest {

namespace fs = std::filesystem;

// Drawn with the top row first, while cells count from the bottom left: the S in the second-last
// row is the start at (1, 1).
const std::vector<std::string> kOpenRoom = {
    "#########", "#.......#", "#.......#", "#.......#", "#.......#", "#.......#",
    "#.......#", "#.......#", "#.......#", "#S......#", "#########",
};

// By the same count the crates stand at (7, 9) and (7, 5).
const std::vector<std::string> kTwoCrateRoom = {
    "#########", "#......+#", "#.......#", "#.......#", "#.......#", "#......+#",
    "#.......#", "#.......#", "#.......#", "#S......#", "#########",
};

LevelFixture levelFromDrawing(const std::vector<std::string>& rows) {
    std::string text;
    for (const std::string& row : rows) text += row + "\n";
    levelgen::LayoutDrawing drawing;
    std::string error;
    // A drawing that does not parse fails the test here, but the function still goes on to return
    // a fixture.
    EXPECT_TRUE(levelgen::LayoutDrawing::parse("test", text, drawing, error)) << error;
    LevelFixture fixture;
    fixture.layout = drawing.tilesInStyle(1);
    fixture.values.levelColumns = drawing.width();
    fixture.values.randomTileType = 16;
    fixture.values.startCode = levelrules::encodeCell(drawing.start());
    fixture.values.floorTypeA = 1;
    fixture.values.floorTypeB = 2;
    return fixture;
}

void LevelTestBed::SetUp() {
    engine::Director::getInstance().reset();
    backend = std::make_unique<engine::HeadlessBackend>();
    engine::MessageBridge::getInstance().setPlatformPart(&platform);

    std::string pattern = (fs::temp_directory_path() / "blastmaze-game-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable string. The unique name keeps test
    // runs at the same time out of each other's folders.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root = pattern;
    for (const fs::directory_entry& entry : fs::directory_iterator(BLASTMAZE_CONTENT_DIR)) {
        // Through a link to this folder, anything written beneath it would land in the real
        // content directory.
        if (entry.path().filename() == "GameProperty") continue;
        fs::create_symlink(entry.path(), fs::path(root) / entry.path().filename());
    }
    fs::create_directories(fs::path(root) / levelrules::LevelKeys::kLevelFolder);
    fs::create_directories(fs::path(root) / levelrules::LevelKeys::kLayoutFolder);
    engine::FileUtils::getInstance().setContentRoot(root);
    engine::KeyValueStore::getInstance().open(root + "/save.db");
    // The fixtures are level 1: they play without the how-to card unless a test asks for it.
    engine::KeyValueStore::getInstance().setIntegerForKey(SavedKeys::HOW_TO_SEEN, 1);

    // The sheets' pictures are named relative to the content root, so one
    // load serves every test's folder.
    static const bool loaded = GameAssetLoader::loadEverything().empty();
    // The static keeps the first test's result for the whole process, so a failed load fails the
    // later tests too.
    ASSERT_TRUE(loaded) << "the generated sprite sheets are missing from " << BLASTMAZE_CONTENT_DIR;
    session.getSeed().useFixedSeed(kSeed);
    FrontEndWiring::connect(session);
}

void LevelTestBed::TearDown() {
    // The scenes go first, while the backend, platform part and store they ran with are still in
    // place.
    engine::Director::getInstance().reset();
    backend.reset();
    // The bridge outlives the test, so it must not keep the pointer SetUp gave it.
    engine::MessageBridge::getInstance().setPlatformPart(nullptr);
    engine::KeyValueStore::getInstance().close();
    std::error_code ignored;
    // Deletes the links themselves, not what they point to. The error code keeps a failed removal
    // from throwing.
    fs::remove_all(root, ignored);
}

// The folder must already exist, as ofstream creates none. An older file is overwritten, and the
// stream closes on return, so the level can be read at once.
void LevelTestBed::writeFile(const std::string& relativePath, const std::string& text) const {
    std::ofstream out(fs::path(root) / relativePath);
    out << text;
}

// Takes a copy because it sets the layout number to the level number, which pairs the two files.
void LevelTestBed::writeLevel(int level, LevelFixture fixture) const {
    fixture.values.layoutNumber = level;
    using levelgen::PlistWriter;
    writeFile(levelrules::LevelKeys::levelPath(level),
              PlistWriter::document(fixture.values.toEntries(), PlistWriter::ValueStyle::Text));
    writeFile(levelrules::LevelKeys::layoutPath(level),
              PlistWriter::document(fixture.layout.toEntries(), PlistWriter::ValueStyle::Integer));
}

GameScene* LevelTestBed::buildLevel(int level) {
    session.setLevelNumber(level);
    engine::Scene* scene = GameScene::createScene(session);
    if (!scene) return nullptr;
    engine::Director::getInstance().runWithScene(scene);
    // Lets the scene enter before the level is handed out; tests that count frames must include
    // this one.
    step();
    return session.getLevel();
}

GameScene* LevelTestBed::buildFixture(const LevelFixture& fixture) {
    writeLevel(1, fixture);
    GameScene* level = buildLevel(1);
    EXPECT_NE(level, nullptr) << session.getBuildError();
    return level;
}

void LevelTestBed::takeItem(GameScene* level, PowerUpType type) {
    for (PlayerPowerUp* item : level->getState().powerUps) {
        if (item->getPowerUpType() != type) continue;
        level->getBlasts().powerUpDetection(item->getIndexInBoard());
        level->getState().bomberPlayer->setPosition(item->getPosition());
        // Picking the item up happens in this frame. It may change the list being walked, so the
        // loop is left straight after.
        step();
        return;
    }
    // FAIL returns from this helper only; the calling test carries on.
    FAIL() << "no item of type " << type;
}

void LevelTestBed::leaveLevel() {
    // An empty scene takes the level's place, and the frame after it lets the change happen before
    // another level is built.
    engine::Director::getInstance().replaceScene(engine::Scene::create());
    step();
}

}  // namespace gametest
