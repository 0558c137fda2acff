#pragma once

#include <utility>

#include "engine/core/RefPtr.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "src/controls/SteeringHandlers.h"

namespace engine {
class Touch;
}

// The fixed four-arrow pad: a finger that lands on it steers the player by
// its angle around the pad's centre, as the stick does, and lights the arrow
// of its quarter. The pad keeps the touches it takes from every other
// control. Its centre is the node's origin.
class FourDirButton : public engine::Node {
public:
    static FourDirButton* create(float scale, int priority, SteeringHandlers handlers);
    bool initEntity();
    bool initButtonImage();

    // Registers a fresh, swallowing listener at this fixed priority in place
    // of the old one.
    void setPriority(int priority);
    engine::Size getOriginalSize() const;
    void setBtnScale(float scale);
    // The arrows get the opacity, the disc 50 less.
    void setBtnOpacity(float opacity);
    void setEnabled(bool flag) { enabled = flag; }
    bool isEnabled() const { return enabled; }
    // The touch area, centred on the pad.
    engine::Rect rect() const;
    void setButtonGlobalZOrder(float z);
    // Lights the arrow of the angle's quarter and puts out the others.
    void setImageOn(float angle);
    void setImageEnd();
    void updateMoveCommand(const engine::Touch* touch, bool flag);

    bool onTouchBegan(engine::Touch* touch);
    void onTouchMove(engine::Touch* touch);
    void onTouchEnded(engine::Touch* touch);

    float getTouchAngle() const { return touchAngle; }
    float getBtnScale() const { return btnScale; }
    int getPriority() const { return priority; }
    const engine::Size& getButtonSize() const { return buttonSize; }
    engine::Node* getButtonContainer() const { return buttonContainer; }
    engine::Sprite* getBackgroundSprite() const { return backgroundSprite; }
    engine::Sprite* getRightButton() const { return rightButton; }
    engine::Sprite* getUpButton() const { return upButton; }
    engine::Sprite* getLeftButton() const { return leftButton; }
    engine::Sprite* getDownButton() const { return downButton; }

    void onEnter() override;
    void onExit() override;

protected:
    explicit FourDirButton(SteeringHandlers steering) : handlers(std::move(steering)) {}
    ~FourDirButton() override;

private:
    // Angle of the finger around the centre, and the owner told of it.
    void followTouch(const engine::Touch* touch, bool flag);
    engine::Size scaledSize(float scale) const;
    engine::Sprite* addArrow(const char* frame, const engine::Vec2& anchor, const engine::Vec2& position);
    void makeListener();
    void removeListener();

    SteeringHandlers handlers;
    engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener;
    float btnScale = 1;
    int priority = -1000;
    bool enabled = false;
    float touchAngle = 0;
    engine::Vec2 touchPosition;
    engine::Size buttonSize;
    engine::Node* buttonContainer = nullptr;
    engine::Sprite* backgroundSprite = nullptr;
    engine::Sprite* rightButton = nullptr;
    engine::Sprite* upButton = nullptr;
    engine::Sprite* leftButton = nullptr;
    engine::Sprite* downButton = nullptr;
    float arrowScale = 1;
};
