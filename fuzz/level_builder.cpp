// A level's two files as in fuzz_level_rules (properties, a NUL byte, the
// fixed-tile layout), built by the game itself on the headless backend and
// played for a few hundred frames while the player walks and lays bombs.
// Whatever the files hold, the level is refused with an error or it builds
// and plays: no crash, no overflow, no draw that loops for ever.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/FileUtils.h"
#include "engine/assets/PropertyList.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "src/app/FrontEndWiring.h"
#include "src/frontend/GameAssetLoader.h"
#include "src/level/GameScene.h"
#include "src/level/LevelSession.h"
#include "src/levelrules/LevelKeys.h"
#include "src/levelrules/LevelValues.h"
#include "src/services/SavedKeys.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLevel = 1;
constexpr int kFrames = 300;
// The player turns every this many frames, laying a bomb as it turns.
constexpr int kFramesPerTurn = 20;
constexpr engine::KeyCode kTurns[] = {engine::KeyCode::RightArrow, engine::KeyCode::UpArrow, engine::KeyCode::LeftArrow,
                                      engine::KeyCode::DownArrow};

// A content folder of the generated pictures and sounds, with empty level
// folders for the fuzzed files; the sheets are loaded once.
const std::string& contentRoot() {
    static const std::string root = [] {
        std::string pattern = (fs::temp_directory_path() / "blastmaze-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        for (const fs::directory_entry& entry : fs::directory_iterator(BLASTMAZE_CONTENT_DIR)) {
            if (entry.path().filename() == "GameProperty") continue;
            fs::create_symlink(entry.path(), fs::path(pattern) / entry.path().filename());
        }
        fs::create_directories(fs::path(pattern) / levelrules::LevelKeys::kLevelFolder);
        fs::create_directories(fs::path(pattern) / levelrules::LevelKeys::kLayoutFolder);
        engine::FileUtils::getInstance().setContentRoot(pattern);
        if (!engine::KeyValueStore::getInstance().open(pattern + "/save.db")) std::abort();
        // Every frame plays the fuzzed level, none waits under the how-to card.
        engine::KeyValueStore::getInstance().setIntegerForKey(SavedKeys::HOW_TO_SEEN, 1);
        if (!GameAssetLoader::loadEverything().empty()) std::abort();
        return pattern;
    }();
    return root;
}

void writeFile(const std::string& relativePath, const char* data, std::size_t size) {
    std::ofstream out(fs::path(contentRoot()) / relativePath, std::ios::binary | std::ios::trunc);
    out.write(data, static_cast<std::streamsize>(size));
}

void play(engine::HeadlessBackend& backend, LevelSession& session) {
    session.setLevelNumber(kLevel);
    engine::Scene* scene = GameScene::createScene(session);
    if (!scene) return;
    engine::Director::getInstance().runWithScene(scene);
    for (int frame = 0; frame < kFrames; frame += kFramesPerTurn) {
        const engine::KeyCode turn = kTurns[(frame / kFramesPerTurn) % 4];
        backend.keyPress(turn);
        backend.keyPress(engine::KeyCode::Space);
        backend.stepFrames(1);
        backend.keyRelease(engine::KeyCode::Space);
        backend.stepFrames(kFramesPerTurn - 1);
        backend.keyRelease(turn);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const char* text = reinterpret_cast<const char*>(data);
    const void* split = std::memchr(text, '\0', size);
    if (!split) return 0;
    const std::size_t valuesSize = static_cast<std::size_t>(static_cast<const char*>(split) - text);
    contentRoot();

    // The layout goes where the level file says it is, when that names a file.
    engine::ValueMap valuesMap;
    std::string error;
    const int layoutNumber = engine::PropertyList::readBuffer(text, valuesSize, valuesMap, error)
                                 ? levelrules::LevelValues::fromValueMap(valuesMap).layoutNumber
                                 : kLevel;
    writeFile(levelrules::LevelKeys::levelPath(kLevel), text, valuesSize);
    if (layoutNumber >= 0) {
        writeFile(levelrules::LevelKeys::layoutPath(layoutNumber), text + valuesSize + 1, size - valuesSize - 1);
    }

    engine::Director::getInstance().reset();
    {
        // Outlives the level, which reports its end to it.
        LevelSession session;
        FrontEndWiring::connect(session);
        engine::HeadlessBackend backend;
        session.getSeed().useFixedSeed(static_cast<unsigned int>(size));
        play(backend, session);
        engine::Director::getInstance().reset();
    }
    if (layoutNumber >= 0) fs::remove(fs::path(contentRoot()) / levelrules::LevelKeys::layoutPath(layoutNumber));
    return 0;
}
