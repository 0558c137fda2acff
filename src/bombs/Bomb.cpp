#include "src/bombs/Bomb.h"

#include <string>

#include "src/board/FrameAnimation.h"
#include "src/board/GameUtility.h"
#include "src/board/ParkingPosition.h"

using namespace engine;

namespace {

constexpr const char* kFirstFrame = "bomb_1.png";
constexpr int kFuseFrames = 3;
constexpr float kFuseFrameDelay = 0.2f;
constexpr float kBombSide = 40;

}  // namespace

Bomb* Bomb::create() {
    auto* bomb = new Bomb();
    const bool initialised = bomb->init();
    if (initialised) bomb->initEntity();
    return createdIfInitialised(bomb, initialised);
}

void Bomb::initEntity() {
    bombSprite = Sprite::createWithSpriteFrameName(kFirstFrame);
    if (!bombSprite) bombSprite = Sprite::create();
    addChild(bombSprite);
    setPosition(kParkingPosition);
    setVisible(false);
    bombDirection = DIR_NONE;
    bombSize = Size(kBombSide, kBombSide);
    const float frameWidth = bombSprite->getContentSize().width;
    if (frameWidth > 0) bombSprite->setScale(kBombSide / frameWidth);
    initBombAnimation();
}

void Bomb::initBombAnimation() { bombAnimation = FrameAnimation::looping("bomb_", kFuseFrames, kFuseFrameDelay); }

void Bomb::animate() {
    if (!bombAnimation) return;
    bombSprite->stopAction(bombAnimation.get());
    bombSprite->runAction(bombAnimation.get());
}

void Bomb::setBombSize(float scale) { setBombSize(scale, scale); }

void Bomb::setBombSize(float scaleX, float scaleY) {
    bombSize = Size(kBombSide, kBombSide);
    bombSprite->setScaleX(scaleX);
    bombSprite->setScaleY(scaleY);
}

Rect Bomb::getBombRect() const {
    const float width = bombSize.width;
    return Rect(getPositionX() - width / 2, getPositionY() - width / 2, width, bombSize.height);
}

Size Bomb::getBombOrigSize() const { return bombSprite->getContentSize(); }

void Bomb::setBombGlobalZOder(float z) { bombSprite->setGlobalZOrder(z); }

int Bomb::getBombGlobalZOder() const { return static_cast<int>(bombSprite->getGlobalZOrder()); }

void Bomb::updateGlobalZOder() {
    const int row = static_cast<int>(getPositionY() / GameUtility::kTileSize);
    setBombGlobalZOder(static_cast<float>(GameUtility::getInstance()->getTitleGlobalZOderByRowIndex(row)));
}
