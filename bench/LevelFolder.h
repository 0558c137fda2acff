#pragma once

// A content folder of a benchmark's own: the generated pictures and sounds,
// linked in, and one level (number 1) written from the values and layout given.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/scene/Director.h"
#include "engine/store/KeyValueStore.h"
#include "src/app/FrontEndWiring.h"
#include "src/frontend/GameAssetLoader.h"
#include "src/level/GameScene.h"
#include "src/level/LevelSession.h"
#include "src/levelrules/LevelKeys.h"
#include "src/levelrules/LevelValues.h"
#include "src/levelrules/TileLayout.h"
#include "src/services/SavedKeys.h"
#include "tools/levelgen/PlistWriter.h"

namespace benchlevel {

constexpr int kColumns = 50;
constexpr int kRows = 11;
constexpr int kWall = 11;
constexpr int kCrate = 16;

// All 50 columns, walled round; pillars on the even cells of the even rows
// when asked for.
inline levelrules::TileLayout walledLayout(bool pillars) {
    levelrules::TileLayout layout;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const bool border = row == 0 || row == kRows - 1 || column == 0 || column == kColumns - 1;
            const bool pillar = pillars && row % 2 == 0 && column % 2 == 0;
            layout.setType({column, row}, border || pillar ? kWall : 0);
        }
    }
    return layout;
}

// A 50-column level on layout 1 with the player starting in the coded cell,
// crates as its random tile type and nothing else yet.
inline levelrules::LevelValues plainValues(int startCode) {
    levelrules::LevelValues values;
    values.levelColumns = kColumns;
    values.randomTileType = kCrate;
    values.startCode = startCode;
    values.floorTypeA = 1;
    values.floorTypeB = 2;
    values.layoutNumber = 1;
    return values;
}

// Empty when the folder cannot be made.
inline std::string makeLevelFolder(const std::string& name, const levelrules::LevelValues& values,
                                   const levelrules::TileLayout& layout) {
    namespace fs = std::filesystem;
    using levelgen::PlistWriter;
    using levelrules::LevelKeys;
    std::string folder = (fs::temp_directory_path() / (name + "-XXXXXX")).string();
    if (!mkdtemp(folder.data())) return "";
    for (const fs::directory_entry& entry : fs::directory_iterator(BLASTMAZE_CONTENT_DIR)) {
        if (entry.path().filename() == "GameProperty") continue;
        fs::create_symlink(entry.path(), fs::path(folder) / entry.path().filename());
    }
    fs::create_directories(fs::path(folder) / LevelKeys::kLevelFolder);
    fs::create_directories(fs::path(folder) / LevelKeys::kLayoutFolder);
    std::ofstream(fs::path(folder) / LevelKeys::levelPath(1))
        << PlistWriter::document(values.toEntries(), PlistWriter::ValueStyle::Text);
    std::ofstream(fs::path(folder) / LevelKeys::layoutPath(1))
        << PlistWriter::document(layout.toEntries(), PlistWriter::ValueStyle::Integer);
    return folder;
}

// Loads the content of `folder` (made above), builds its level 1 in
// `session` with a fixed seed and runs it for one frame; the level, or null
// with `error` saying why.
inline GameScene* startLevel(const std::string& folder, LevelSession& session, engine::HeadlessBackend& backend,
                             std::string& error) {
    session.getSeed().useFixedSeed(1);
    session.setLevelNumber(1);
    FrontEndWiring::connect(session);
    // The level is measured playing, not waiting under the how-to card.
    engine::KeyValueStore::getInstance().setIntegerForKey(SavedKeys::HOW_TO_SEEN, 1);
    engine::Scene* scene = nullptr;
    if (!folder.empty() && GameAssetLoader::loadEverything().empty()) scene = GameScene::createScene(session);
    if (!scene) {
        error = "the level cannot be built: " + session.getBuildError();
        return nullptr;
    }
    engine::Director::getInstance().runWithScene(scene);
    backend.stepFrames(1);
    return session.getLevel();
}

}  // namespace benchlevel
