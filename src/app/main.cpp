#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

#include "engine/assets/FileUtils.h"
#include "engine/audio/AudioEngine.h"
#include "engine/backends/sdl/SdlAudioEngine.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/bridge/MessageBridge.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/scene/Director.h"
#include "engine/store/KeyValueStore.h"
#include "platform/desktop/DesktopPlatformPart.h"
#include "src/app/ContentFolder.h"
#include "src/app/FrontEndWiring.h"
#include "src/app/GameApplication.h"
#include "src/app/LaunchOptionsParser.h"
#include "src/board/GameFonts.h"
#include "src/level/LevelSession.h"
#include "src/services/NoticeUrl.h"
#include "src/services/SavedKeys.h"

using namespace engine;

namespace {

constexpr int kCannotRun = 1;
constexpr int kBadArguments = 2;
constexpr const char* kTitle = "Blastmaze";

int fail(const std::string& message) {
    std::fprintf(stderr, "blastmaze: %s\n", message.c_str());
    return kCannotRun;
}

// No window: run the asked number of fixed steps on the software renderer,
// then write the last frame.
int runForScreenshot(const LaunchOptions& options, Application& application) {
    Director& director = Director::getInstance();
    std::string error;
    std::unique_ptr<SdlBackend> backend =
        SdlBackend::openOffscreen(options.windowWidth, options.windowHeight, director, error);
    if (!backend) return fail(error);
    director.setRenderer(&backend->getRenderer());
    director.setTextMeasurer(&backend->getTextMeasurer());
    director.setApplication(&application);
    if (!application.applicationDidFinishLaunching()) return fail("the game could not start");
    for (int frame = 0; frame < options.frames && !director.hasEnded(); ++frame) director.step(Director::kFixedStep);
    const bool saved = backend->saveScreenshot(options.screenshotFile, error);
    director.reset();
    return saved ? 0 : fail(error);
}

int runInWindow(const LaunchOptions& options, Application& application) {
    Director& director = Director::getInstance();
    SdlBackend::WindowSettings settings;
    settings.title = kTitle;
    settings.width = options.windowWidth;
    settings.height = options.windowHeight;
    settings.fullscreen = options.fullscreen;
    settings.statisticsFont = GameFonts::kText;
    std::string error;
    std::unique_ptr<SdlBackend> backend = SdlBackend::openWindow(settings, director, error);
    if (!backend) return fail(error);
    AudioEngine::setInstance(std::make_unique<SdlAudioEngine>());
    // Before the first scene is built, so that its pictures and the loading
    // screen's start decoding as soon as they are asked for.
    director.setRenderer(&backend->getRenderer());
    director.setTextMeasurer(&backend->getTextMeasurer());
    director.setApplication(&application);
    // Set to a file, it gets a line per turn of the loop, for measuring the
    // start-up and the first frames of scenes from outside.
    std::ofstream turnLog;
    if (const char* path = std::getenv("BLASTMAZE_TURN_LOG")) {
        turnLog.open(path, std::ios::trunc);
        if (turnLog) director.setTurnLog(&turnLog);
    }
    const bool started = application.applicationDidFinishLaunching();
    if (started) director.runMainLoop(*backend);
    director.setTurnLog(nullptr);
    director.reset();
    AudioEngine::setInstance(nullptr);
    return started ? 0 : fail("the game could not start");
}

}  // namespace

int main(int argc, char** argv) {
    LaunchOptions options;
    std::string message;
    switch (LaunchOptionsParser::parse(argc, argv, options, message)) {
    case LaunchOptionsParser::Outcome::ShowHelp:
        std::fputs(message.c_str(), stdout);
        return 0;
    case LaunchOptionsParser::Outcome::Error: std::fprintf(stderr, "blastmaze: %s\n", message.c_str()); return kBadArguments;
    case LaunchOptionsParser::Outcome::Run: break;
    }
    const std::string contentRoot =
        options.assetsDir.empty() ? ContentFolder::find(FileUtils::executableFolder()) : options.assetsDir;
    std::error_code unreadable;
    if (!std::filesystem::is_directory(contentRoot, unreadable)) {
        return fail("no content folder at " + contentRoot + " (see --assets)");
    }
    FileUtils::getInstance().setContentRoot(contentRoot);
    // A screenshot is a look at the game, not a session of it: without --store
    // it plays on a store of its own, and the player's save is left alone.
    std::string storeFile = options.storeFile;
    std::unique_ptr<TemporaryFolder> screenshotStore;
    if (storeFile.empty() && !options.screenshotFile.empty()) {
        screenshotStore = std::make_unique<TemporaryFolder>("blastmaze-screenshot");
        if (screenshotStore->path().empty()) return fail("cannot make a temporary store for the screenshot");
        storeFile = screenshotStore->path() + "/save.db";
    }
    SavedKeys::keepInRange(KeyValueStore::getInstance());
    KeyValueStore::getInstance().open(storeFile.empty() ? KeyValueStore::defaultPath() : storeFile);
    // The levels of this run, from the first to the last.
    LevelSession session;
    session.getNotices().setBaseUrl(options.noticeUrl.empty() ? NoticeUrl::builtIn() : options.noticeUrl);
    FrontEndWiring::connect(session);
    desktop::DesktopPlatformPart platformPart;
    MessageBridge::getInstance().setPlatformPart(&platformPart);
    GameApplication application(options.level, session);
    const int status = options.screenshotFile.empty() ? runInWindow(options, application)
                                                      : runForScreenshot(options, application);
    KeyValueStore::getInstance().close();
    return status;
}
