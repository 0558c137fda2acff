/*
 * Turns touches on a disc with four arrows into a steering angle. A touch that begins inside the
 * pad's rectangle is converted to the pad's own coordinates, its angle lights the nearest arrow,
 * and the steering handler gets the angle with a flag that is true for the first contact and false
 * for moves. Lifting puts the plain arrows back and calls the release handler. One listener serves
 * the pad for its whole life; it is registered on creation and on entrance, and removed on exit
 * and destruction.
 */
#include "src/controls/FourDirButton.h"

#include <cmath>
#include <utility>

#include "engine/input/Touch.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr const char* kBackgroundFrame = "FourButtonBg.png";
constexpr const char* kRightFrame = "button_right.png";
constexpr const char* kUpFrame = "button_up.png";
constexpr const char* kLeftFrame = "button_left.png";
constexpr const char* kDownFrame = "button_down.png";
// The arrows sit on a circle of this share of the disc's width.
constexpr float kArrowRimShare = 0.48f;
// Each arrow covers a quarter of the area of a disc of the rim's radius.
constexpr double kArrowAreaShare = 0.25;
constexpr double kPi = 3.14159265358979;
constexpr float kBackgroundDimming = 50;

// Truncated and kept within what an opacity can be: a faint pad would
// otherwise dim its disc below zero.
unsigned char toOpacity(float value) {
    // Written as a negated test so that a NaN also ends up as 0.
    if (!(value > 0)) return 0;
    if (value >= 255) return 255;
    return static_cast<unsigned char>(value);
}

}  // namespace

FourDirButton* FourDirButton::create(float scale, int priority, SteeringHandlers handlers) {
    auto* pad = new FourDirButton(std::move(handlers));
    pad->btnScale = scale;
    const bool initialised = pad->init() && pad->initEntity();
    if (initialised) pad->setPriority(priority);
    return createdIfInitialised(pad, initialised);
}

// The listener's callbacks hold a plain pointer to the pad, and creation registers it before the
// pad has entered a scene, so leaving the scene cannot be the only place that removes it.
FourDirButton::~FourDirButton() { removeListener(); }

bool FourDirButton::initEntity() {
    if (!initButtonImage()) return false;
    buttonSize = scaledSize(btnScale);
    return true;
}

// The disc comes first because the arrows' distance and size are worked out from its unscaled
// width. Everything is laid out unscaled inside the container, whose scale is applied at the end.
bool FourDirButton::initButtonImage() {
    buttonContainer = Node::create();
    addChild(buttonContainer);
    backgroundSprite = Sprite::createWithSpriteFrameName(kBackgroundFrame);
    if (!backgroundSprite) return false;
    buttonContainer->addChild(backgroundSprite);

    const float rim = kArrowRimShare * getOriginalSize().width;
    Sprite* probe = Sprite::createWithSpriteFrameName(kRightFrame);
    if (!probe) return false;
    const double width = probe->getContentSize().width;
    // The arrow counts as a square of its width. With a disc 200 wide the rim is 96, a quarter of
    // that circle's area is about 7238, and an arrow 100 wide gets a scale of about 0.85.
    arrowScale = static_cast<float>(std::sqrt(kPi * rim * rim * kArrowAreaShare / (width * width)));

    // Each anchor is the middle of the arrow's outer edge, so the arrow touches the rim there and
    // reaches inwards from it.
    rightButton = addArrow(kRightFrame, Vec2(1, 0.5f), Vec2(rim, 0));
    upButton = addArrow(kUpFrame, Vec2(0.5f, 1), Vec2(0, rim));
    leftButton = addArrow(kLeftFrame, Vec2(0, 0.5f), Vec2(-rim, 0));
    downButton = addArrow(kDownFrame, Vec2(0.5f, 0), Vec2(0, -rim));
    if (!rightButton || !upButton || !leftButton || !downButton) return false;

    buttonContainer->setScale(btnScale);
    buttonSize = scaledSize(btnScale);
    return true;
}

Sprite* FourDirButton::addArrow(const char* frame, const Vec2& anchor, const Vec2& position) {
    Sprite* arrow = Sprite::createWithSpriteFrameName(frame);
    if (!arrow) return nullptr;
    arrow->setScale(arrowScale);
    arrow->setAnchorPoint(anchor);
    arrow->setPosition(position);
    buttonContainer->addChild(arrow);
    return arrow;
}

// The listener is made with the pad and registered again at each change of
// priority and each entrance.
void FourDirButton::setPriority(int newPriority) {
    priority = newPriority;
    // Removed before it is added, so that creation followed by entrance leaves the listener
    // registered once, with the latest priority.
    removeListener();
    if (!touchListener) makeListener();
    Director::getInstance().getEventDispatcher().addEventListenerWithFixedPriority(touchListener.get(), priority);
}

