/*
 * Turns key presses into the same steering calls the touch controls make, and into presses of the
 * bomb buttons. A press is first matched to a button, then to an angle; steering keys are kept in
 * `heldKeys` in the order pressed, and a release steers by the newest one left or ends the
 * movement. The listener lives as long as the node but is registered only between onEnter and
 * onExit.
 */
#include "src/level/KeyboardSteering.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "src/controls/MButton.h"

using namespace engine;

namespace {

// Just after the back key's listener, so that a pause is heard first.
constexpr int kKeyPriority = -19;

// The pad's angle for a steering key; false for any other key.
bool angleOf(KeyCode key, float& angle) {
    switch (key) {
    case KeyCode::RightArrow:
    case KeyCode::D: angle = 0; return true;
    case KeyCode::UpArrow:
    case KeyCode::W: angle = 90; return true;
    case KeyCode::LeftArrow:
    case KeyCode::A: angle = 180; return true;
    case KeyCode::DownArrow:
    case KeyCode::S: angle = -90; return true;
    default: return false;
    }
}

}  // namespace

KeyboardSteering* KeyboardSteering::create(SteeringHandlers handlers, MButton* bombButton, MButton* explodeButton) {
    auto* steering = new KeyboardSteering(std::move(handlers), bombButton, explodeButton);
    const bool initialised = steering->init();
    if (initialised) steering->makeListener();
    return createdIfInitialised(steering, initialised);
}

// Made with the steering, and registered again at each entrance.
void KeyboardSteering::makeListener() {
    keyListener = EventListenerKeyboard::create();
    keyListener->onKeyPressed = [this](KeyCode key) { onKeyPressed(key); };
    keyListener->onKeyReleased = [this](KeyCode key) { onKeyReleased(key); };
}

KeyboardSteering::~KeyboardSteering() { removeListener(); }

void KeyboardSteering::onEnter() {
    Node::onEnter();
    // Removing first keeps the listener from being registered twice.
    removeListener();
    Director::getInstance().getEventDispatcher().addEventListenerWithFixedPriority(keyListener.get(), kKeyPriority);
}

void KeyboardSteering::onExit() {
    removeListener();
    // A release that happens off stage is not heard here, and a key left in the list would have
    // its next press ignored as a repeat.
    heldKeys.clear();
    Node::onExit();
}

void KeyboardSteering::removeListener() {
    // The destructor also comes here, and a steering whose init failed has no listener.
    if (keyListener) Director::getInstance().getEventDispatcher().removeEventListener(keyListener.get());
}

MButton* KeyboardSteering::buttonOf(KeyCode key) const {
    switch (key) {
    case KeyCode::Space: return bombButton;
    case KeyCode::E:
    case KeyCode::LeftCtrl: return explodeButton && explodeButton->isVisible() ? explodeButton : nullptr;
    default: return nullptr;
    }
}

void KeyboardSteering::onKeyPressed(KeyCode key) {
    if (MButton* button = buttonOf(key)) {
        button->activate();
        return;
    }
    float angle = 0;
    if (!angleOf(key, angle)) return;
    // A key already held is ignored, so repeated press events do not begin new touches.
    if (std::find(heldKeys.begin(), heldKeys.end(), key) != heldKeys.end()) return;
    heldKeys.push_back(key);
    handlers.onSteer(angle, true);
}

void KeyboardSteering::onKeyReleased(KeyCode key) {
    const auto held = std::find(heldKeys.begin(), heldKeys.end(), key);
    if (held == heldKeys.end()) return;
    heldKeys.erase(held);
    if (heldKeys.empty()) {
        handlers.onRelease();
        return;
    }
    float angle = 0;
    // The result needs no check, as only keys angleOf accepted are stored. Holding Right, then Up,
    // and releasing Up steers at 0 again.
    angleOf(heldKeys.back(), angle);
    handlers.onSteer(angle, true);
}
