/*
 * Builds the player's sprite with its heart, label and shield, then switches its pictures and walk
 * animation as the game calls for. Running, pausing and stopping share the faced direction and the
 * running flag, which together decide whether a walk continues or starts anew. Dying sets a flag
 * that blocks running and pausing until playerRecover clears it. The rectangles come from the
 * position and a fixed tile size, not from the picture.
 */
#include "src/player/BomberPlayer.h"

#include <string>

#include "engine/audio/AudioEngine.h"
#include "src/board/BoardGrid.h"
#include "src/board/DrawOrder.h"
#include "src/board/Environment.h"
#include "src/board/FrameAnimation.h"

using namespace engine;

namespace {

constexpr const char* kFirstPicture = "Player_Down_1.png";
constexpr const char* kFont = "fonts/HoboStd.ttf";
// The picture is wider than its 40-unit tile; the feet sit near its bottom.
constexpr float kPictureWidth = 96;
const Vec2 kAnchor(0.5f, 0.16f);
constexpr float kWalkFrameDelay = 0.05f;
constexpr float kShieldGrowth = 1.3f;
constexpr float kBaseSpeed = 120;
constexpr float kSpeedPerStep = 10;
constexpr const char* kGravePicture = "player_rip.png";
constexpr float kPlayerSide = 40;

// A range test, so it relies on Direction keeping Right first and Down last among the walking
// directions.
bool isWalkingDirection(Direction direction) { return direction >= Direction::Right && direction <= Direction::Down; }

}  // namespace

BomberPlayer* BomberPlayer::create() {
    auto* player = new BomberPlayer();
    const bool initialised = player->initWithSpriteFrameName(kFirstPicture);
    // Only with a loaded picture: initEntity divides by the picture's width.
    if (initialised) player->initEntity();
    return createdIfInitialised(player, initialised);
}

void BomberPlayer::initEntity() {
    setAnchorPoint(kAnchor);
    actualDirection = Direction::None;
    playerSize = Size(kPlayerSide, kPlayerSide);
    setScale(kPictureWidth / getContentSize().width);
    initRemainLivesIndicator();
    initAnimationPlayer();
    initShield();
}

void BomberPlayer::initRemainLivesIndicator() {
    const Size frame = getContentSize();
    remainLiveIndicator = Sprite::createWithSpriteFrameName("power_up_life.png");
    // An empty sprite keeps the pointer usable, so later calls need no null test. Its width may be
    // zero, hence the guard before the division below.
    if (!remainLiveIndicator) remainLiveIndicator = Sprite::create();
    const float heartWidth = remainLiveIndicator->getContentSize().width;
    // Makes the heart frame.width / 2.4 wide: on a 96-unit picture that is 40 units, one tile.
    if (heartWidth > 0) remainLiveIndicator->setScale(frame.width / 1.5f / 1.6f / heartWidth);
    remainLiveIndicator->setAnchorPoint(Vec2(0.5f, 0));
    remainLiveIndicator->setPosition(frame.width / 2, frame.height + 1);
    remainLiveIndicator->setGlobalZOrder(DrawOrder::kLivesIndicator);
    remainLiveIndicator->setVisible(false);
    addChild(remainLiveIndicator);

    remainLiveLabel = TextLabel::createWithTTF("", kFont, heartWidth / 2.1f);
    remainLiveLabel->setColor(Color3B{0, 0, 0});
    const Size heart = remainLiveIndicator->getContentSize();
    remainLiveLabel->setPosition(heart.width / 2, heart.height / 2);
    remainLiveLabel->setGlobalZOrder(DrawOrder::kLivesIndicatorLabel);
    remainLiveIndicator->addChild(remainLiveLabel);
}

void BomberPlayer::initAnimationPlayer() {
    // The members hold references, so the animations survive stopAllActions and can be run again.
    // Twelve frames of 0.05 s make a 0.6 s cycle, the ten downward ones 0.5 s.
    walkSideAnimation = FrameAnimation::looping("Player_Left_", 12, kWalkFrameDelay);
    walkUpAnimation = FrameAnimation::looping("Player_Up_", 12, kWalkFrameDelay);
    walkDownAnimation = FrameAnimation::looping("Player_Down_", 10, kWalkFrameDelay);
}

void BomberPlayer::initShield() {
    const Size frame = getContentSize();
    shieldSprite = Sprite::createWithSpriteFrameName("shield_active.png");
    if (!shieldSprite) shieldSprite = Sprite::create();
    const Size shield = shieldSprite->getContentSize();
    if (shield.width > 0 && shield.height > 0) {
        // Each axis has its own factor, so the shield is stretched to 1.3 times the frame both
        // ways whatever its own proportions.
        shieldSprite->setScale(kShieldGrowth * frame.width / shield.width, kShieldGrowth * frame.height / shield.height);
    }
    shieldSprite->setPosition(frame.width / 2, frame.height / 2);
    shieldSprite->setVisible(false);
    addChild(shieldSprite);
}

