/*
 * Turns named requests from the message bridge into desktop actions: a table maps a request's name
 * to a member function that logs, opens a panel, starts a program or ends the game. Handlers that
 * open a panel check that none of its kind is open, build it and pass it to one shared overlay,
 * which goes on the director when a panel is shown. Answers travel back through lambdas, held by
 * the video card and the rating dialog, that invoke a named callback on the bridge. Leaderboard
 * data is not held here between requests; each submission reads it from its file again.
 */
#include "platform/desktop/DesktopPlatformPart.h"

#include <ctime>

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/store/KeyValueStore.h"
#include "platform/desktop/Leaderboard.h"
#include "platform/desktop/MessagePanel.h"
#include "platform/desktop/PlatformOverlay.h"
#include "platform/desktop/RateGameDialog.h"
#include "platform/desktop/RewardedVideoCard.h"
#include "platform/desktop/SpawnLauncher.h"
#include "platform/desktop/WebLinkRule.h"

namespace desktop {

namespace {

// The overlay tags its panels by kind: one of each kind is open at a time.
enum PanelKind : int { kRewardedVideo = 1, kRatingDialog, kThanksNotice, kLeaderboardBoard };

// The first two name callbacks invoked on the bridge, the third is a key in the answer sent out,
// and the last two are keys looked up in incoming parameters. They are matched by spelling alone,
// and the warning in submitHighScore() repeats key_levelGame as literal text, so change both
// together.
constexpr const char* kRewardCallback = "getRewardFromAd";
constexpr const char* kRatingCallback = "callBackRequestGame";
constexpr const char* kRatingAnswerKey = "callbackRate";
constexpr const char* kLevelKey = "key_levelGame";
constexpr const char* kLinkKey = "IdMoreGame";

constexpr engine::Size kThanksCardSize{420, 220};
constexpr float kThanksLifetime = 3;
constexpr engine::Size kBoardCardSize{440, 420};

// The game sends its texts as strings; anything else counts as absent.
std::string textParam(const engine::ValueMap& params, const std::string& key) {
    // The type is tested before asString(), so a level sent as the integer 12 gives an empty
    // string, not "12". Callers thus have a single case for a missing and a mistyped parameter.
    const auto found = params.find(key);
    if (found == params.end() || found->second.getType() != engine::Value::Type::String) return "";
    return found->second.asString();
}

// The player's local date, in the ten-character form that the leaderboard's parser demands when it
// reads the file back. The buffer is sized from the pattern text, whose sizeof counts the ending
// NUL too: 11 bytes.
std::string today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char date[sizeof "YYYY-MM-DD"];
    std::strftime(date, sizeof date, "%Y-%m-%d", &local);
    return date;
}

// Ranks are just positions, so the entries must already be in order, as submit() and load() leave
// them. Levels 12 and 7 become lines starting "1.  Level 12" and "2.  Level 7"; the newline goes
// in front of the second and later lines, so the text has none at its end.
std::string boardText(const Leaderboard& board) {
    if (board.getEntries().empty()) return "No levels on the board yet.";
    std::string text;
    int rank = 0;
    for (const LeaderboardEntry& entry : board.getEntries()) {
        if (!text.empty()) text += '\n';
        text += std::to_string(++rank) + ".  Level " + std::to_string(entry.level) + "   " + entry.date;
    }
    return text;
}

}  // namespace

// A null launcher is replaced here, which lets openMoreGames() use launcher_ without a check. The
// bridge is kept by reference and used again in the destructor, so it must outlive this object.
DesktopPlatformPart::DesktopPlatformPart(DesktopPlatformSettings settings, std::unique_ptr<ProgramLauncher> launcher,
                                         engine::MessageBridge& bridge)
    : settings_(std::move(settings)),
      launcher_(launcher ? std::move(launcher) : std::make_unique<SpawnLauncher>()),
      bridge_(bridge),
      overlay_(PlatformOverlay::create()) {}

// Both tests compare identity first: an overlay or platform part that someone else has installed
// in the meantime stays where it is.
DesktopPlatformPart::~DesktopPlatformPart() {
    engine::Director& director = engine::Director::getInstance();
    if (director.getOverlay() == overlay_.get()) director.setOverlay(nullptr);
    if (bridge_.getPlatformPart() == this) bridge_.setPlatformPart(nullptr);
}

// Built once, on the first call. Several advertisement names share one handler, which is why
// handlers also receive the name. A new request needs a row here and a member function of the same
// signature.
const std::map<std::string, DesktopPlatformPart::Handler>& DesktopPlatformPart::handlers() {
    static const std::map<std::string, Handler> table = {
        {"exitGameNow", &DesktopPlatformPart::exitGame},
        {"loadAdBannerNow", &DesktopPlatformPart::acknowledgeAdvertisement},
        {"hideAdBanner", &DesktopPlatformPart::acknowledgeAdvertisement},
        {"loadAdFullScreen", &DesktopPlatformPart::acknowledgeAdvertisement},
        {"showAdFullScreenWithNoCallBack", &DesktopPlatformPart::acknowledgeAdvertisement},
        {"loadRewardedVideoAd", &DesktopPlatformPart::acknowledgeAdvertisement},
        {"loadAdBanner", &DesktopPlatformPart::acknowledgeAdvertisement},
        {"showAdBanner", &DesktopPlatformPart::acknowledgeAdvertisement},
        {"showAdFullScreen", &DesktopPlatformPart::acknowledgeAdvertisement},
        {"showRewardedVideoAd", &DesktopPlatformPart::showRewardedVideo},
        {"requestRateGame", &DesktopPlatformPart::requestRating},
        {"rateGame", &DesktopPlatformPart::thankForRating},
        {"submitHighScoreLeaderboard", &DesktopPlatformPart::submitHighScore},
        {"loginLeaderBoard", &DesktopPlatformPart::ignoreLogin},
        {"moreGame", &DesktopPlatformPart::openMoreGames},
    };
    return table;
}

