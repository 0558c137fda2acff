/*
 * Shows a board item at a fixed width and runs its pulse. Creation fits the type's sprite frame to
 * that width, hides the item and prepares two action sequences. Activation shows the item and
 * starts the growing half; its last step starts the shrinking half, which ends by starting the
 * growing one again, until deactivation stops the actions and parks the item. The sequences keep
 * the scales they were built with, so a resize reaches the pulse only through another
 * initAnimation().
 */
#include "src/player/PlayerPowerUp.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "src/board/ParkingPosition.h"

using namespace engine;

namespace {

constexpr float kItemWidth = 40;
constexpr float kPulseSeconds = 0.5f;
constexpr float kPulseGrowth = 1.05f;

const char* frameOfType(PowerUpType type) {
    switch (type) {
    case PU_ARMOR: return "power_up_armor.png";
    case PU_BOMB: return "power_up_bomb.png";
    case PU_CONTROL: return "power_up_control.png";
    case PU_KICK: return "power_up_kick.png";
    case PU_LIFE: return "power_up_life.png";
    case PU_POWER: return "power_up_power.png";
    case PU_SPEED: return "power_up_speed.png";
    case PU_TIME: return "power_up_time.png";
    case PU_KEY: return "power_up_key.png";
    case PU_GOLD: return "power_up_gold.png";
    }
    // Reached for a value outside the enum; initUtility() then sets no frame.
    return nullptr;
}

}  // namespace

PlayerPowerUp* PlayerPowerUp::create(PowerUpType type) {
    auto* item = new PlayerPowerUp();
    const bool initialised = item->init();
    if (initialised) item->initUtility(type);
    return createdIfInitialised(item, initialised);
}

void PlayerPowerUp::initUtility(PowerUpType type) {
    if (const char* frame = frameOfType(type)) setSpriteFrame(frame);
    powerUpType = type;
    setVisible(false);
    const Size frameSize = getContentSize();
    // A frame 80 wide and 100 high gets scale 40 / 80 = 0.5 and is kept as 40 x 50. A frame
    // without width keeps scale 1, which avoids a division by zero.
    const float scale = frameSize.width > 0 ? kItemWidth / frameSize.width : 1;
    powerUpSize = Size(scale * frameSize.width, scale * frameSize.height);
    setScale(scale);
    powerUpScale = scale;
    // Comes last because the sequences take their target scales from powerUpScale: at 0.5 the
    // pulse runs between 0.525 and 0.5.
    initAnimation();
}

// Each half of the pulse starts the other; both are made with the item and
// run again for as long as it lies there.
void PlayerPowerUp::initAnimation() {
    growSteps = Sequence::create({ScaleTo::create(kPulseSeconds, kPulseGrowth * powerUpScale),
                                  CallFunc::create([this] { scaleDownPowerUp(); })});
    shrinkSteps = Sequence::create(
        {ScaleTo::create(kPulseSeconds, powerUpScale), CallFunc::create([this] { scaleUpPowerUp(); })});
}

void PlayerPowerUp::setPowerUpSize(float scale) {
    powerUpSize = Size(getContentSize().width * scale, getContentSize().height * scale);
    setScale(scale);
    powerUpScale = scale;
}

void PlayerPowerUp::setPowerUpSize(float scaleX, float scaleY) {
    powerUpSize = Size(getContentSize().width * scaleX, getContentSize().height * scaleY);
    setScaleX(scaleX);
    setScaleY(scaleY);
    powerUpScale = scaleX;
}

Rect PlayerPowerUp::getPowerUpRect() const {
    // The width serves for both sides, so a 40 x 50 item gives a 40 x 40 square. With anchor x 0.5
    // and position x 100, its left edge is 100 - 20 = 80.
    const float side = powerUpSize.width;
    const Vec2& anchor = getAnchorPoint();
    return Rect(getPositionX() - anchor.x * side, getPositionY() - anchor.y * side, side, side);
}

void PlayerPowerUp::activatePowerUp() {
    setVisible(true);
    scaleUpPowerUp();
}

void PlayerPowerUp::scaleUpPowerUp() { runAction(growSteps.get()); }

void PlayerPowerUp::scaleDownPowerUp() { runAction(shrinkSteps.get()); }

void PlayerPowerUp::deActivatePowerUp() {
    setVisible(false);
    // Breaks the loop of the two halves, which would otherwise go on starting each other on the
    // hidden item.
    stopAllActions();
    setPosition(kParkingPosition);
    indexInBoard = kParkingCell;
}