void FourDirButton::makeListener() {
    touchListener = EventListenerTouchOneByOne::create();
    // A touch the pad accepts is kept from the listeners after it; one it refuses goes on to them.
    touchListener->setSwallowTouches(true);
    touchListener->onTouchBegan = [this](Touch* touch) { return onTouchBegan(touch); };
    touchListener->onTouchMoved = [this](Touch* touch) { onTouchMove(touch); };
    touchListener->onTouchEnded = [this](Touch* touch) { onTouchEnded(touch); };
    // A touch the system takes away ends the steering as a lift would.
    touchListener->onTouchCancelled = [this](Touch* touch) { onTouchEnded(touch); };
}

void FourDirButton::removeListener() {
    // There is no listener yet on the first call, nor in a pad whose set-up failed.
    if (touchListener) Director::getInstance().getEventDispatcher().removeEventListener(touchListener.get());
}

void FourDirButton::onEnter() {
    Node::onEnter();
    setPriority(priority);
}

void FourDirButton::onExit() {
    // A listener with a fixed priority is not tied to a node, so it would go on receiving touches
    // after the pad has left the scene.
    removeListener();
    unscheduleAllCallbacks();
    stopAllActions();
    Node::onExit();
}

Size FourDirButton::getOriginalSize() const { return backgroundSprite->getContentSize(); }

void FourDirButton::setBtnScale(float scale) {
    buttonContainer->setScale(scale);
    // The touch area is computed from this size, so it must change together with the container's
    // scale.
    buttonSize = scaledSize(scale);
}

Size FourDirButton::scaledSize(float scale) const {
    const Size original = getOriginalSize();
    return Size(original.width * scale, original.height * scale);
}

// The disc is kept 50 fainter than the arrows: 200 gives a disc of 150, and 30 gives a disc of 0
// with arrows still at 30.
void FourDirButton::setBtnOpacity(float opacity) {
    backgroundSprite->setOpacity(toOpacity(opacity - kBackgroundDimming));
    const unsigned char arrows = toOpacity(opacity);
    for (Sprite* arrow : {rightButton, upButton, leftButton, downButton}) arrow->setOpacity(arrows);
}

// Centred on the pad's origin and already scaled, because the scale sits on the container and not
// on the pad, whose coordinates the touch is tested in. A disc 200 wide at scale 1.5 takes touches
// from -150 to 150, corners of the square included.
Rect FourDirButton::rect() const {
    return Rect(-buttonSize.width / 2, -buttonSize.height / 2, buttonSize.width, buttonSize.height);
}

void FourDirButton::setButtonGlobalZOrder(float z) {
    backgroundSprite->setGlobalZOrder(z - 1);
    for (Sprite* arrow : {rightButton, upButton, leftButton, downButton}) arrow->setGlobalZOrder(z);
}

// Splits the circle into four quarters. The exact diagonals go to the sides: 45 and -45 light
// right, 135 and -135 light left. An angle outside -180 to 180 leaves the picture as it is.
void FourDirButton::setImageOn(float angle) {
    Sprite* lit = nullptr;
    const char* litFrame = nullptr;
    if (angle >= -45 && angle <= 45) {
        lit = rightButton;
        litFrame = "button_right_on.png";
    } else if (angle > 45 && angle < 135) {
        lit = upButton;
        litFrame = "button_up_on.png";
    } else if ((angle >= 135 && angle <= 180) || (angle >= -180 && angle <= -135)) {
        lit = leftButton;
        litFrame = "button_left_on.png";
    } else if (angle > -135 && angle < -45) {
        lit = downButton;
        litFrame = "button_down_on.png";
    }
    if (!lit) return;
    // Clears the arrow lit before, so that one at most is lit as the finger slides round.
    setImageEnd();
    lit->setSpriteFrame(litFrame);
}

void FourDirButton::setImageEnd() {
    rightButton->setSpriteFrame(kRightFrame);
    upButton->setSpriteFrame(kUpFrame);
    leftButton->setSpriteFrame(kLeftFrame);
    downButton->setSpriteFrame(kDownFrame);
}

// Angles run counter-clockwise from the right: a touch at (0, 50) gives 90 and lights up, one at
// (0, -50) gives -90 and lights down. Distance from the centre plays no part.
void FourDirButton::followTouch(const Touch* touch, bool flag) {
    touchPosition = convertToNodeSpace(touch->getLocation());
    touchAngle = static_cast<float>(std::atan2(touchPosition.y, touchPosition.x) * 180 / kPi);
    setImageOn(touchAngle);
    handlers.onSteer(touchAngle, flag);
}

bool FourDirButton::onTouchBegan(Touch* touch) {
    if (!enabled) return false;
    // Only the start of a touch is tested against the rectangle; once accepted, it goes on
    // steering when the finger slides off the pad.
    if (!rect().containsPoint(convertToNodeSpace(touch->getLocation()))) return false;
    followTouch(touch, true);
    return true;
}

void FourDirButton::onTouchMove(Touch* touch) { updateMoveCommand(touch, false); }

void FourDirButton::updateMoveCommand(const Touch* touch, bool flag) {
    if (!enabled) return;
    followTouch(touch, flag);
}

void FourDirButton::onTouchEnded(Touch* /*touch*/) {
    if (!enabled) return;
    setImageEnd();
    handlers.onRelease();
}
