#pragma once

#include <functional>

#include "engine/core/RefPtr.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

// What the game's popups and the store's notices share: a node over the
// whole screen that dims what lies behind it, a panel that pops in and out,
// the gate that tells when the panel has shown, and a listener that claims
// every touch no button of it took, so nothing beneath can be pressed.
class ModalLayer : public engine::Node {
public:
    void finishedShowPopup() { finishedShow = true; }
    bool isFinishedShow() const { return finishedShow; }
    engine::Node* getPanel() const { return panelNode; }

    void onEnter() override;
    void onExit() override;

protected:
    // Where the panels of the game's modal screens stand.
    static inline const engine::Vec2 kScreenCentre{400, 240};
    // What dims the screen behind a panel.
    static constexpr const char* kDimPicture = "Images/PopupGameBg.jpg";

    explicit ModalLayer(int priority) : touchPriority(priority) {}
    ~ModalLayer() override;

    // Node's init, then the placement over the screen and the tag.
    bool initModal(int tag);
    engine::Sprite* addDimPicture(unsigned char opacity, int localZOrder);
    void createPanel(const engine::Vec2& position, int localZOrder = 0);
    // Pops the panel in, waits `wait` seconds, then opens the gate.
    void popPanelIn(float wait);
    // Pops the panel out, then calls `gone`; at once when there is no panel.
    void popPanelOut(std::function<void()> gone);
    // Home and replay pass the gate once.
    void closeGate() { finishedShow = false; }

    int getTouchPriority() const { return touchPriority; }
    // A touch the layer claimed: one no button of it took.
    virtual void touchClaimed(const engine::Touch*) {}

private:
    void removeTouchListener();

    engine::Node* panelNode = nullptr;
    engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener;
    bool finishedShow = false;
    int touchPriority;
};