void BomberPlayer::runBomberPlayer(Direction direction) {
    if (playerDeadStatus || !isWalkingDirection(direction)) return;
    // Starting the animation again here would throw it back to its first frame on each repeated
    // call.
    if (actualDirection == direction) {
        resumeBomberPlayer();
        return;
    }
    stopAllActions();
    actualDirection = Direction::None;
    playerRunningStatus = false;
    setFlippedX(direction == Direction::Right);
    // A walk frozen by a stop must not keep the new one frozen too.
    resume();
    runAction(walkAnimationFor(direction));
    actualDirection = direction;
    playerRunningStatus = true;
}

// There are no right-facing pictures: walking right mirrors the side walk.
Action* BomberPlayer::walkAnimationFor(Direction direction) const {
    switch (direction) {
    case Direction::Up: return walkUpAnimation.get();
    case Direction::Down: return walkDownAnimation.get();
    default: return walkSideAnimation.get();
    }
}

// Keeps the faced direction, so running the same way again resumes the frozen walk.
// stopBomberPlayer clears it, and the next run starts a fresh one.
void BomberPlayer::pauseBomberPlayer() {
    if (playerDeadStatus) return;
    pause();
    playerRunningStatus = false;
}

void BomberPlayer::resumeBomberPlayer() {
    resume();
    playerRunningStatus = true;
}

void BomberPlayer::stopBomberPlayer() {
    stopAllActions();
    actualDirection = Direction::None;
    playerRunningStatus = false;
}

// The order depends on the height on the board, so this must be called again when the player
// changes rows. The shield has its own global order and must be set along with the player.
void BomberPlayer::updateGlobalZOrder() {
    const float z = static_cast<float>(DrawOrder::ofRowAt(getPositionY()) + DrawOrder::kWalkerAboveRow);
    setGlobalZOrder(z);
    shieldSprite->setGlobalZOrder(z);
}

// Step 3 gives 120 + 10 × 2 = 140. A step below 1 leaves the speed as it was.
void BomberPlayer::setBomberPlayerSpeedByStep(int step) {
    if (step < 1) return;
    bomberPlayerSpeed = kBaseSpeed + kSpeedPerStep * static_cast<float>(step - 1);
}

void BomberPlayer::activateShield() {
    shieldSprite->setVisible(true);
    shieldSprite->setGlobalZOrder(getGlobalZOrder());
}

void BomberPlayer::deactivateShield() { shieldSprite->setVisible(false); }

void BomberPlayer::playerDying() {
    playerRunningStatus = false;
    playerDeadStatus = true;
    // Must come before the grave picture is set, or the running walk animation would replace it
    // with its next frame.
    stopAllActions();
    finishPlayerDying();
}

void BomberPlayer::finishPlayerDying() {
    AudioEngine::getInstance().stopAllEffects();
    remainLiveIndicator->setVisible(false);
    // A walk to the right leaves the sprite mirrored, which would mirror the grave too.
    setFlippedX(false);
    setSpriteFrame(kGravePicture);
}

void BomberPlayer::playerRecover() {
    playerRunningStatus = false;
    playerDeadStatus = false;
    playerTemporaryDeathStatus = false;
    // Dying removed the walk action but kept its direction. Without this reset, running that way
    // again would resume an action that is gone and show no walk.
    actualDirection = Direction::None;
    setSpriteFrame(kFirstPicture);
}

// Centred on the position. At (100, 100), walking right gives x 80, y 81, 40 wide and 38 high;
// walking up gives x 81, y 80, 38 wide and 40 high. The narrowing keeps tiles that merely line the
// path from blocking it.
Rect BomberPlayer::getBomberPlayerRect(Direction direction) const {
    const float side = playerSize.width;
    const float x = getPositionX();
    const float y = getPositionY();
    switch (direction) {
    case Direction::Right:
    case Direction::Left: return Rect(x - side / 2, y - side / 2 + 1, side, side - 2);
    case Direction::Up:
    case Direction::Down: return Rect(x - side / 2 + 1, y - side / 2, side - 2, side);
    default: return Rect(0, 0, 0, 0);
    }
}

bool BomberPlayer::isCollideWithTile(const Environment* tile, Direction direction) const {
    // Without a walking direction the rectangle is an empty one at the origin, which says nothing
    // about where the player stands.
    if (tile->getEnvironmentType() == ENV_EMPTY || !isWalkingDirection(direction)) return false;
    return getBomberPlayerRect(direction).intersectsRect(tile->getEnvRect());
}

void BomberPlayer::setBomberPlayerSize(float scale) { setBomberPlayerSize(scale, scale); }

void BomberPlayer::setBomberPlayerSize(float scaleX, float scaleY) {
    // The collision square stays one tile whatever the picture's scale.
    playerSize = Size(kPlayerSide, kPlayerSide);
    setScale(scaleX, scaleY);
}

// With a side of 40 this reaches about 6.7 units each way from the position, so a graze at the
// tile's edge does not count.
Rect BomberPlayer::getSmallBomberPlayerRect() const {
    const float side = playerSize.width;
    return Rect(getPositionX() - side / 6, getPositionY() - side / 6, side / 3, side / 3);
}
