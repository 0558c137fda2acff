/*
 * Passes the game's requests to the platform side as named messages. Those that carry no data go
 * through send() with an empty parameter map; the leaderboard score and the more-games link fill a
 * map and call the bridge themselves. A name or key changed here has to change at the receiving
 * end too, since the text is all that links them.
 */
#include "src/services/CallBackNativeAd.h"

#include "engine/bridge/MessageBridge.h"
#include "engine/store/KeyValueStore.h"
#include "src/services/DownloadLinkImageGame.h"
#include "src/services/SavedKeys.h"

using namespace engine;

void CallBackNativeAd::send(const std::string& name) const { MessageBridge::getInstance().send(name, ValueMap()); }

void CallBackNativeAd::loginLeaderBoard() { send("loginLeaderBoard"); }
void CallBackNativeAd::rateGame() { send("rateGame"); }
void CallBackNativeAd::exitGame() { send("exitGameNow"); }
void CallBackNativeAd::loadAdBanner() { send("loadAdBanner"); }
void CallBackNativeAd::loadAdBannerNow() { send("loadAdBannerNow"); }
void CallBackNativeAd::loadAdFullScreen() { send("loadAdFullScreen"); }
void CallBackNativeAd::loadRewardedVideoAd() { send("loadRewardedVideoAd"); }
void CallBackNativeAd::showAdBanner() { send("showAdBanner"); }
void CallBackNativeAd::showAdFullScreen() { send("showAdFullScreen"); }
void CallBackNativeAd::showAdFullScreenWithNoCallBack() { send("showAdFullScreenWithNoCallBack"); }
void CallBackNativeAd::showRewardedVideoAd() { send("showRewardedVideoAd"); }
void CallBackNativeAd::hideAdBanner() { send("hideAdBanner"); }

void CallBackNativeAd::topScore() {
    const int highLevel = KeyValueStore::getInstance().getIntegerForKey(SavedKeys::GAME_HIGH_LEVEL);
    ValueMap params;
    // Sent as decimal text, so level 12 travels as "12".
    params["key_levelGame"] = std::to_string(highLevel);
    MessageBridge::getInstance().send("submitHighScoreLeaderboard", params);
}

void CallBackNativeAd::moreGame(DownloadLinkImageGame& notices) {
    // The message below does not wait for the fetches begun here; it carries whatever link has
    // arrived by then.
    notices.start();
    ValueMap params;
    params["IdMoreGame"] = notices.getLinkGame();
    MessageBridge::getInstance().send("moreGame", params);
}
