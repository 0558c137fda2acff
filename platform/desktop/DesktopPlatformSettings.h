#pragma once

#include <string>

namespace desktop {

// Where the desktop platform part keeps and finds things.
struct DesktopPlatformSettings {
    static constexpr const char* kSystemOpener = "xdg-open";

    // Empty: leaderboard.txt beside the store's file.
    std::string leaderboardFile;
    // Started with the link as its one argument to show a more-games page.
    std::string openerProgram = kSystemOpener;
};

}  // namespace desktop
