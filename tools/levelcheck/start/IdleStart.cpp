#include "tools/levelcheck/start/IdleStart.h"

#include <memory>
#include <set>

#include "engine/assets/FileUtils.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/bridge/MessageBridge.h"
#include "engine/bridge/RecordingPlatformPart.h"
#include "engine/core/Log.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/scene/Director.h"
#include "engine/store/KeyValueStore.h"
#include "src/app/FrontEndWiring.h"
#include "src/frontend/GameAssetLoader.h"
#include "src/level/GameScene.h"
#include "src/level/LevelSession.h"
#include "src/services/SavedKeys.h"
#include "tools/levelcheck/start/ControlCover.h"

using namespace engine;

namespace levelcheck {

std::string StartFinding::line() const {
    return "level " + std::to_string(level) + " seed " + std::to_string(seed) + ": " + what;
}

namespace {

// The step at which the level is on screen and the camera at rest, as a
// screenshot of `--frames 2` shows it.
constexpr int kOpenedStep = 2;
// The steering controls a player may have chosen, as stored: the pad (the
// fresh store's) and the stick. The stick is tried within the opened step
// and the pad put back, so the run plays on as a fresh store's.
constexpr int kPad = 0;
constexpr int kStick = 1;

// The engine's warnings about a level it is told to build again and again
// say nothing the check's own lines do not.
class SilentLog {
public:
    SilentLog() : previous_(Log::setSink([](Log::Level, const std::string&) {})) {}
    ~SilentLog() { Log::setSink(previous_); }
    SilentLog(const SilentLog&) = delete;
    SilentLog& operator=(const SilentLog&) = delete;

private:
    Log::Sink previous_;
};

// The engine as the sim sets it up, taken down again in reverse.
class HeadlessGame {
public:
    HeadlessGame() : folder_("levelcheck-start") {}
    ~HeadlessGame() {
        Director::getInstance().reset();
        backend_.reset();
        MessageBridge::getInstance().setPlatformPart(nullptr);
        KeyValueStore::getInstance().close();
    }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    bool open(const std::string& contentRoot, std::string& error) {
        if (folder_.path().empty()) return fail("cannot make a temporary store", error);
        SavedKeys::keepInRange(KeyValueStore::getInstance());
        if (!KeyValueStore::getInstance().open(folder_.path() + "/save.db")) {
            return fail("cannot open a temporary store", error);
        }
        // An idle player is the one who reads no card: level 1 starts at once.
        KeyValueStore::getInstance().setIntegerForKey(SavedKeys::HOW_TO_SEEN, 1);
        Director::getInstance().reset();
        backend_ = std::make_unique<HeadlessBackend>();
        MessageBridge::getInstance().setPlatformPart(&platform_);
        FrontEndWiring::connect(session_);
        FileUtils::getInstance().setContentRoot(contentRoot);
        const std::vector<std::string> failed = GameAssetLoader::loadEverything();
        if (!failed.empty())
            return fail("cannot load the sprite sheet " + failed.front() + " from " + contentRoot, error);
        return true;
    }

    LevelSession& session() { return session_; }

private:
    static bool fail(const std::string& why, std::string& error) {
        error = why;
        return false;
    }

    LevelSession session_;
    TemporaryFolder folder_;
    std::unique_ptr<HeadlessBackend> backend_;
    RecordingPlatformPart platform_;
};

}  // namespace

bool IdleStart::run(const std::string& contentRoot, const Range& range, std::vector<StartFinding>& findings,
                    std::string& error) {
    const SilentLog silent;
    HeadlessGame game;
    if (!game.open(contentRoot, error)) return false;
    for (int level = range.firstLevel; level <= range.lastLevel; ++level) {
        for (unsigned seed = range.firstSeed; seed < range.firstSeed + range.seedCount; ++seed) {
            if (!runOne(game.session(), level, seed, range.frames, findings, error)) return false;
        }
    }
    return true;
}

bool IdleStart::runOne(LevelSession& session, int level, unsigned seed, int frames, std::vector<StartFinding>& findings,
                       std::string& error) {
    Director& director = Director::getInstance();
    session.getSeed().useFixedSeed(seed);
    session.setLevelNumber(level);
    Scene* scene = GameScene::createScene(session);
    if (!scene) {
        error = "level " + std::to_string(level) + ": " + session.getBuildError();
        return false;
    }
    director.runWithScene(scene);
    const int livesAtBuild = session.getLevel()->getState().lifeQuantity;
    for (int step = 1; step <= frames; ++step) {
        director.step(Director::kFixedStep);
        if (!session.hasLevel()) break;
        GameScene& playing = *session.getLevel();
        if (step == kOpenedStep) {
            // A goal under the bomb button is covered with either control: named once.
            std::set<std::string> covered;
            for (const int method : {kStick, kPad}) {
                playing.setControlMethod(method);
                for (const std::string& goal : ControlCover::coveredGoals(playing)) covered.insert(goal);
            }
            for (const std::string& goal : covered) findings.push_back({level, seed, goal});
        }
        if (playing.getState().lifeQuantity < livesAtBuild) {
            findings.push_back({level, seed, "an idle player is hit at step " + std::to_string(step)});
            break;
        }
    }
    // The next level starts from no scene, as the sim's runs do.
    director.reset();
    return true;
}

}  // namespace levelcheck
