#pragma once

#include <string>

#include "engine/bridge/PlatformPart.h"
#include "platform/desktop/DesktopPlatformPart.h"

namespace web {

// The app's platform part in the browser. It answers as the desktop part
// does, with the same panels drawn over the game: the rewarded-video
// stand-in card, the rating dialog and the leaderboard, which lives in a
// file the page keeps in its storage. A more-games link opens in a new tab,
// and only if it is http or https. A page cannot close itself, so the exit
// request flushes the store, ends the game and leaves a thank-you screen.
class WebPlatformPart : public engine::PlatformPart {
public:
    explicit WebPlatformPart(const std::string& leaderboardFile);

    void onRequest(const std::string& name, const engine::ValueMap& params) override;

private:
    void exitGame();

    desktop::DesktopPlatformPart desktop_;
};

}  // namespace web
