#pragma once

#include <functional>

#include "platform/desktop/OverlayPanel.h"

namespace desktop {

// Stands in for a rewarded video on a desktop build: a card counting down
// the video's length with a close button. Closed early (the button or the
// back key) it earns nothing; at the end of the countdown it closes itself
// and reports the reward. Enter does nothing: the reward has to be waited for.
class RewardedVideoCard : public OverlayPanel {
public:
    static constexpr int kVideoSeconds = 5;

    static RewardedVideoCard* create(std::function<void()> onRewardEarned);

protected:
    RewardedVideoCard() = default;

private:
    bool initWithReward(std::function<void()> onRewardEarned);
    void tick();
    void showSecondsLeft();

    std::function<void()> onRewardEarned_;
    engine::TextLabel* countdown_ = nullptr;
    int secondsLeft_ = kVideoSeconds;
};

}  // namespace desktop
