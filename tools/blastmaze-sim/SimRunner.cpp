#include "tools/blastmaze-sim/SimRunner.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <thread>

#include "engine/assets/FileUtils.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/bridge/MessageBridge.h"
#include "engine/core/EventQueue.h"
#include "engine/core/Log.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/input/KeyCode.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "src/app/FrontEndWiring.h"
#include "src/app/GameApplication.h"
#include "src/frontend/GameAssetLoader.h"
#include "src/level/GameScene.h"
#include "src/services/SavedKeys.h"
#include "tools/blastmaze-sim/BridgeCommand.h"
#include "tools/blastmaze-sim/LevelDump.h"
#include "tools/blastmaze-sim/SimTrace.h"

using namespace engine;

namespace {

// The engine says at length what the sim then says in one line: a store it
// cannot open, forty sheets missing from a wrong folder. Its warnings are
// kept, for what went well only after a repair.
class QuietEngineLog {
public:
    QuietEngineLog()
        : previous_(Log::setSink([this](Log::Level level, const std::string& message) {
              if (level == Log::Level::Warning) warnings_.push_back(message);
          })) {}
    ~QuietEngineLog() { Log::setSink(previous_); }
    QuietEngineLog(const QuietEngineLog&) = delete;
    QuietEngineLog& operator=(const QuietEngineLog&) = delete;

    const std::vector<std::string>& warnings() const { return warnings_; }

private:
    std::vector<std::string> warnings_;
    Log::Sink previous_;
};

// The first picture the loading screen shows: without it the folder is not
// the game's content.
constexpr const char* kLoadingPicture = "Images/LoadingImage.jpg";
constexpr int kAnswerPollMs = 2;

}  // namespace

int SimRunner::run(const SimOptions& options, std::ostream& errors) {
    SimRunner runner(options, nullptr, errors);
    return runner.execute();
}

int SimRunner::run(const SimOptions& options, FrameDriver& driver, std::ostream& errors) {
    SimRunner runner(options, &driver, errors);
    return runner.execute();
}

SimRunner::~SimRunner() {
    // The level scene dies here, giving back its gold and purchases.
    Director::getInstance().reset();
    drawing_.reset();
    backend_.reset();
    MessageBridge::getInstance().setPlatformPart(nullptr);
    KeyValueStore::getInstance().close();
}

bool SimRunner::complain(const std::string& message) {
    errors_ << message << "\n";
    return false;
}

int SimRunner::execute() {
    if (!readScript() || !openOutputs() || !openStore()) return kExitBadInput;
    Director::getInstance().reset();
    backend_ = std::make_unique<HeadlessBackend>();
    if (!openSoftwareRenderer()) return kExitCannotRun;
    MessageBridge::getInstance().setPlatformPart(&platform_);
    session_.getNotices().setBaseUrl(options_.noticeUrl);
    FrontEndWiring::connect(session_);
    if (!startsAtMenu() && !loadContent()) return kExitCannotRun;

    SimTrace trace(trace_, backend_->getAudio(), platform_, session_);
    trace.startWatching();
    for (const auto& [key, value] : options_.sets) KeyValueStore::getInstance().setIntegerForKey(key, value);
    KeyValueStore::getInstance().flush();
    // Every level of the run takes the seed, also one the menus build.
    if (options_.seedGiven) session_.getSeed().useFixedSeed(options_.seed);
    if (!(startsAtMenu() ? startMenu() : buildLevel(options_.level))) return kExitCannotRun;
    warnOfLinesAfterTheRun();
    if (dump_) *dump_ << LevelDump::of(*session_.getLevel(), options_.level).dump() << "\n";

    std::unique_ptr<FrameProfile> profile;
    if (!options_.profileFile.empty()) profile = std::make_unique<FrameProfile>(profile_);
    int stepped = 0;
    const int lastLevel = std::max(options_.level, options_.lastLevel);
    for (int level = options_.level; level <= lastLevel; ++level) {
        if (level > options_.level && !buildNextLevel(level)) return kExitCannotRun;
        if (profile) profile->startLevel(startsAtMenu() ? 0 : level);
        stepped = runFrames(trace, profile.get());
        if (profile) profile->endLevel(drawing_ ? drawing_->getRenderer().pictureBytes() : 0);
    }
    const bool pictured = options_.screenshotFile.empty() || writeScreenshot();
    Director::getInstance().reset();
    trace.writeEvents(stepped);
    if (profile) profile->writeSummary(errors_);
    return pictured ? kExitOk : kExitCannotRun;
}

