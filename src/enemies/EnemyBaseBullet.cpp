/*
 * Builds a bullet sprite from a kind number, tests what it meets and plays its burst. Creation
 * sets the picture before the entity, because the scale and the explosion depend on the picture's
 * width and the kind. The firing boss moves the bullet and runs the impact tests; bomb and player
 * hits are posted as requests, while a tile hit is only returned. A burst ends in finishExplode,
 * which hides and parks the bullet for its next shot.
 */
#include "src/enemies/EnemyBaseBullet.h"

#include <string>

#include "engine/actions/CallFunc.h"
#include "engine/actions/Sequence.h"
#include "src/board/BoardGrid.h"
#include "src/board/BoardRequests.h"
#include "src/board/DrawOrder.h"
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

}  // namespace

EnemyBaseBullet* EnemyBaseBullet::create(int kind, const GameUtility& board, BoardRequests& requests) {
    auto* bullet = new EnemyBaseBullet(board, requests);
    const bool initialised = bullet->initWithKindPicture(kind);
    if (initialised) bullet->initEntity();
    return createdIfInitialised(bullet, initialised);
}

std::string EnemyBaseBullet::frameOf(int kind) { return kindName(kind) + ".png"; }

bool EnemyBaseBullet::initWithKindPicture(int kind) {
    // The kind less one indexes kExplosionFrames, so anything outside 1 to 5 is refused before it
    // is stored.
    if (kind < 1 || kind > kKinds) return false;
    if (!initWithSpriteFrameName(frameOf(kind))) return false;
    bulletKind = kind;
    return true;
}

void EnemyBaseBullet::initEntity() {
    bulletDirection = Direction::None;
    bulletSpeed = kSpeed;
    // Brings any picture to 96 units wide: one 192 wide gets a scale of 0.5, on both axes.
    setBulletSize(kPictureWidth / getContentSize().width);
    initAnimation();
}

// Made with the bullet, and run again at every burst.
void EnemyBaseBullet::initAnimation() {
    explodeAnimation = FrameAnimation::once(kindName(bulletKind) + "_Explossion_", kExplosionFrames[bulletKind - 1],
                                            kExplosionFrameDelay);
    // Without an animation burstSteps stays null, and bulletExplode then finishes at once.
    if (explodeAnimation) {
        burstSteps = Sequence::create({explodeAnimation.get(), CallFunc::create([this]() { finishExplode(); })});
    }
}

void EnemyBaseBullet::setBulletSize(float scale) { setBulletSize(scale, scale); }

void EnemyBaseBullet::setBulletSize(float scaleX, float scaleY) {
    // The logical size ignores the scale, so hits do not depend on how large the picture is drawn.
    bulletSize = Size(kLogicalSide, kLogicalSide);
    setScaleX(scaleX);
    setScaleY(scaleY);
}

Rect EnemyBaseBullet::getBulletRect() const {
    const float w = bulletSize.width;
    return Rect(getPositionX() - w / 2, getPositionY() - w / 2, w, bulletSize.height);
}

void EnemyBaseBullet::updateGlobalZOrder() { setGlobalZOrder(static_cast<float>(DrawOrder::ofRowAt(getPositionY()))); }

// ---- impacts ----

bool EnemyBaseBullet::isTileAheadReached(Direction direction, Cell& ahead) const {
    if (direction > Direction::Down) return false;
    const float x = getPositionX();
    const float y = getPositionY();
    ahead = neighbour(BoardGrid::cellOf(getPosition()), direction);
    const Vec2 centre = BoardGrid::centreOf(ahead);
    float distance = 0;
    switch (direction) {
    case Direction::Right: distance = centre.x - x; break;
    case Direction::Up: distance = centre.y - y; break;
    case Direction::Left: distance = x - centre.x; break;
    case Direction::Down: distance = y - centre.y; break;
    case Direction::None: break;
    }
    // With 40-unit tiles, a bullet 10 units short of its own tile's centre is 50 from the next
    // one, so not there yet; at the centre it is 40 away and the test passes.
    return distance <= BoardGrid::kTile;
}

// Off the board nothing lets a bullet through.
bool EnemyBaseBullet::isEnemyBulletCollidedTile(Direction direction, const TileGrid& tiles) const {
    Cell ahead;
    if (!isTileAheadReached(direction, ahead)) return false;
    // This must come before the lookup below, which would otherwise index outside the grid.
    if (!BoardGrid::isOnBoard(ahead)) return true;
    return !tiles[ahead.column][ahead.row]->getExplosionThroughEnableStatus();
}

bool EnemyBaseBullet::isEnemyBulletCollidedBomb(Direction direction) const {
    Cell ahead;
    if (!isTileAheadReached(direction, ahead)) return false;
    if (!board.isPosBombAlreadyUsedByIndex(ahead)) return false;
    // The bomb is not touched here; each call that finds one posts another request.
    requests.post({BoardRequests::Request::Kind::BulletHitsBomb, ahead});
    return true;
}

bool EnemyBaseBullet::isEnemyBulletCollidedPlayer(Direction, const BomberPlayer* player) const {
    if (!getBulletRect().intersectsRect(player->getSmallBomberPlayerRect())) return false;
    requests.post({BoardRequests::Request::Kind::HitPlayer, Cell{}});
    return true;
}

// ---- the explosion and the way back into the pool ----

void EnemyBaseBullet::bulletExplode() {
    // Cleared first, so the boss no longer moves or tests the bullet while it bursts.
    runStatus = false;
    stopAllActions();
    if (!burstSteps) {
        finishExplode();
        return;
    }
    runAction(burstSteps.get());
}

void EnemyBaseBullet::finishExplode() {
    // The animation has replaced the picture, so the flying frame is put back before the bullet is
    // used again.
    setSpriteFrame(kindName(bulletKind) + ".png");
    setVisible(false);
    bulletDirection = Direction::None;
    setPosition(kParkingPosition);
}
