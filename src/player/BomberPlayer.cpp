#include "src/player/BomberPlayer.h"

#include <string>

#include "src/board/FrameAnimation.h"
#include "src/board/GameUtility.h"

using namespace engine;

namespace {

constexpr const char* kFirstPicture = "Player_Down_1.png";
constexpr const char* kFont = "fonts/HoboStd.ttf";
// The picture is wider than its 40-unit tile; the feet sit near its bottom.
constexpr float kPictureWidth = 96;
const Vec2 kAnchor(0.5f, 0.16f);
constexpr float kWalkFrameDelay = 0.05f;
constexpr float kShieldGrowth = 1.3f;
constexpr float kIndicatorZ = 99;
constexpr float kIndicatorLabelZ = 100;
constexpr float kBaseSpeed = 120;
constexpr float kSpeedPerStep = 10;

}  // namespace

BomberPlayer* BomberPlayer::create() {
    auto* player = new BomberPlayer();
    const bool initialised = player->initWithSpriteFrameName(kFirstPicture);
    if (initialised) player->initEntity();
    return createdIfInitialised(player, initialised);
}

void BomberPlayer::initEntity() {
    setAnchorPoint(kAnchor);
    actualDirection = DIR_NONE;
    playerSize = Size(40, 40);
    setScale(kPictureWidth / getContentSize().width);
    initRemainLivesIndicator();
    initAnimationPlayer();
    initShield();
}

void BomberPlayer::initRemainLivesIndicator() {
    const Size frame = getContentSize();
    remainLiveIndicator = Sprite::createWithSpriteFrameName("power_up_life.png");
    if (!remainLiveIndicator) remainLiveIndicator = Sprite::create();
    const float heartWidth = remainLiveIndicator->getContentSize().width;
    if (heartWidth > 0) remainLiveIndicator->setScale(frame.width / 1.5f / 1.6f / heartWidth);
    remainLiveIndicator->setAnchorPoint(Vec2(0.5f, 0));
    remainLiveIndicator->setPosition(frame.width / 2, frame.height + 1);
    remainLiveIndicator->setGlobalZOrder(kIndicatorZ);
    remainLiveIndicator->setVisible(false);
    addChild(remainLiveIndicator);

    remainLiveLabel = TextLabel::createWithTTF("", kFont, heartWidth / 2.1f);
    remainLiveLabel->setColor(Color3B{0, 0, 0});
    const Size heart = remainLiveIndicator->getContentSize();
    remainLiveLabel->setPosition(heart.width / 2, heart.height / 2);
    remainLiveLabel->setGlobalZOrder(kIndicatorLabelZ);
    remainLiveIndicator->addChild(remainLiveLabel);
}

void BomberPlayer::initAnimationPlayer() {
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
        shieldSprite->setScale(kShieldGrowth * frame.width / shield.width, kShieldGrowth * frame.height / shield.height);
    }
    shieldSprite->setPosition(frame.width / 2, frame.height / 2);
    shieldSprite->setVisible(false);
    addChild(shieldSprite);
}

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
    actualDirection = DIR_NONE;
    playerRunningStatus = false;
}

void BomberPlayer::updateGlobalZOder() {
    const int row = static_cast<int>(getPositionY() / GameUtility::kTileSize);
    const float z = static_cast<float>(GameUtility::getInstance()->getTitleGlobalZOderByRowIndex(row) + 1);
    setGlobalZOrder(z);
    shieldSprite->setGlobalZOrder(z);
}

void BomberPlayer::setBomberPlayerSpeedByStep(int step) {
    if (step < 1) return;
    bomberPlayerSpeed = kBaseSpeed + kSpeedPerStep * static_cast<float>(step - 1);
}

void BomberPlayer::activateShield() {
    shieldSprite->setVisible(true);
    shieldSprite->setGlobalZOrder(getGlobalZOrder());
}

void BomberPlayer::deactivateShield() { shieldSprite->setVisible(false); }

Rect BomberPlayer::getSmallBomberPlayerRect() const {
    const float side = playerSize.width;
    return Rect(getPositionX() - side / 6, getPositionY() - side / 6, side / 3, side / 3);
}
