#pragma once

#include <functional>
#include <utility>

#include "engine/scene/TextLabel.h"
#include "src/frontend/ModalLayer.h"
#include "src/frontend/NotificationType.h"

class MButton;

// A small modal notice over the store: a refused purchase, or the offer of
// 20 gold for watching a rewarded video. It claims every touch while it is
// up, ahead of the store beneath it, and leaves only by its cancel button.
class GameNotification : public ModalLayer {
public:
    static GameNotification* create(typeNotification type);

    void initNoticeNotCompleteSale(int type);
    void initGetMoreGold();

    // Pops the panel out, then removeGameNotification().
    void hideGameNotification();
    void removeGameNotification();
    void callbackViewRewardedVideo();
    // The rewarded video paid out: 20 gold, handed to onGoldReceived to show.
    void getCoinsFromReward();
    // Hears the gold the player has after a payout.
    void setOnGoldReceived(std::function<void(int gold)> received) { onGoldReceived = std::move(received); }

    typeNotification getNoticeType() const { return noticeType; }
    MButton* getViewAdButton() const { return viewAdButton; }
    engine::TextLabel* getMessageLabel() const { return messageLabel; }

protected:
    GameNotification() : ModalLayer(kTouchPriority) {}

private:
    void createPanelWithShowAnimation();
    void addCancelButton(const engine::Vec2& position, int localZOrder);

    // Ahead of the store's own listener at -3000.
    static constexpr int kTouchPriority = -4000;

    typeNotification noticeType = NOTICE_NOT_ENOUGH_COINS;
    MButton* viewAdButton = nullptr;
    engine::TextLabel* messageLabel = nullptr;
    std::function<void(int gold)> onGoldReceived;
};
