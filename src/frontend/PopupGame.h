#pragma once

#include "engine/core/RefPtr.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Node.h"
#include "src/frontend/PopupType.h"

// The game's modal popup, over a level or a menu: it dims what lies behind
// it, pops its panel in, swallows every touch its own buttons do not take and
// pops out again when closed. So far it knows the pause variant.
class PopupGame : public engine::Node {
public:
    static PopupGame* create(typePopupGame type);

    void initBackGround();
    void initPauseGame();

    void finishedShowPopup() { finishedShow = true; }
    bool isFinishedShow() const { return finishedShow; }
    // Pops the panel out, then removePopup().
    void hidePopupGame();
    // Resumes the level if one is being played, then takes the popup away.
    void removePopup();

    typePopupGame getPopupType() const { return popupType; }
    engine::Node* getPopupPanel() const { return popupPanel; }

    void onEnter() override;
    void onExit() override;

protected:
    PopupGame() = default;
    ~PopupGame() override;

private:
    void createPanel(const engine::Vec2& position);
    void runShowAnimation(float wait);
    void removeTouchListener();

    typePopupGame popupType = POPUP_PAUSE;
    engine::Node* popupPanel = nullptr;
    engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener;
    bool finishedShow = false;
    int touchPriority = -3000;
};
