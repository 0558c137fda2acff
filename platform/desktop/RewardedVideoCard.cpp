/*
 * Runs a countdown on a card and reports a reward only when it reaches zero. A repeating
 * one-second timer calls tick(), which lowers secondsLeft_ and redraws the label; the button and
 * the back key just call close(), which never touches the callback.
 */
#include "platform/desktop/RewardedVideoCard.h"

#include <string>

#include "engine/scene/TextLabel.h"
#include "platform/desktop/PanelStyle.h"

namespace desktop {

namespace {

constexpr engine::Size kCardSize{500, 300};
constexpr float kCountdownFontSize = 40;
// From the top of the body's box, where the countdown's line is centred; the
// explanation sits at the bottom of that box.
constexpr float kCountdownBelowTop = 30;
constexpr float kOneSecond = 1;
constexpr const char* kTimerKey = "countdown";

}  // namespace

RewardedVideoCard* RewardedVideoCard::create(std::function<void()> onRewardEarned) {
    auto* card = new RewardedVideoCard();
    return engine::createdIfInitialised(card, card->initWithReward(std::move(onRewardEarned)));
}

bool RewardedVideoCard::initWithReward(std::function<void()> onRewardEarned) {
    if (!initWithCard(kCardSize, "Rewarded video",
                      "This build shows no video. Wait for\nthe countdown to earn the reward;\nclosing it now earns nothing.")) {
        return false;
    }
    onRewardEarned_ = std::move(onRewardEarned);
    countdown_ = engine::TextLabel::createWithTTF("", PanelStyle::kFont, kCountdownFontSize, {},
                                                  engine::TextHAlignment::Center, engine::TextVAlignment::Center);
    countdown_->setColor(PanelStyle::kAccentColor);
    engine::TextLabel* body = getBodyLabel();
    // Moves the explanation to the bottom of its box, leaving the top free for the countdown.
    body->setVerticalAlignment(engine::TextVAlignment::Bottom);
    // The body is positioned by its centre, so half its height leads to the top. Here the box is
    // 300 - 64 - 84 = 152 high, and the countdown is centred 30 below its top.
    const float bodyTop = body->getPositionY() + body->getContentSize().height / 2;
    countdown_->setPosition(body->getPositionX(), bodyTop - kCountdownBelowTop);
    addChild(countdown_);
    showSecondsLeft();
    // Keyboard choice is not enabled, which is why Enter cannot press this button.
    addButton("Close", [this] { close(); });
    schedule([this](float) { tick(); }, kOneSecond, kTimerKey);
    return true;
}

void RewardedVideoCard::tick() {
    --secondsLeft_;
    showSecondsLeft();
    // From 5, the ticks show 4, 3, 2, 1 and 0, and the fifth goes on to the reward.
    if (secondsLeft_ > 0) return;
    unschedule(kTimerKey);
    close();
    if (onRewardEarned_) onRewardEarned_();
}

void RewardedVideoCard::showSecondsLeft() { countdown_->setString("Reward in " + std::to_string(secondsLeft_) + " s"); }

}  // namespace desktop