void DesktopPlatformPart::onRequest(const std::string& name, const engine::ValueMap& params) {
    const auto found = handlers().find(name);
    if (found == handlers().end()) {
        engine::Log::warning("platform: unknown request \"" + name + "\" ignored");
        return;
    }
    (this->*found->second)(name, params);
}

void DesktopPlatformPart::exitGame(const std::string&, const engine::ValueMap&) {
    engine::Log::info("platform: the game asked to exit");
    // The flush comes before end() is asked for, and a failed one is only logged: the exit goes
    // ahead either way.
    if (!engine::KeyValueStore::getInstance().flush()) {
        engine::Log::error("platform: the store could not be flushed before the exit; closing it tries again");
    }
    engine::Director::getInstance().end();
}

void DesktopPlatformPart::acknowledgeAdvertisement(const std::string& name, const engine::ValueMap&) {
    engine::Log::debug("platform: \"" + name + "\" acknowledged; a desktop build shows no advertisements");
}

void DesktopPlatformPart::showRewardedVideo(const std::string& name, const engine::ValueMap&) {
    // Asked before the card is created, so a repeated request while one is open makes no second
    // card and no second reward callback.
    if (isShowing(name, kRewardedVideo)) return;
    // The lambda captures the bridge itself, not this object, so a card that outlives the platform
    // part can still call back as long as the bridge exists.
    engine::MessageBridge& bridge = bridge_;
    show(name, kRewardedVideo, RewardedVideoCard::create([&bridge] { bridge.invoke(kRewardCallback, {}); }));
}

void DesktopPlatformPart::requestRating(const std::string& name, const engine::ValueMap&) {
    if (isShowing(name, kRatingDialog)) return;
    engine::MessageBridge& bridge = bridge_;
    show(name, kRatingDialog, RateGameDialog::create([&bridge](const std::string& answer) {
             bridge.invoke(kRatingCallback, {{kRatingAnswerKey, answer}});
         }));
}

void DesktopPlatformPart::thankForRating(const std::string& name, const engine::ValueMap&) {
    if (isShowing(name, kThanksNotice)) return;
    show(name, kThanksNotice,
         MessagePanel::create(kThanksCardSize, "Thank you!", "Thanks for rating Blastmaze.\nHave fun in the maze!",
                              kThanksLifetime));
}

// Loading comes first because save() rewrites the whole file from memory: submitting to an
// unloaded board would drop the earlier entries. A level that cannot be parsed changes nothing,
// yet the board is still shown.
void DesktopPlatformPart::submitHighScore(const std::string& name, const engine::ValueMap& params) {
    Leaderboard board(getLeaderboardFile());
    board.load();
    int level = 0;
    if (Leaderboard::parseLevel(textParam(params, kLevelKey), level)) {
        board.submit(level, today());
        board.save();
    } else {
        engine::Log::warning("platform: leaderboard submission ignored: \"key_levelGame\" is not decimal text");
    }
    // The submission is already saved by now, so one that arrives while the board is open is still
    // recorded.
    if (isShowing(name, kLeaderboardBoard)) return;
    show(name, kLeaderboardBoard, MessagePanel::create(kBoardCardSize, "Leaderboard", boardText(board), 0));
}

void DesktopPlatformPart::ignoreLogin(const std::string& name, const engine::ValueMap&) {
    engine::Log::debug("platform: \"" + name + "\" needs nothing: the desktop leaderboard has no account");
}

void DesktopPlatformPart::openMoreGames(const std::string&, const engine::ValueMap& params) {
    const std::string link = textParam(params, kLinkKey);
    std::string reason;
    // The link comes from the request's parameters, so the rule decides before any program is
    // started. A missing or non-string link reaches it as an empty string.
    if (!WebLinkRule::isOpenable(link, reason)) {
        engine::Log::info("platform: more-games link ignored: " + reason);
        return;
    }
    if (launcher_->launch({settings_.openerProgram, link})) {
        engine::Log::debug("platform: more-games link handed to " + settings_.openerProgram);
    }
}

// A configured file wins, then the folder of the open store, then that of the default store path.
// It is worked out at each call, so a store opened later moves the answer: with /data/save.db open
// it is /data/leaderboard.txt.
std::string DesktopPlatformPart::getLeaderboardFile() const {
    if (!settings_.leaderboardFile.empty()) return settings_.leaderboardFile;
    const std::string& storePath = engine::KeyValueStore::getInstance().getPath();
    return Leaderboard::fileBeside(storePath.empty() ? engine::KeyValueStore::defaultPath() : storePath);
}

bool DesktopPlatformPart::isShowing(const std::string& request, int kind) const {
    if (!overlay_->getPanel(kind)) return false;
    engine::Log::debug("platform: \"" + request + "\" ignored: its panel is already open");
    return true;
}

// Does not itself look for an open panel of this kind; its callers ask isShowing() first. A null
// panel, from a create() that failed, is logged and goes no further.
void DesktopPlatformPart::show(const std::string& request, int kind, OverlayPanel* panel) {
    if (!panel) {
        engine::Log::error("platform: the panel for \"" + request + "\" could not be made");
        return;
    }
    engine::Director& director = engine::Director::getInstance();
    // The director lets its overlay go when it ends or is reset; the next
    // panel puts it back.
    if (director.getOverlay() != overlay_.get()) director.setOverlay(overlay_.get());
    overlay_->showPanel(panel, kind);
}

}  // namespace desktop
