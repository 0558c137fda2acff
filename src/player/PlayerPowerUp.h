#pragma once

#include "engine/actions/Action.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Sprite.h"
#include "src/board/BoardGrid.h"
#include "src/player/PowerUpType.h"

// An item on the board: hidden under a breakable tile until a blast uncovers
// it, then pulsing gently until it is picked up or a later blast destroys it.
class PlayerPowerUp : public engine::Sprite {
public:
    static PlayerPowerUp* create(PowerUpType type);
    void initUtility(PowerUpType type);
    // Builds the pulse again from the current resting scale.
    void initAnimation();

    void setPowerUpSize(float scale);
    void setPowerUpSize(float scaleX, float scaleY);
    PowerUpType getPowerUpType() const { return powerUpType; }
    // The square of the item's width from its anchor.
    engine::Rect getPowerUpRect() const;

    void activatePowerUp();
    void scaleUpPowerUp();
    void scaleDownPowerUp();
    // Hides the item and takes it off the board for good.
    void deActivatePowerUp();

    virtual Cell getIndexInBoard() const { return indexInBoard; }
    virtual void setIndexInBoard(Cell cell) { indexInBoard = cell; }

protected:
    PlayerPowerUp() = default;

private:
    Cell indexInBoard;
    PowerUpType powerUpType = PU_ARMOR;
    engine::Size powerUpSize;
    float powerUpScale = 1;
    engine::RefPtr<engine::Action> growSteps;
    engine::RefPtr<engine::Action> shrinkSteps;
};
