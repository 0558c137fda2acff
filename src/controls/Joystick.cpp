/*
 * Turns touches into steering calls and shows them with a base and a knob. A landing finger moves
 * the base under it, later moves go through updateJoystick, which places the knob and hands an
 * angle in degrees to handlers.onSteer, and a lift calls handlers.onRelease and returns the stick
 * to restPosition. centerPosition links these steps: setJoystick writes it and updateJoystick
 * measures from it. The listener's callbacks hold a bare this, so the listener must not outlive
 * the node.
 */
#include "src/controls/Joystick.h"

#include <cmath>
#include <utility>

#include "engine/input/Touch.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr const char* kThumbFrame = "joystick.png";
constexpr const char* kBackgroundFrame = "joystickBg.png";
constexpr float kBackgroundSide = 170;
constexpr float kThumbSide = 85;
constexpr unsigned char kBackgroundOpacity = 80;
constexpr unsigned char kThumbOpacity = 200;
const Vec2 kRestPosition(105, 110);
constexpr double kPi = 3.14159265358979;

// Width and height are scaled apart, so the picture becomes a square whatever its frame: a 200 by
// 100 frame with side 170 gets scales 0.85 and 1.7. Neither frame side may be zero.
void scaleTo(Sprite* sprite, float side) {
    const Size frame = sprite->getContentSize();
    sprite->setScale(side / frame.width, side / frame.height);
}

}  // namespace

Joystick* Joystick::create(SteeringHandlers handlers) {
    auto* joystick = new Joystick(std::move(handlers));
    return createdIfInitialised(joystick, joystick->initJoystick());
}

Joystick::~Joystick() { removeListener(); }

bool Joystick::initJoystick() {
    if (!init()) return false;
    backgroundSprite = Sprite::createWithSpriteFrameName(kBackgroundFrame);
    thumbSprite = Sprite::createWithSpriteFrameName(kThumbFrame);
    if (!backgroundSprite || !thumbSprite) return false;
    scaleTo(backgroundSprite, kBackgroundSide);
    backgroundSprite->setOpacity(kBackgroundOpacity);
    scaleTo(thumbSprite, kThumbSide);
    thumbSprite->setOpacity(kThumbOpacity);
    addChild(backgroundSprite, 0);
    addChild(thumbSprite, 1);

    // Measured after scaling, as the bounding box includes the scale. The cast drops fractions:
    // half of 85 is 42.5 and is kept as 42.
    backgroundRadius = static_cast<int>(backgroundSprite->getBoundingBox().size.width / 2);
    thumbRadius = static_cast<int>(thumbSprite->getBoundingBox().size.width / 2);
    restPosition = kRestPosition;

    touchListener = EventListenerTouchAllAtOnce::create();
    touchListener->onTouchesBegan = [this](const std::vector<Touch*>& touches) { onTouchesBegan(touches); };
    touchListener->onTouchesMoved = [this](const std::vector<Touch*>& touches) { onTouchesMoved(touches); };
    touchListener->onTouchesEnded = [this](const std::vector<Touch*>& touches) { onTouchesEnded(touches); };
    // A touch the system takes away ends the drag as a lift would.
    touchListener->onTouchesCancelled = [this](const std::vector<Touch*>& touches) { onTouchesEnded(touches); };
    Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(touchListener.get(), this);
    return true;
}

void Joystick::removeListener() {
    if (!touchListener) return;
    Director::getInstance().getEventDispatcher().removeEventListener(touchListener.get());
    touchListener.reset();
}

void Joystick::onExit() {
    removeListener();
    Node::onExit();
}

void Joystick::setJoystick(const Vec2& position) {
    centerPosition = position;
    backgroundSprite->setPosition(centerPosition);
    thumbSprite->setPosition(backgroundSprite->getPosition());
}

void Joystick::setJoystickGlobalZOrder(float z) {
    thumbSprite->setGlobalZOrder(z);
    backgroundSprite->setGlobalZOrder(z);
}

// Node and rest position shift together, so when a release puts the node back at 0 the stick still
// rests at the shifted place.
void Joystick::joystickMoveRight(float dx) {
    restPosition.x += dx;
    setPositionX(getPositionX() + dx);
}

void Joystick::joystickMoveLeft(float dx) { joystickMoveRight(-dx); }

void Joystick::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (!enabled || touches.empty()) return;
    // Only where the finger landed: no direction until it moves.
    setJoystick(convertToNodeSpace(touches.front()->getLocation()));
    touchJustBegan = true;
}

void Joystick::onTouchesMoved(const std::vector<Touch*>& touches) {
    if (!enabled || touches.empty()) return;
    updateJoystick(touches.front(), touchJustBegan);
    touchJustBegan = false;
}

void Joystick::onTouchesEnded(const std::vector<Touch*>& touches) {
    if (!enabled || touches.empty()) return;
    touchJustBegan = false;
    handlers.onRelease();
    setPosition(0, 0);
    setJoystick(restPosition);
}

void Joystick::updateJoystick(const Touch* touch, bool flag) {
    const Vec2 point = convertToNodeSpace(touch->getLocation());
    touchPosition = point;
    // With the centre at (105, 110) and the finger at (165, 190) the offset is (60, 80) and the
    // distance 100. Radii of 85 and 42 limit the knob to 43, so it stops (25.8, 34.4) from the
    // base's centre, and the angle is about 53 degrees.
    const Vec2 offset = point - centerPosition;
    const float distance = offset.length();
    // A finger exactly on the centre would divide by zero; the knob then stays centred and the
    // angle sent is 0.
    const Vec2 unit = distance > 0 ? offset * (1 / distance) : Vec2(0, 0);
    const float limit = static_cast<float>(backgroundRadius - thumbRadius);
    const float reach = distance < limit ? distance : limit;
    thumbSprite->setPosition(backgroundSprite->getPosition() + unit * reach);
    joystickAngle = static_cast<float>(std::atan2(offset.y, offset.x) * 180 / kPi);
    handlers.onSteer(joystickAngle, flag);
}
