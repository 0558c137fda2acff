#include "platform/desktop/PlatformOverlay.h"

#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "platform/desktop/OverlayPanel.h"

namespace desktop {

PlatformOverlay* PlatformOverlay::create() {
    auto* overlay = new PlatformOverlay();
    return engine::createdIfInitialised(overlay, overlay->init() && overlay->initListeners());
}

bool PlatformOverlay::initListeners() {
    touchListener_ = engine::EventListenerTouchOneByOne::create();
    touchListener_->setSwallowTouches(true);
    touchListener_->onTouchBegan = [this](engine::Touch* touch) {
        OverlayPanel* panel = topPanel();
        if (!panel) return false;
        panel->touchBegan(touch->getLocation());
        return true;
    };
    // The panel that saw the touch go down may have closed meanwhile; the
    // end then goes to whichever panel is on top, which ignores a touch it
    // did not see begin.
    touchListener_->onTouchEnded = [this](engine::Touch* touch) {
        if (OverlayPanel* panel = topPanel()) panel->touchEnded(touch->getLocation());
    };
    touchListener_->onTouchCancelled = [this](engine::Touch*) {
        if (OverlayPanel* panel = topPanel()) panel->touchCancelled();
    };
    keyListener_ = engine::EventListenerKeyboard::create();
    keyListener_->onKeyPressed = [this](engine::KeyCode key) {
        OverlayPanel* panel = topPanel();
        // A taken key whose release never came (input is off during a scene
        // fade, and in the background) must not stay kept from the game.
        if (!panel) {
            keysTaken_.erase(key);
            return;
        }
        keysTaken_.insert(key);
        panel->keyPressed(key);
    };
    keyListener_->swallowsKey = [this](engine::KeyCode key, bool pressed) {
        if (pressed) return keysTaken_.count(key) > 0;
        return keysTaken_.erase(key) > 0;
    };
    return true;
}

void PlatformOverlay::onEnter() {
    engine::Node::onEnter();
    engine::EventDispatcher& dispatcher = engine::Director::getInstance().getEventDispatcher();
    dispatcher.addEventListenerWithFixedPriority(touchListener_.get(), kListenerPriority);
    dispatcher.addEventListenerWithFixedPriority(keyListener_.get(), kListenerPriority);
}

void PlatformOverlay::onExit() {
    engine::EventDispatcher& dispatcher = engine::Director::getInstance().getEventDispatcher();
    dispatcher.removeEventListener(touchListener_.get());
    dispatcher.removeEventListener(keyListener_.get());
    // Leaving the screen closes what was open, as the app going away would:
    // a rewarded video cut off this way earns nothing.
    removeAllChildren();
    engine::Node::onExit();
}

void PlatformOverlay::showPanel(OverlayPanel* panel, int tag) {
    if (!panel) return;
    addChild(panel, 0, tag);
}

OverlayPanel* PlatformOverlay::getPanel(int tag) const { return dynamic_cast<OverlayPanel*>(getChildByTag(tag)); }

OverlayPanel* PlatformOverlay::topPanel() const {
    const std::vector<engine::Node*>& children = getChildren();
    return children.empty() ? nullptr : dynamic_cast<OverlayPanel*>(children.back());
}

}  // namespace desktop
