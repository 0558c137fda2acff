#pragma once

#include <functional>
#include <utility>

#include "engine/core/RefPtr.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Node.h"
#include "engine/scene/TextLabel.h"
#include "src/frontend/NotificationType.h"

class MButton;

// A small modal notice over the store: a refused purchase, or the offer of
// 20 gold for watching a rewarded video. It claims every touch while it is
// up, ahead of the store beneath it, and leaves only by its cancel button.
class GameNotification : public engine::Node {
public:
    static GameNotification* create(typeNotification type);

    void initBackGround();
    void initNoticeNotCompleteSale(int type);
    void initGetMoreGold();

    void finishedShowPopup() { noticeShown = true; }
    bool isNoticeShown() const { return noticeShown; }
    // Pops the panel out, then removeGameNotification().
    void hideGameNotification();
    void removeGameNotification();
    void callbackViewRewardedVideo();
    // The rewarded video paid out: 20 gold, handed to onGoldReceived to show.
    void getCoinsFromReward();
    // Hears the gold the player has after a payout.
    void setOnGoldReceived(std::function<void(int gold)> received) { onGoldReceived = std::move(received); }

    typeNotification getNoticeType() const { return noticeType; }
    engine::Node* getNoticePanel() const { return noticePanel; }
    MButton* getViewAdButton() const { return viewAdButton; }
    engine::TextLabel* getMessageLabel() const { return messageLabel; }

    void onEnter() override;
    void onExit() override;

protected:
    GameNotification() = default;
    ~GameNotification() override;

private:
    void createPanelWithShowAnimation();
    void addCancelButton(const engine::Vec2& position, int localZOrder);
    void removeNoticeListener();

    typeNotification noticeType = NOTICE_NOT_ENOUGH_COINS;
    engine::Node* noticePanel = nullptr;
    engine::RefPtr<engine::EventListenerTouchOneByOne> noticeListener;
    bool noticeShown = false;
    int noticePriority = -4000;
    MButton* viewAdButton = nullptr;
    engine::TextLabel* messageLabel = nullptr;
    std::function<void(int gold)> onGoldReceived;
};
