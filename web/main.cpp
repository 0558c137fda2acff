// The game in a browser page: the web backend, the saved game kept in the
// page's storage, Web Audio, the web platform part, and the hooks the page
// and its tests call.
#include <emscripten/emscripten.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/FileUtils.h"
#include "engine/audio/AudioEngine.h"
#include "engine/backends/web/WebAudioEngine.h"
#include "engine/backends/web/WebBackend.h"
#include "engine/backends/web/WebJavaScript.h"
#include "engine/backends/web/WebStorage.h"
#include "engine/bridge/MessageBridge.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/store/KeyValueStore.h"
#include "platform/web/WebPlatformPart.h"
#include "src/app/FrontEndWiring.h"
#include "src/app/GameApplication.h"
#include "src/level/LevelSession.h"
#include "src/services/NoticeUrl.h"
#include "src/services/SavedKeys.h"
#include "web/PageTrace.h"
#include "web/WebOptions.h"

using namespace engine;

namespace {

constexpr const char* kCanvas = "#canvas";
constexpr const char* kContentFolder = "/content";
constexpr const char* kSaveFolder = "/save";
constexpr const char* kStoreFile = "save.db";
constexpr const char* kLeaderboardFile = "leaderboard.txt";
// SQLite keeps a rollback journal beside its file while writes wait; kept
// with the file, it lets the next visit roll unflushed writes back.
const std::vector<std::string> kSavedFiles = {kStoreFile, "save.db-journal", kLeaderboardFile};

// Everything the page keeps for as long as it is open: main() returns to
// the browser at once, and the frame loop goes on calling.
struct WebGame {
    WebOptions options;
    WebStorage storage{kSaveFolder, kSavedFiles};
    std::unique_ptr<web::WebPlatformPart> platformPart;
    std::unique_ptr<GameApplication> application;
    std::unique_ptr<WebBackend> backend;
    // The page's levels; its trace reads them as blastmaze-sim's does.
    LevelSession session;
    PageTrace trace{session};
};

WebGame& game() {
    static WebGame* instance = new WebGame;
    return *instance;
}

void logToConsole(Log::Level level, const std::string& line) {
    switch (level) {
    case Log::Level::Error: emscripten_log(EM_LOG_CONSOLE | EM_LOG_ERROR, "%s", line.c_str()); break;
    case Log::Level::Warning: emscripten_log(EM_LOG_CONSOLE | EM_LOG_WARN, "%s", line.c_str()); break;
    default: emscripten_log(EM_LOG_CONSOLE, "%s", line.c_str()); break;
    }
}

// A damaged saved game is moved aside by the store; the copy is kept in
// the page's storage too, so nothing of it is lost. True if there was one.
bool keepDamagedSaves(WebGame& web) {
    std::error_code error;
    bool damaged = false;
    for (const auto& entry : std::filesystem::directory_iterator(kSaveFolder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(std::string(kStoreFile) + ".damaged-", 0) != 0) continue;
        web.storage.keepAlso(name);
        damaged = true;
    }
    return damaged;
}

void openStore(WebGame& web) {
    const WebStorage::Restored restored = web.storage.restore();
    KeyValueStore::getInstance().open(std::string(kSaveFolder) + "/" + kStoreFile);
    const bool damaged = keepDamagedSaves(web) || restored == WebStorage::Restored::Damaged;
    if (restored != WebStorage::Restored::Unavailable) web.storage.sync();
    if (damaged) {
        bm_page_notice("damaged", "The saved game could not be read, so a fresh one was started. "
                                  "The old one is kept aside in this browser.");
    }
}

void afterTurn() {
    WebGame& web = game();
    web.storage.sync();
    if (web.options.trace) web.trace.writeEvents(Director::getInstance().getFrameCount());
}

std::vector<std::string> argumentsOf(int argc, char** argv) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
    return arguments;
}

}  // namespace

// The page's test hooks. One step with `finish` set waits for WebGL to have
// drawn, so that timing it measures the drawing too.
extern "C" EMSCRIPTEN_KEEPALIVE unsigned long long blastmaze_web_step(int frames, int finish) {
    WebGame& web = game();
    if (!web.backend) return 0;
    // One fixed step's worth of time a frame, through the same door the
    // animation frames use, so that a page in the background stays there
    // until it is shown again.
    for (int i = 0; i < frames && !Director::getInstance().hasEnded(); ++i) {
        web.backend->pollEvents();
        Director::getInstance().runFixedSteps(Director::kFixedStep);
        afterTurn();
    }
    if (finish) web.backend->finishDrawing();
    return Director::getInstance().getFrameCount();
}

extern "C" EMSCRIPTEN_KEEPALIVE int blastmaze_web_animating() { return Director::getInstance().isAnimating() ? 1 : 0; }

extern "C" EMSCRIPTEN_KEEPALIVE void blastmaze_web_back() {
    if (game().backend) game().backend->getEvents().pressBack();
}

extern "C" EMSCRIPTEN_KEEPALIVE int blastmaze_web_stored(const char* key) {
    return KeyValueStore::getInstance().getIntegerForKey(key);
}

// What the page says before the first frame: is progress kept?
extern "C" EMSCRIPTEN_KEEPALIVE int blastmaze_web_storage_kept() { return game().storage.isAvailable() ? 1 : 0; }

int main(int argc, char** argv) {
    Log::setSink(&logToConsole);
    WebGame& web = game();
    std::string error;
    if (!WebOptions::parse(argumentsOf(argc, argv), web.options, error)) {
        Log::error("page address: " + error + "; playing without its settings");
    }
    FileUtils::getInstance().setContentRoot(kContentFolder);
    openStore(web);
    // A traced run plays level 1 as blastmaze-sim's does, without the how-to
    // card; ?set=how_to_seen=0 brings it back.
    if (web.options.trace) KeyValueStore::getInstance().setIntegerForKey(SavedKeys::HOW_TO_SEEN, 1);
    for (const auto& [key, value] : web.options.sets) KeyValueStore::getInstance().setIntegerForKey(key, value);
    KeyValueStore::getInstance().flush();
    web.session.getNotices().setBaseUrl(web.options.noticeUrl.empty() ? NoticeUrl::builtIn() : web.options.noticeUrl);
    web.platformPart = std::make_unique<web::WebPlatformPart>(std::string(kSaveFolder) + "/" + kLeaderboardFile);
    MessageBridge::getInstance().setPlatformPart(web.platformPart.get());
    AudioEngine::setInstance(std::make_unique<WebAudioEngine>());

    Director& director = Director::getInstance();
    web.backend = WebBackend::open(kCanvas, director, error);
    if (!web.backend) {
        Log::error(error);
        bm_page_notice("webgl", "Blastmaze needs WebGL, which this browser does not offer here.");
        return 0;
    }
    director.setRenderer(&web.backend->getRenderer());
    director.setTextMeasurer(&web.backend->getTextMeasurer());
    if (web.options.seedGiven) web.session.getSeed().useFixedSeed(web.options.seed);
    FrontEndWiring::connect(web.session);
    web.application = std::make_unique<GameApplication>(web.options.level, web.session);
    director.setApplication(web.application.get());
    if (web.options.trace) web.trace.startWatching();
    if (!web.application->applicationDidFinishLaunching()) {
        bm_page_notice("failed", "The game could not start.");
        return 0;
    }
    if (web.options.trace) web.trace.writeEvents(0);
    bm_page_notice("started", "");
    if (!web.options.manual) web.backend->runLoop(&afterTurn);
    return 0;
}
