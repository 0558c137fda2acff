/*
 * Puts the card's lines on a panel and takes the card away at the first tap or key release after
 * it has popped in. Touches claimed by the modal layer and keys caught by the card's own listener
 * both end in dismiss, which passes only while the gate opened by popPanelIn stands open. The key
 * listener is registered in onEnter and removed in onExit.
 */
#include "src/frontend/HowToPopup.h"

#include "engine/scene/Director.h"
#include "engine/store/KeyValueStore.h"
#include "src/board/GameFonts.h"
#include "src/services/SavedKeys.h"

using namespace engine;

namespace {

// Ahead of every other key listener, the level's steering and the back key
// included, so that the key that takes the card away does nothing else.
constexpr int kKeyPriority = -3000;

const Size kPanelSize(460, 360);
// The lines keep 40 from the panel's sides.
constexpr float kLineWidth = 380;
const Color3B kTitleColour{96, 56, 32};
const Color3B kLineColour{40, 24, 16};

struct CardLine {
    float y;
    float fontSize;
    float height;
};
const CardLine kTitle{136, 34, 44};
const CardLine kSteering{78, 22, 56};
const CardLine kKeys{14, 22, 56};
const CardLine kGoal{-62, 22, 84};
const CardLine kHint{-136, 18, 28};

}  // namespace

HowToPopup* HowToPopup::create() { return built(new HowToPopup(), POPUP_HOW_TO); }

// Every value but CONTROL_BY_JOYSTICK gets the direction pad's line, so an unknown stored number
// still yields a sentence.
std::string HowToPopup::steeringLine(int controlMethod) {
    return controlMethod == SavedKeys::CONTROL_BY_JOYSTICK ? "Steer with the joystick, drop bombs with the bomb button."
                                               : "Steer with the direction pad, drop bombs with the bomb button.";
}

void HowToPopup::build() {
    addDimLayerOverLevel();
    createPanel(kScreenCentre);
    addPanelPicture("Images/pauseBg.png", kPanelSize, kDefaultLocalZ, kPanelPictureZ);
    const auto addLine = [this](const std::string& text, const CardLine& line, const Color3B& colour) {
        addPanelText(text.c_str(), GameFonts::kText, line.fontSize, Size(kLineWidth, line.height), colour,
                     Vec2(0, line.y), kDefaultLocalZ, kPanelButtonZ);
    };
    addLine("How to play", kTitle, kTitleColour);
    addLine(steeringLine(KeyValueStore::getInstance().getIntegerForKey(SavedKeys::CONTROL_METHOD)), kSteering,
            kLineColour);
    addLine("Keyboard: arrows or W A S D walk, Space drops a bomb.", kKeys, kLineColour);
    addLine("Find the key under a crate, defeat every enemy, then leave by the door.", kGoal, kLineColour);
    addLine("Tap or press a key to go on", kHint, kTitleColour);
    popPanelIn(kShortShowWait);
}

void HowToPopup::dismiss() {
    // Until the panel has popped in the gate is shut and an early tap or key does nothing. Closing
    // it again right after makes a second tap during the way out do nothing too, so the flag is
    // written and the popup hidden once.
    if (!isFinishedShow()) return;
    closeGate();
    SavedKeys::writeAndFlush(SavedKeys::HOW_TO_SEEN, 1);
    hidePopupGame();
}

void HowToPopup::onEnter() {
    PopupGame::onEnter();
    // Drops a listener left by an earlier entry, so that two can never be registered at once.
    removeKeyListener();
    keyListener = EventListenerKeyboard::create();
    keyListener->onKeyReleased = [this](KeyCode) { dismiss(); };
    // Swallows every key, also while the gate is still shut, so a key pressed too early does not
    // reach the level either.
    keyListener->swallowsKey = [](KeyCode, bool) { return true; };
    Director::getInstance().getEventDispatcher().addEventListenerWithFixedPriority(keyListener.get(), kKeyPriority);
}

void HowToPopup::onExit() {
    // The listener has a fixed priority and its closure holds this card, so it must be gone before
    // the card is.
    removeKeyListener();
    PopupGame::onExit();
}

void HowToPopup::removeKeyListener() {
    if (!keyListener) return;
    Director::getInstance().getEventDispatcher().removeEventListener(keyListener.get());
    keyListener.reset();
}
