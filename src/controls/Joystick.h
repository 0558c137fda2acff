#pragma once

#include <utility>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/input/EventListenerTouchAllAtOnce.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "src/controls/SteeringHandlers.h"

namespace engine {
class Touch;
}

// The floating stick: the base jumps to where a finger lands, the knob
// follows the finger inside it, and every drag tells the level which way the
// finger points. Lifting the finger sends the stick back to its corner and
// says so. The node stays at the origin of its parent, so its own
// coordinates are the screen's.
class Joystick : public engine::Node {
public:
    static Joystick* create(SteeringHandlers handlers);
    bool initJoystick();

    // Where the base rests now.
    void setJoystick(const engine::Vec2& position);
    // Touches are heard only while enabled; the pictures stay as they are.
    void setEnabled(bool flag) { enabled = flag; }
    bool isEnabled() const { return enabled; }
    void setJoystickGlobalZOrder(float z);
    void joystickMoveRight(float dx);
    void joystickMoveLeft(float dx);
    // Moves the knob towards the touch and sends its angle, `flag` saying
    // whether it is the touch's first.
    void updateJoystick(const engine::Touch* touch, bool flag);

    void onTouchesBegan(const std::vector<engine::Touch*>& touches);
    void onTouchesMoved(const std::vector<engine::Touch*>& touches);
    void onTouchesEnded(const std::vector<engine::Touch*>& touches);

    int getThumbRadius() const { return thumbRadius; }
    int getBackgroundRadius() const { return backgroundRadius; }
    const engine::Vec2& getRestPosition() const { return restPosition; }
    const engine::Vec2& getCenterPosition() const { return centerPosition; }
    float getJoystickAngle() const { return joystickAngle; }
    engine::Sprite* getThumbSprite() const { return thumbSprite; }
    engine::Sprite* getBackgroundSprite() const { return backgroundSprite; }

    void onExit() override;

protected:
    explicit Joystick(SteeringHandlers steering) : handlers(std::move(steering)) {}
    ~Joystick() override;

private:
    void removeListener();

    SteeringHandlers handlers;
    int thumbRadius = 0;
    int backgroundRadius = 0;
    engine::Vec2 restPosition;
    engine::Vec2 centerPosition;
    engine::Vec2 touchPosition;
    engine::Sprite* thumbSprite = nullptr;
    engine::Sprite* backgroundSprite = nullptr;
    float joystickAngle = 0;
    engine::RefPtr<engine::EventListenerTouchAllAtOnce> touchListener;
    bool enabled = true;
    // No command has gone out since the finger landed: the first one is
    // sent as a new touch, or a stick held the way of the last drag would
    // never set the player going.
    bool touchJustBegan = false;
};
