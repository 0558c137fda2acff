#include "src/frontend/GameOverPopup.h"

#include "src/board/GameFonts.h"
#include "src/level/GameScene.h"
#include "src/services/CallBackNativeAd.h"

using namespace engine;

namespace {

// A light red on the darkened purple panel: pure red on the old panel read
// at 2.2:1; this reads over 4.5:1, what small text needs.
constexpr Color3B kTitleRed{255, 120, 120};
constexpr Color3B kWhite{255, 255, 255};
constexpr const char* kPanelPicture = "Images/gameOverBg.png";
// The panel is 300 wide; the texts keep 20 from each rim.
const Size kTextBox(260, 0);

}  // namespace

// One form of the popup. A continue offer (a reward frame) asks its
// question under the title and puts its button above home and replay.
struct GameOverPopup::Variant {
    typePopupGame type;
    GameOverType reason;
    Size pictureSize;
    const char* title;
    Vec2 titlePosition;
    const char* rewardFrame;
    Vec2 home;
    Vec2 replay;
    float scaleNormal;
    float scaleTouch;
};

namespace {

const GameOverPopup::Variant kVariants[] = {
    {POPUP_GAME_OVER, GameOverPopup::NO_GAME_OVER, Size(300, 180), "Game Over", Vec2(0, 60), nullptr, Vec2(-70, -10),
     Vec2(70, -10), 0.6f, 0.7f},
    {POPUP_GAME_OVER_LIVES, OVER_LIVES, Size(300, 300), "Out of Lives", Vec2(0, 110), "btn_livesRewarded.png",
     Vec2(-70, -80), Vec2(70, -80), 0.5f, 0.55f},
    {POPUP_GAME_OVER_TIME, OVER_TIME, Size(300, 300), "Out of Time", Vec2(0, 110), "btn_timeRewarded.png",
     Vec2(-70, -80), Vec2(70, -80), 0.5f, 0.55f},
};

const GameOverPopup::Variant& variantOf(typePopupGame type) {
    for (const GameOverPopup::Variant& variant : kVariants) {
        if (variant.type == type) return variant;
    }
    return kVariants[0];
}

}  // namespace

GameOverPopup* GameOverPopup::create(typePopupGame type) {
    const Variant& variant = variantOf(type);
    return built(new GameOverPopup(variant), variant.type);
}

std::vector<std::string> GameOverPopup::pictures() { return {kDimPicture, kPanelPicture}; }

GameOverType GameOverPopup::getGameOverType() const { return variant.reason; }

void GameOverPopup::build() {
    addDimLayerOverLevel();
    createPanel(kScreenCentre);
    addPanelPicture(kPanelPicture, variant.pictureSize, kDefaultLocalZ, kPanelPictureZ);
    addPanelText(variant.title, GameFonts::kText, 30, kTextBox, kTitleRed, variant.titlePosition, kDefaultLocalZ,
                 kPanelPictureZ);
    if (variant.rewardFrame) {
        addPanelText("Continue for free?", GameFonts::kText, 20, kTextBox, kWhite, Vec2(0, 80), kDefaultLocalZ,
                     kPanelPictureZ);
        addPanelButton(variant.rewardFrame, Vec2(0, 10), 0.5f, 0.55f,
                       [] { CallBackNativeAd().showRewardedVideoAd(); }, kDefaultLocalZ,
                       kPanelButtonZ);
    }
    addHomeAndReplay(variant.home, variant.replay, variant.scaleNormal, variant.scaleTouch);
    popPanelIn(kShortShowWait);
}

void GameOverPopup::rewardPaid() {
    // A payout that reaches a popup which offered no continue, or a level
    // that is not waiting for one (a late answer, say), grants nothing.
    if (variant.reason == NO_GAME_OVER) return;
    LevelSession* levels = getSession();
    if (!levels || !levels->hasLevel() || levels->isPlaying()) return;
    GameScene* level = levels->getLevel();
    if (getParent() != level) return;
    const GameOverType reason = variant.reason;
    removeFromParent();
    level->continueFromReward(reason);
}
