/*
 * Builds a picture button, registers its touch listener and runs its callback on a release inside
 * the touch area. The making functions set the picture and scales first and call initWithCallback
 * last, because that step reads both to work out the touch area. A press goes from the listener to
 * onTouchBegan, which claims it, and then to onTouchEnded or onTouchCancelled; both restore the
 * resting picture, and only the first can reach activate. The listener is registered while the
 * node is on stage, dropped on exit and registered again on entrance.
 */
#include "src/controls/MButton.h"

#include "engine/input/Touch.h"
#include "engine/scene/Director.h"

using namespace engine;

MButton* MButton::createButtonWithFrameName(const std::string& normalFrame, const std::string& touchFrame,
                                            Callback callback, float scaleNormal, float scaleTouch, int priority) {
    return createButtonWithFrameName(normalFrame, touchFrame, std::move(callback), scaleNormal, scaleNormal,
                                     scaleTouch, scaleTouch, priority);
}

MButton* MButton::createButtonWithFrameName(const std::string& normalFrame, const std::string& touchFrame,
                                            Callback callback, float scaleNormalX, float scaleNormalY,
                                            float scaleTouchX, float scaleTouchY, int priority) {
    auto* button = new MButton();
    const bool made =
        button->initWithFrames(normalFrame, touchFrame, scaleNormalX, scaleNormalY, scaleTouchX, scaleTouchY, priority);
    // When the frames could not be loaded, the && skips initWithCallback, which would use a null
    // buttonSprite.
    return createdIfInitialised(button, made && button->initWithCallback(std::move(callback)));
}

bool MButton::initWithFrames(const std::string& normalFrame, const std::string& touchFrame, float normalScaleX,
                             float normalScaleY, float touchScaleX, float touchScaleY, int touchPriority) {
    Sprite* picture = Sprite::createWithSpriteFrameName(normalFrame);
    if (!picture) return false;
    normalFrameName = normalFrame;
    touchFrameName = touchFrame;
    scaleNormalX = normalScaleX;
    scaleNormalY = normalScaleY;
    scaleTouchX = touchScaleX;
    scaleTouchY = touchScaleY;
    init();
    setPriority(touchPriority);
    buttonSprite = picture;
    picture->setScale(normalScaleX, normalScaleY);
    addChild(picture);
    return true;
}

MButton* MButton::create(const std::string& fileName, Callback callback, int priority) {
    // The picture is loaded before the button is allocated, so a missing file returns null with
    // nothing to undo.
    Sprite* picture = Sprite::create(fileName);
    if (!picture) return nullptr;
    auto* button = new MButton();
    button->init();
    button->setPriority(priority);
    button->buttonSprite = picture;
    button->addChild(picture);
    return createdIfInitialised(button, button->initWithCallback(std::move(callback)));
}

MButton::~MButton() { removeListener(); }

bool MButton::initWithCallback(Callback newCallback) {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    const Size frame = buttonSprite->getContentSize();
    // The touch area comes from the resting scale: a 120 by 80 frame at 0.5 gives 60 by 40. It is
    // worked out once here, so later changes of scale or frame leave it as it is.
    buttonSize = Size(frame.width * scaleNormalX, frame.height * scaleNormalY);
    callback = std::move(newCallback);
    selectedState = false;
    enabled = true;
    return true;
}

// The listener is made with the button and registered again at each change
// of priority and each entrance.
void MButton::setPriority(int newPriority) {
    priority = newPriority;
    // The same listener object is used for the button's whole life, so its old registration has to
    // go before it is added at the new priority.
    removeListener();
    if (!touchListener) makeListener();
    Director::getInstance().getEventDispatcher().addEventListenerWithFixedPriority(touchListener.get(), priority);
}

void MButton::makeListener() {
    touchListener = EventListenerTouchOneByOne::create();
    touchListener->setSwallowTouches(true);
    touchListener->onTouchBegan = [this](Touch* touch) { return onTouchBegan(touch); };
    touchListener->onTouchEnded = [this](Touch* touch) { onTouchEnded(touch); };
    // A touch the system takes away (the window losing focus, say) was never
    // lifted over the button: the press is undone and nothing is called.
    touchListener->onTouchCancelled = [this](Touch*) { onTouchCancelled(); };
}

// Only unregisters: touchListener keeps its object, which setPriority adds again on the next
// entrance.
void MButton::removeListener() {
    if (touchListener) Director::getInstance().getEventDispatcher().removeEventListener(touchListener.get());
}

void MButton::onEnter() {
    Node::onEnter();
    setPriority(priority);
}

void MButton::onExit() {
    removeListener();
    unscheduleAllCallbacks();
    stopAllActions();
    Node::onExit();
}

void MButton::activate() {
    // Calling an empty std::function would throw, so a button without a callback does nothing.
    if (enabled && callback) callback(this);
}

Rect MButton::rect() const {
    // Centred on the node's origin: a 60 by 40 button covers x from -30 to 30 and y from -20 to
    // 20, pressed or not.
    return Rect(-buttonSize.width * 0.5f, -buttonSize.height * 0.5f, buttonSize.width, buttonSize.height);
}

bool MButton::isTouchInside(const Touch* touch) const {
    return rect().containsPoint(convertToNodeSpace(touch->getLocation()));
}

bool MButton::onTouchBegan(Touch* touch) {
    // A hidden button (the explode button before remote detonation is
    // taken) must leave its patch of screen to the controls under it.
    if (!isVisible() || !isTouchInside(touch)) return false;
    // The enabled flag is not asked here: a disabled button still claims the touch and shows its
    // pressed look, and activate holds back the callback.
    selectedState = true;
    if (!touchFrameName.empty()) buttonSprite->setSpriteFrame(touchFrameName);
    buttonSprite->setScale(scaleTouchX, scaleTouchY);
    return true;
}

void MButton::onTouchEnded(Touch* touch) {
    // The resting look returns wherever the finger was lifted, while the callback needs a lift
    // inside the area and runs last.
    showRestingPicture();
    if (!isTouchInside(touch)) return;
    selectedState = false;
    activate();
}

void MButton::onTouchCancelled() {
    showRestingPicture();
    selectedState = false;
}

void MButton::showRestingPicture() {
    if (!normalFrameName.empty()) buttonSprite->setSpriteFrame(normalFrameName);
    buttonSprite->setScale(scaleNormalX, scaleNormalY);
}

void MButton::setFileImageTouch(const std::string& normalFrame, const std::string& touchFrame) {
    normalFrameName = normalFrame;
    touchFrameName = touchFrame;
    // The new resting frame shows at once, the touch frame from the next press.
    buttonSprite->setSpriteFrame(normalFrame);
}

void MButton::setLabel(TextLabel* label, float scaleX, float scaleY) {
    const Size frame = buttonSprite->getContentSize();
    label->setPosition(frame.width / 2, frame.height / 2);
    label->setScale(scaleX, scaleY);
    // As a child of the picture, the label changes size with it on a press, and its own scale
    // multiplies the picture's.
    buttonSprite->addChild(label);
}

// Only stores the scale; the picture takes it the next time showRestingPicture runs.
void MButton::setScaleNormal(float scale) {
    scaleNormalX = scale;
    scaleNormalY = scale;
}

void MButton::setScaleTouch(float scale) {
    scaleTouchX = scale;
    scaleTouchY = scale;
}

void MButton::setOpacity(unsigned char opacity) { buttonSprite->setOpacity(opacity); }

void MButton::setButtonGlobalZOrder(float z) { buttonSprite->setGlobalZOrder(z); }
