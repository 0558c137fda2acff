#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/bridge/MessageBridge.h"
#include "engine/bridge/PlatformPart.h"
#include "engine/core/RefPtr.h"
#include "platform/desktop/DesktopPlatformSettings.h"
#include "platform/desktop/ProgramLauncher.h"

namespace desktop {

class OverlayPanel;
class PlatformOverlay;

// The app's platform part on desktop. There are no advertisement or
// leaderboard services here: advertisement requests are acknowledged in the
// debug log, a rewarded video becomes a countdown card that pays at its end,
// the rating question and the leaderboard are panels drawn over the game,
// the leaderboard lives in a file of its own, more-games links go to the
// system's opener, and the exit request ends the app with the store flushed.
//
// Install it with MessageBridge::setPlatformPart(); it takes itself off the
// bridge, and its panels off the screen, when destroyed.
class DesktopPlatformPart : public engine::PlatformPart {
public:
    // Without a launcher it starts programs with posix_spawnp.
    explicit DesktopPlatformPart(DesktopPlatformSettings settings = {},
                                 std::unique_ptr<ProgramLauncher> launcher = nullptr,
                                 engine::MessageBridge& bridge = engine::MessageBridge::getInstance());
    ~DesktopPlatformPart() override;
    DesktopPlatformPart(const DesktopPlatformPart&) = delete;
    DesktopPlatformPart& operator=(const DesktopPlatformPart&) = delete;

    void onRequest(const std::string& name, const engine::ValueMap& params) override;

    // The file submissions go to, as things stand now.
    std::string getLeaderboardFile() const;

private:
    using Handler = void (DesktopPlatformPart::*)(const std::string& name, const engine::ValueMap& params);
    static const std::map<std::string, Handler>& handlers();

    void exitGame(const std::string& name, const engine::ValueMap& params);
    void acknowledgeAdvertisement(const std::string& name, const engine::ValueMap& params);
    void showRewardedVideo(const std::string& name, const engine::ValueMap& params);
    void requestRating(const std::string& name, const engine::ValueMap& params);
    void thankForRating(const std::string& name, const engine::ValueMap& params);
    void submitHighScore(const std::string& name, const engine::ValueMap& params);
    void ignoreLogin(const std::string& name, const engine::ValueMap& params);
    void openMoreGames(const std::string& name, const engine::ValueMap& params);

    // Shows the panel unless one of its kind is open already.
    void show(const std::string& request, int kind, OverlayPanel* panel);
    bool isShowing(const std::string& request, int kind) const;

    DesktopPlatformSettings settings_;
    std::unique_ptr<ProgramLauncher> launcher_;
    engine::MessageBridge& bridge_;
    engine::RefPtr<PlatformOverlay> overlay_;
};

}  // namespace desktop
