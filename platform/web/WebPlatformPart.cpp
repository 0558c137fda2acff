/*
 * Passes the game's requests on to a desktop part that it owns, which is built with a launcher
 * that opens browser tabs. The exit request is the exception: it is handled here and does not
 * reach the desktop part.
 */
#include "platform/web/WebPlatformPart.h"

#include <memory>

#include "engine/backends/web/WebJavaScript.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/store/KeyValueStore.h"
#include "platform/web/NewTabLauncher.h"

namespace web {

namespace {

constexpr const char* kExitRequest = "exitGameNow";
constexpr const char* kNewTab = "new-tab";

desktop::DesktopPlatformSettings settingsFor(const std::string& leaderboardFile) {
    desktop::DesktopPlatformSettings settings;
    settings.leaderboardFile = leaderboardFile;
    // Fills the program's place in the argument list; NewTabLauncher reads only the element after
    // it.
    settings.openerProgram = kNewTab;
    return settings;
}

}  // namespace

WebPlatformPart::WebPlatformPart(const std::string& leaderboardFile)
    : desktop_(settingsFor(leaderboardFile), std::make_unique<NewTabLauncher>()) {}

void WebPlatformPart::onRequest(const std::string& name, const engine::ValueMap& params) {
    if (name == kExitRequest) {
        exitGame();
        return;
    }
    desktop_.onRequest(name, params);
}

void WebPlatformPart::exitGame() {
    engine::Log::info("platform: the game asked to exit; the page shows its thank-you screen");
    // The flush comes before the game and the page are ended. A failure is only logged, so the
    // player can still leave.
    if (!engine::KeyValueStore::getInstance().flush()) {
        engine::Log::error("platform: the store could not be flushed before the exit");
    }
    engine::Director::getInstance().end();
    bm_page_exit();
}

}  // namespace web
