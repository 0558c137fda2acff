/*
 * Adds a callback for the moment of touch to the push button's callback for release. The base
 * class's listener calls the virtual onTouchBegan, so the override here is reached without a
 * second listener. It fires touchCallback after the base has claimed the touch, and the release
 * then follows the base's own path.
 */
#include "src/controls/NButton.h"

using namespace engine;

NButton* NButton::createButtonWithFrameName(const std::string& normalFrame, const std::string& touchFrame,
                                            Callback callback, Callback touchCallback, float scaleNormal,
                                            float scaleTouch, int priority) {
    return createButtonWithFrameName(normalFrame, touchFrame, std::move(callback), std::move(touchCallback),
                                     scaleNormal, scaleNormal, scaleTouch, scaleTouch, priority);
}

NButton* NButton::createButtonWithFrameName(const std::string& normalFrame, const std::string& touchFrame,
                                            Callback callback, Callback touchCallback, float scaleNormalX,
                                            float scaleNormalY, float scaleTouchX, float scaleTouchY,
                                            int priority) {
    auto* button = new NButton();
    const bool made =
        button->initWithFrames(normalFrame, touchFrame, scaleNormalX, scaleNormalY, scaleTouchX, scaleTouchY, priority);
    return createdIfInitialised(button,
                                made && button->initWithCallback(std::move(callback), std::move(touchCallback)));
}

bool NButton::initWithCallback(Callback releaseCallback, Callback newTouchCallback) {
    if (!MButton::initWithCallback(std::move(releaseCallback))) return false;
    touchCallback = std::move(newTouchCallback);
    return true;
}

// Replaces both callbacks together; an empty one silences its event. This form hides the base's
// one-argument setCallback for calls made on an NButton.
void NButton::setCallback(Callback releaseCallback, Callback newTouchCallback) {
    MButton::setCallback(std::move(releaseCallback));
    touchCallback = std::move(newTouchCallback);
}

void NButton::actionOntouch() {
    if (enabled && touchCallback) touchCallback(this);
}

bool NButton::onTouchBegan(Touch* touch) {
    if (!MButton::onTouchBegan(touch)) return false;
    // The pressed picture is already set at this point, and the callback has run even if the
    // finger later slides off.
    actionOntouch();
    return true;
}

// Position and scale are relative to the button picture, so the added sprite follows its press
// scaling.
void NButton::setMoreImage(Sprite* sprite, const Vec2& position, float scaleX, float scaleY) {
    sprite->setPosition(position);
    sprite->setScale(scaleX, scaleY);
    getButtonSprite()->addChild(sprite);
}

Size NButton::getOriginalSize() const { return getButtonSprite()->getContentSize(); }

void NButton::setLabel(TextLabel* label, float scaleX, float scaleY) {
    // The base places the label's anchor point at the picture's middle, so a centred anchor
    // centres the text.
    label->setAnchorPoint(Vec2(0.5f, 0.5f));
    MButton::setLabel(label, scaleX, scaleY);
}
