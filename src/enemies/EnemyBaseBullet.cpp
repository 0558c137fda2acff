#include "src/enemies/EnemyBaseBullet.h"

#include <string>

#include "engine/actions/CallFunc.h"
#include "engine/actions/Sequence.h"
#include "src/board/BoardGrid.h"
#include "src/board/BoardRequests.h"
#include "src/board/Environment.h"
#include "src/board/FrameAnimation.h"
#include "src/board/GameUtility.h"
#include "src/board/ParkingPosition.h"
#include "src/player/BomberPlayer.h"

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

float tileCentreOf(int index) { return kLogicalSide * static_cast<float>(index) + kLogicalSide / 2; }

}  // namespace

EnemyBaseBullet* EnemyBaseBullet::create(int kind, const GameUtility& board, BoardRequests& requests) {
    auto* bullet = new EnemyBaseBullet(board, requests);
    const bool initialised = bullet->initWithKindPicture(kind);
    if (initialised) bullet->initEntity();
    return createdIfInitialised(bullet, initialised);
}

bool EnemyBaseBullet::initWithKindPicture(int kind) {
    if (kind < 1 || kind > kKinds) return false;
    if (!initWithSpriteFrameName(kindName(kind) + ".png")) return false;
    bulletKind = kind;
    return true;
}

void EnemyBaseBullet::initEntity() {
    bulletDirection = Direction::None;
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

void EnemyBaseBullet::updateGlobalZOrder() {
    const int row = BoardGrid::indexOf(getPositionY());
    setGlobalZOrder(static_cast<float>(board.getTileGlobalZOrderByRowIndex(row)));
}

// ---- impacts ----

bool EnemyBaseBullet::isTileAheadReached(Direction direction, int& column, int& row) const {
    if (direction > Direction::Down) return false;
    const float x = getPositionX();
    const float y = getPositionY();
    column = static_cast<int>(x / kLogicalSide);
    row = static_cast<int>(y / kLogicalSide);
    float ahead = 0;
    switch (direction) {
    case Direction::Right: ahead = tileCentreOf(++column) - x; break;
    case Direction::Up: ahead = tileCentreOf(++row) - y; break;
    case Direction::Left: ahead = x - tileCentreOf(--column); break;
    case Direction::Down: ahead = y - tileCentreOf(--row); break;
    case Direction::None: break;
    }
    return ahead <= kLogicalSide;
}

// Off the board nothing lets a bullet through.
bool EnemyBaseBullet::isEnemyBulletCollidedTile(Direction direction, const TileGrid& tiles) const {
    int column = 0;
    int row = 0;
    if (!isTileAheadReached(direction, column, row)) return false;
    if (!BoardGrid::isOnBoard({column, row})) return true;
    return !tiles[column][row]->getExplosionThroughEnableStatus();
}

bool EnemyBaseBullet::isEnemyBulletCollidedBomb(Direction direction) const {
    int column = 0;
    int row = 0;
    if (!isTileAheadReached(direction, column, row)) return false;
    if (!board.isPosBombAlreadyUsedByIndex(column, row)) return false;
    requests.post({BoardRequests::Request::Kind::BulletHitsBomb, Vec2(static_cast<float>(column), static_cast<float>(row))});
    return true;
}

bool EnemyBaseBullet::isEnemyBulletCollidedPlayer(Direction, const BomberPlayer* player) const {
    if (!getBulletRect().intersectsRect(player->getSmallBomberPlayerRect())) return false;
    requests.post({BoardRequests::Request::Kind::HitPlayer, Vec2()});
    return true;
}

// ---- the explosion and the way back into the pool ----

void EnemyBaseBullet::bulletExplode() {
    runStatus = false;
    stopAllActions();
    if (!explodeAnimation) {
        finishExplode();
        return;
    }
    runAction(Sequence::create({explodeAnimation.get(), CallFunc::create([this]() { finishExplode(); })}));
}

void EnemyBaseBullet::finishExplode() {
    setSpriteFrame(kindName(bulletKind) + ".png");
    setVisible(false);
    bulletDirection = Direction::None;
    setPosition(kParkingPosition);
}
