#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/bridge/RecordingPlatformPart.h"
#include "src/level/GameScene.h"
#include "src/level/LevelSession.h"
#include "src/levelrules/LevelValues.h"
#include "src/levelrules/TileLayout.h"
#include "src/player/PowerUpType.h"

namespace gametest {

// One level's two files, as a test writes them: a layout drawn as text (top
// row first, as levelgen draws them: '#' wall, '+' crate, '~' fence, '.'
// floor, 'S' start) and the level's values.
struct LevelFixture {
    levelrules::TileLayout layout;
    levelrules::LevelValues values;
};

// The values every fixture starts from: the drawing's width and start, crates
// as random tiles but none scattered, floors 1 and 2, no enemies, no items.
LevelFixture levelFromDrawing(const std::vector<std::string>& rows);

// Nine columns of open floor inside the walls, the start in the lower left.
extern const std::vector<std::string> kOpenRoom;
// The open room with two crates: one hides the key, the other an item a
// test asks for.
extern const std::vector<std::string> kTwoCrateRoom;

// A headless game over a content folder of its own: the generated pictures,
// and the level files the test writes. Every sprite sheet is loaded, the
// store is a fresh file, the seed is fixed, and everything is torn down
// after the test so that LeakSanitizer sees every node die.
class LevelTestBed : public ::testing::Test {
protected:
    static constexpr unsigned int kSeed = 7;

    void SetUp() override;
    void TearDown() override;

    // Level `level` reads these files; its layout file takes the level's number.
    void writeLevel(int level, LevelFixture fixture) const;
    void writeFile(const std::string& relativePath, const std::string& text) const;
    // Builds and runs the level; the layer, or null when it cannot be built.
    GameScene* buildLevel(int level);
    // Writes the fixture as level 1 and builds it; a failed build fails the test.
    GameScene* buildFixture(const LevelFixture& fixture);
    void step(int frames = 1) { backend->stepFrames(frames); }
    // Replaces the level with an empty scene and steps until the old one is gone.
    void leaveLevel();
    // Uncovers the level's item of that type and walks the player onto it for a frame.
    void takeItem(GameScene* level, PowerUpType type);

    // The levels the test builds and the front end it shows; a fresh one
    // for every test.
    LevelSession session;
    std::unique_ptr<engine::HeadlessBackend> backend;
    engine::RecordingPlatformPart platform;
    std::string root;
};

}  // namespace gametest