int SimRunner::runFrames(SimTrace& trace, FrameProfile* profile) {
    trace.writeEvents(0);
    trace.writeSnapshot(0);
    std::size_t next = 0;
    std::vector<const ScriptCommand*> held;
    std::vector<ScriptCommand> driven;
    int stepped = 0;
    for (int frame = 1; frame <= options_.frames; ++frame) {
        for (; next < script_.size() && script_[next].frame == frame; ++next) applyOrHold(script_[next], held);
        driven.clear();
        if (driver_ && !driver_->commandsFor(frame, session_, driven)) break;
        for (const ScriptCommand& command : driven) applyOrHold(command, held);
        awaitNoticeAnswers();
        Director::getInstance().step(Director::kFixedStep);
        if (profile) profile->record(frame, Director::getInstance().getLastFrameStatistics());
        for (const ScriptCommand* command : held) apply(*command);
        held.clear();
        trace.writeEvents(frame);
        if (frame % options_.traceEvery == 0) trace.writeSnapshot(frame);
        stepped = frame;
    }
    return stepped;
}

// However fast or slow the server, an answer is let in at the step after
// its request, so a run with --notice-url traces the same frames every time.
// The client's own timeouts bound the wait.
void SimRunner::awaitNoticeAnswers() {
    if (options_.noticeUrl.empty()) return;
    const HttpClient& client = HttpClient::getInstance();
    while (client.transfersInFlight() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(kAnswerPollMs));
}

bool SimRunner::writeScreenshot() {
    Director& director = Director::getInstance();
    std::string error;
    std::unique_ptr<SdlBackend> picture = SdlBackend::openOffscreen(
        static_cast<int>(Director::kDesignWidth), static_cast<int>(Director::kDesignHeight), director, error);
    if (!picture) return complain("--screenshot: " + error);
    DrawList frame;
    if (director.getRunningScene()) frame.build(*director.getRunningScene());
    if (director.getOverlay()) frame.append(*director.getOverlay());
    picture->getRenderer().render(frame);
    if (!picture->saveScreenshot(options_.screenshotFile, error)) return complain("--screenshot: " + error);
    return true;
}

bool SimRunner::openSoftwareRenderer() {
    if (options_.renderer != SimOptions::kRendererSoftware) return true;
    Director& director = Director::getInstance();
    std::string error;
    drawing_ = SdlBackend::openOffscreen(static_cast<int>(Director::kDesignWidth),
                                         static_cast<int>(Director::kDesignHeight), director, error);
    if (!drawing_) return complain("--renderer software: " + error);
    director.setRenderer(&drawing_->getRenderer());
    return true;
}

bool SimRunner::readScript() {
    if (options_.scriptFile.empty()) return true;
    std::string text;
    std::string error;
    if (!SimScript::readSource(options_.scriptFile, text, error) || !SimScript::parse(text, script_, error)) {
        return complain("--script " + options_.scriptFile + ": " + error);
    }
    // Lines of one frame keep their file order.
    std::stable_sort(script_.begin(), script_.end(),
                     [](const ScriptCommand& a, const ScriptCommand& b) { return a.frame < b.frame; });
    return true;
}

// A warning, not an error: one script may serve runs of several lengths.
void SimRunner::warnOfLinesAfterTheRun() {
    const auto late = std::find_if(script_.begin(), script_.end(),
                                   [this](const ScriptCommand& command) { return command.frame > options_.frames; });
    if (late == script_.end()) return;
    errors_ << "warning: --script " << options_.scriptFile << ": " << (script_.end() - late)
            << " line(s) from line " << late->line << " (frame " << late->frame << ") come after the last frame ("
            << options_.frames << ") and are not applied\n";
}

std::ostream* SimRunner::openOutput(const std::string& target, std::ofstream& file) {
    if (target.empty()) return nullptr;
    if (target == "-") return &std::cout;
    file.open(target, std::ios::binary | std::ios::trunc);
    return file ? &file : nullptr;
}

bool SimRunner::openOutputs() {
    trace_ = openOutput(options_.traceFile, traceFile_);
    dump_ = openOutput(options_.dumpFile, dumpFile_);
    profile_ = openOutput(options_.profileFile, profileFile_);
    if (!options_.profileFile.empty() && !profile_) return complain("cannot write " + options_.profileFile);
    if (!options_.traceFile.empty() && !trace_) return complain("cannot write " + options_.traceFile);
    if (!options_.dumpFile.empty() && !dump_) return complain("cannot write " + options_.dumpFile);
    return true;
}

bool SimRunner::openStore() {
    std::string path = options_.storeFile;
    if (path.empty()) {
        temporaryFolder_ = std::make_unique<TemporaryFolder>("blastmaze-sim");
        if (temporaryFolder_->path().empty()) return complain("cannot make a temporary store");
        path = temporaryFolder_->path() + "/save.db";
    }
    const QuietEngineLog quiet;
    SavedKeys::keepInRange(KeyValueStore::getInstance());
    const bool opened = KeyValueStore::getInstance().open(path);
    // A --store file that is no store is moved aside and a fresh one made,
    // and one another copy uses is left alone: say so, or the file would
    // seem to be gone or the run to have saved nothing for no reason.
    for (const std::string& warning : quiet.warnings()) errors_ << "warning: " << warning << "\n";
    if (!opened) return complain("cannot open the store " + path);
    // A fresh store's run plays level 1 as it always did, without the how-to
    // card in its way; --set how_to_seen=0 brings the card back.
    if (temporaryFolder_) KeyValueStore::getInstance().setIntegerForKey(SavedKeys::HOW_TO_SEEN, 1);
    return true;
}

