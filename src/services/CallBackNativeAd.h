#pragma once

#include <string>

class DownloadLinkImageGame;

// The requests the game makes of the app's platform part (advertisements,
// the leaderboard, the rating dialog, the more-games page, quitting), one
// method each. Requests are fire-and-forget over the message bridge, and
// nothing is kept between them, so any caller makes one where it asks.
class CallBackNativeAd {
public:

    void loginLeaderBoard();
    void rateGame();
    // Submits the highest unlocked level.
    void topScore();
    void exitGame();
    // Opens the more-games page with the link `notices` gave (empty until it
    // has arrived), starting them if nothing has yet.
    void moreGame(DownloadLinkImageGame& notices);
    void loadAdBanner();
    void loadAdBannerNow();
    void loadAdFullScreen();
    void loadRewardedVideoAd();
    void showAdBanner();
    void showAdFullScreen();
    void showAdFullScreenWithNoCallBack();
    void showRewardedVideoAd();
    void hideAdBanner();

private:
    void send(const std::string& name) const;
};
