/*
 * Builds a modal notice in one of two forms, a refusal text or an offer of gold for a video, and
 * pays out that gold. The form is chosen once in create, after the modal base is set up. Watching
 * and paying are separate: the watch button merely starts the video, and the gold is added when
 * getCoinsFromReward is called. The watch button doubles as the record of whether the offer is
 * still open.
 */
#include "src/frontend/GameNotification.h"

#include "engine/scene/Sprite.h"
#include "engine/store/KeyValueStore.h"
#include "src/board/GameFonts.h"
#include "src/controls/MButton.h"
#include "src/services/CallBackNativeAd.h"
#include "src/services/SavedKeys.h"

using namespace engine;

namespace {

const Color3B kRed{255, 0, 0};
const Color3B kBlack{0, 0, 0};

constexpr unsigned char kDimOpacity = 220;
constexpr int kDimZOrder = -2;
// Negative orders put the dim picture and the panel's background behind children added at the
// default 0.
constexpr int kPanelPictureZOrder = -1;
constexpr float kShowWait = 0.1f;

constexpr const char* kCancelFrame = "btn_cancel .png";
constexpr float kCancelScale = 0.25f;
constexpr float kCancelTouchedScale = 0.3f;

// Both the amount added and the number shown after payout; the offer's text spells out 20 by
// itself and has to be changed along with it.
constexpr int kRewardGold = 20;

// The refusals, by their notice type.
const char* const kRefusalTexts[] = {"Not enough coins", "Maximum reached", "Already enabled"};

}  // namespace

GameNotification* GameNotification::create(typeNotification type) {
    auto* notice = new GameNotification();
    // Without the modal base there is nothing to build on, so the failed notice goes to
    // createdIfInitialised with false and no form is made.
    if (!notice->initModal(NOTICE_TAG)) return createdIfInitialised(notice, false);
    notice->noticeType = type;
    // The type is later used directly as an index into kRefusalTexts, so the refusal types must
    // keep the order of that array.
    if (type >= NOTICE_NOT_ENOUGH_COINS && type <= NOTICE_ALREADY_ENABLED) notice->initNoticeNotCompleteSale(type);
    if (type == NOTICE_GET_MORE_GOLD) notice->initGetMoreGold();
    return createdIfInitialised(notice, true);
}

// Must run before anything is added to the panel, as both forms attach their pictures, texts and
// buttons to it.
void GameNotification::createPanelWithShowAnimation() {
    addDimPicture(kDimOpacity, kDimZOrder);
    createPanel(kScreenCentre);
    popPanelIn(kShowWait);
}

void GameNotification::addCancelButton(const Vec2& position, int localZOrder) {
    // One below the notice's own touch priority: with the notice at -4000 the button listens at
    // -4001. Lower numbers go first, so the button gets its touch before the notice claims it.
    MButton* cancel = MButton::createButtonWithFrameName(
        kCancelFrame, kCancelFrame, [this](Ref*) { hideGameNotification(); }, kCancelScale, kCancelTouchedScale,
        getTouchPriority() - 1);
    if (!cancel) return;
    cancel->setPosition(position);
    getPanel()->addChild(cancel, localZOrder);
}

void GameNotification::initNoticeNotCompleteSale(int type) {
    createPanelWithShowAnimation();
    if (Sprite* frame = Sprite::createWithSpriteFrameName("NotificationBg.png")) {
        // Width and height are fitted separately to 350 by 100, so the picture may be stretched:
        // one of 700 by 100 gets 0.5 and 1. If the picture is missing, the text and cancel button
        // still appear.
        frame->setScale(350 / frame->getContentSize().width, 100 / frame->getContentSize().height);
        getPanel()->addChild(frame, kPanelPictureZOrder);
    }
    TextLabel* text = TextLabel::createWithTTF(kRefusalTexts[type], GameFonts::kText, 30, Size(290, 0), TextHAlignment::Center);
    text->setColor(kRed);
    getPanel()->addChild(text);
    addCancelButton(Vec2(175, 50), 0);
}

void GameNotification::initGetMoreGold() {
    createPanelWithShowAnimation();
    if (Sprite* picture = Sprite::create("Images/NoticeBg.png")) {
        picture->setAnchorPoint(Vec2(0.5f, 0.5f));
        picture->setScale(400 / picture->getContentSize().width, 180 / picture->getContentSize().height);
        getPanel()->addChild(picture, kPanelPictureZOrder);
    }
    // Kept in a field because the payout rewrites this text. It is set before the watch button, so
    // getCoinsFromReward, which insists on the button, can count on it.
    messageLabel = TextLabel::createWithTTF("Watch an ad to get 20 free coins", GameFonts::kText, 25, Size(320, 0),
                                           TextHAlignment::Center);
    messageLabel->setColor(kRed);
    messageLabel->setPosition(0, 60);
    getPanel()->addChild(messageLabel);
    addCancelButton(Vec2(200, 90), 1);
    viewAdButton = MButton::createButtonWithFrameName(
        "btn_viewAd.png", "btn_viewAd.png", [this](Ref*) { callbackViewRewardedVideo(); }, 0.6f, 0.65f,
        getTouchPriority() - 1);
    // Without the button the offer can still be cancelled, but getCoinsFromReward will pay
    // nothing.
    if (!viewAdButton) return;
    viewAdButton->setPosition(0, -20);
    getPanel()->addChild(viewAdButton, 1);
}

void GameNotification::hideGameNotification() {
    popPanelOut([this] { removeGameNotification(); });
}

void GameNotification::removeGameNotification() { removeFromParent(); }

// Grants nothing itself; closing the video early leaves the gold and the offer as they were.
void GameNotification::callbackViewRewardedVideo() { CallBackNativeAd().showRewardedVideoAd(); }

void GameNotification::getCoinsFromReward() {
    // Only the offer pays, and only once: after the first reward its watch
    // button is gone, so a later payout is one this notice never asked for.
    if (!viewAdButton || !viewAdButton->isEnabled()) return;
    // Starts from the saved total, so 50 becomes 70 as long as that is within the allowed range.
    const int gold = SavedKeys::addWithinRange(
        SavedKeys::GOLD_QUANTITY, KeyValueStore::getInstance().getIntegerForKey(SavedKeys::GOLD_QUANTITY), kRewardGold);
    // Saved before the listener and the pictures, so a missing picture further down cannot cost
    // the player the gold.
    SavedKeys::writeAndFlush(SavedKeys::GOLD_QUANTITY, gold);
    // Passes the new total, not the 20 that were added.
    if (onGoldReceived) onGoldReceived(gold);
    viewAdButton->setVisible(false);
    // Hiding changes the look; disabling is what makes the check at the top turn away a second
    // payout.
    viewAdButton->setEnabled(false);
    messageLabel->setString("Coins received");
    TextLabel* amount = TextLabel::createWithTTF(std::to_string(kRewardGold), GameFonts::kText, 45);
    amount->setColor(kBlack);
    amount->setPosition(0, -5);
    getPanel()->addChild(amount);
    Sprite* coin = Sprite::createWithSpriteFrameName("power_up_gold.png");
    // The gold is already paid and the amount shown, so a missing coin picture just ends the
    // method early.
    if (!coin) return;
    coin->setScale(50 / coin->getContentSize().width);
    coin->setPosition(60, 0);
    getPanel()->addChild(coin);
}