bool SimRunner::loadContent() {
    if (!options_.assetsDir.empty()) FileUtils::getInstance().setContentRoot(options_.assetsDir);
    const QuietEngineLog quiet;
    const std::vector<std::string> failed = GameAssetLoader::loadEverything();
    if (failed.empty()) return true;
    return complain("cannot load the sprite sheet " + failed.front() + " from " +
                    FileUtils::getInstance().getContentRoot() + " (see --assets)");
}

void SimRunner::applyTouch(const std::vector<std::string>& arguments) {
    const int id = std::stoi(arguments[1]);
    Vec2 point;
    SimScript::readNumber(arguments[2], point.x);
    SimScript::readNumber(arguments[3], point.y);
    if (arguments[0] == "down") {
        backend_->touchDown(id, point);
    } else if (arguments[0] == "move") {
        backend_->touchMove(id, point);
    } else {
        backend_->touchUp(id, point);
    }
}

bool SimRunner::buildLevel(int level) {
    session_.setLevelNumber(level);
    Scene* scene = GameScene::createScene(session_);
    if (!scene) return complain(session_.getBuildError());
    Director::getInstance().runWithScene(scene);
    return true;
}

bool SimRunner::buildNextLevel(int level) {
    Director& director = Director::getInstance();
    director.runWithScene(Scene::create());
    director.step(Director::kFixedStep);
    return buildLevel(level);
}

bool SimRunner::startMenu() {
    if (!options_.assetsDir.empty()) FileUtils::getInstance().setContentRoot(options_.assetsDir);
    if (!FileUtils::getInstance().isFileExist(kLoadingPicture)) {
        return complain(std::string("cannot find ") + kLoadingPicture + " in " +
                        FileUtils::getInstance().getContentRoot() + " (see --assets)");
    }
    GameApplication application(GameApplication::kFirstSceneIsTheMenu, session_);
    return application.applicationDidFinishLaunching();
}

// The first scene enters only at the first step, after that frame's input:
// a finger or key before it would reach no listener and be lost. It is held
// and let in at the end of the step, once the scene is there.
void SimRunner::applyOrHold(const ScriptCommand& command, std::vector<const ScriptCommand*>& held) {
    const bool reachesListeners = command.name == "touch" || command.name == "back";
    if (reachesListeners && !Director::getInstance().getRunningScene()) {
        held.push_back(&command);
        return;
    }
    apply(command);
}

void SimRunner::apply(const ScriptCommand& command) {
    if (command.name == "back") {
        backend_->keyPress(KeyCode::Back);
        backend_->keyRelease(KeyCode::Back);
    } else if (command.name == "pause") {
        // As the pause button does it, at the event step of the frame.
        EventQueue::main().post([this] {
            if (session_.hasLevel()) session_.getLevel()->handlePauseGame();
        });
    } else if (command.name == "dir") {
        // As the controls send it, at the event step of the frame.
        float angle = 0;
        SimScript::readNumber(command.arguments[0], angle);
        const bool force = command.arguments.size() == 2;
        EventQueue::main().post([this, angle, force] {
            if (session_.hasLevel()) session_.getLevel()->receiveJoystickCommand(angle, force);
        });
    } else if (command.name == "stop") {
        EventQueue::main().post([this] {
            if (session_.hasLevel()) session_.getLevel()->pausePlayerMove();
        });
    } else if (command.name == "bomb" || command.name == "detonate") {
        applyBombButton(command.name);
    } else if (command.name == "bridge") {
        BridgeCommand bridge;
        std::string ignored;
        BridgeCommand::parse(command.arguments, bridge, ignored);
        MessageBridge::getInstance().invoke(bridge.name, bridge.value);
    } else if (command.name == "touch") {
        applyTouch(command.arguments);
    } else if (command.name == "set") {
        KeyValueStore& store = KeyValueStore::getInstance();
        store.setIntegerForKey(command.arguments[0], std::stoi(command.arguments[1]));
        store.flush();
    }
}

void SimRunner::applyBombButton(const std::string& button) {
    // As the buttons do it, at the event step of the frame.
    const bool lay = button == "bomb";
    EventQueue::main().post([this, lay] {
        GameScene* level = session_.getLevel();
        if (!level) return;
        if (lay) {
            level->putBombCommand();
        } else {
            level->explodeCommand();
        }
    });
}
