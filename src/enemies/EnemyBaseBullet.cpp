#include "src/enemies/EnemyBaseBullet.h"

#include <string>

#include "src/board/FrameAnimation.h"
#include "src/board/GameUtility.h"

using namespace engine;

namespace {

constexpr float kSpeed = 300;
constexpr float kPictureWidth = 96;
constexpr float kLogicalSide = 40;
constexpr float kExplosionFrameDelay = 0.04f;
constexpr int kKinds = 5;
// By boss number 1 to 5.
constexpr int kExplosionFrames[kKinds] = {9, 11, 13, 11, 15};

std::string kindName(int kind) { return "EnemyBoss" + std::to_string(kind) + "_Bullet"; }

}  // namespace

bool EnemyBaseBullet::initWithKindPicture(int kind) {
    if (kind < 1 || kind > kKinds) return false;
    if (!initWithSpriteFrameName(kindName(kind) + ".png")) return false;
    bulletKind = kind;
    return true;
}

void EnemyBaseBullet::initEntity() { bulletDirection = DIR_NONE; }

void EnemyBaseBullet::initBulletOfKind() {
    EnemyBaseBullet::initEntity();
    bulletSpeed = kSpeed;
    setBulletSize(kPictureWidth / getContentSize().width);
    initAnimation();
}

void EnemyBaseBullet::initAnimation() {
    explodeAnimation = FrameAnimation::once(kindName(bulletKind) + "_Explossion_", kExplosionFrames[bulletKind - 1],
                                            kExplosionFrameDelay);
}

void EnemyBaseBullet::setBulletSize(float scale) { setBulletSize(scale, scale); }

void EnemyBaseBullet::setBulletSize(float scaleX, float scaleY) {
    bulletSize = Size(kLogicalSide, kLogicalSide);
    setScaleX(scaleX);
    setScaleY(scaleY);
}

Rect EnemyBaseBullet::getBulletRect() const {
    const float w = bulletSize.width;
    return Rect(getPositionX() - w / 2, getPositionY() - w / 2, w, bulletSize.height);
}

void EnemyBaseBullet::updateGlobalZOder() {
    const int row = static_cast<int>(getPositionY() / GameUtility::kTileSize);
    setGlobalZOrder(static_cast<float>(GameUtility::getInstance()->getTitleGlobalZOderByRowIndex(row)));
}
