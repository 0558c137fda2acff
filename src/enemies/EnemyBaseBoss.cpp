#include "src/enemies/EnemyBaseBoss.h"

#include <algorithm>
#include <string>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "src/board/BoardGrid.h"
#include "src/board/Environment.h"
#include "src/board/FrameAnimation.h"
#include "src/board/GameUtility.h"
#include "src/enemies/BulletPools.h"
#include "src/enemies/EnemyBaseBullet.h"
#include "src/player/BomberPlayer.h"

using namespace engine;

namespace {

constexpr int kAttackFrames = 12;
constexpr float kAttackFrameDelay = 0.04f;
constexpr float kWindUpTime = 1.0f;
constexpr int kBulletsPerBoss = 5;
// A bullet is in use at most while it crosses the widest board (50 tiles at
// 300 a second, 6.7 s) and bursts (0.6 s at most), and a boss fires at most
// once a second (its wind-up), so no more of its bullets are in use at once.
constexpr int kMostBulletsInUse = 8;
using BoardGrid::kTile;

}  // namespace

EnemyBaseBoss* EnemyBaseBoss::create(int type, EnemySurroundings surroundings) {
    return createOfType(new EnemyBaseBoss(std::move(surroundings)), type);
}

void EnemyBaseBoss::initEntity() {
    initCommonParts();
    initHealthBar();
    initWalkAnimations();
    initAttackAnimation();
    applyLookSize();
    attachDistance = kind().gun->range;
    addBulletsToPool();
}

// The wind-up, the attack's frames and the shot, made with the boss and run
// again at every attack.
void EnemyBaseBoss::initAttackAnimation() {
    const std::string prefix = std::string(kind().look.name) + "_Attack_";
    attackAnimation = FrameAnimation::once(prefix, kAttackFrames, kAttackFrameDelay);
    std::vector<FiniteTimeAction*> steps{DelayTime::create(kWindUpTime)};
    if (attackAnimation) steps.push_back(attackAnimation.get());
    steps.push_back(CallFunc::create([this]() { releaseBullet(attackDirection); }));
    attackSteps = Sequence::create(steps);
}

void EnemyBaseBoss::addBulletsToPool() const {
    getSurroundings().bullets->initBossBullets(kind().gun->bulletKind, kBulletsPerBoss);
    getSurroundings().bullets->reserveBossBullets(kind().gun->bulletKind, kMostBulletsInUse - kBulletsPerBoss);
}

EnemyBaseBullet* EnemyBaseBoss::takeBulletFromPool() const {
    return getSurroundings().bullets->getBossBullet(kind().gun->bulletKind);
}

void EnemyBaseBoss::enemyMove(float dt, TileGrid& board, BomberPlayer* player) {
    if (getEnemyDeadStatus()) return;
    moveByKind(dt, board, player);
    useGun(dt, board, player);
}

void EnemyBaseBoss::useGun(float dt, TileGrid& board, BomberPlayer* player) {
    attackDetect(board, player);
    bulletMoveCommand(dt, board, player);
}

// ---- the line of fire ----

// Neither the boss's tile nor the player's is looked at, so a player on the
// next tile is always in the line of fire.
void EnemyBaseBoss::attackDetect(TileGrid& board, BomberPlayer* player) {
    if (attackingStatus) return;
    if (getPosition().distance(player->getPosition()) > attachDistance) return;
    const Cell boss = BoardGrid::cellOf(getPosition());
    const Cell target = BoardGrid::cellOf(player->getPosition());
    const int bc = boss.column;
    const int br = boss.row;
    const int pc = target.column;
    const int pr = target.row;
    if (br == pr) {
        if (bc < pc && isFireLineClear(board, boss, Direction::Right, pc - bc - 1)) attack(Direction::Right);
        if (bc > pc && isFireLineClear(board, boss, Direction::Left, bc - pc - 1)) attack(Direction::Left);
        return;
    }
    if (bc != pc) return;
    if (br < pr && isFireLineClear(board, boss, Direction::Up, pr - br - 1)) attack(Direction::Up);
    if (br > pr && isFireLineClear(board, boss, Direction::Down, br - pr - 1)) attack(Direction::Down);
}

bool EnemyBaseBoss::isFireLineClear(const TileGrid& board, Cell from, Direction direction, int between) const {
    const GameUtility* utility = getSurroundings().board;
    Cell cell = from;
    for (int i = 1; i <= between; ++i) {
        cell = neighbour(cell, direction);
        if (!board[cell.column][cell.row]->getExplosionThroughEnableStatus()) return false;
        if (utility->isPosBombAlreadyUsedByIndex(cell)) return false;
    }
    return true;
}

// ---- attacking and firing ----

void EnemyBaseBoss::attack(Direction direction) {
    setEnemyRun(false);
    attackingStatus = true;
    stopAllActions();
    attackDirection = direction;
    if (attackSteps) runAction(attackSteps.get());
}

void EnemyBaseBoss::releaseBullet(Direction direction) {
    EnemyBaseBullet* bullet = takeBulletFromPool();
    if (bullet) {
        bullet->setVisible(true);
        bullet->setPosition(BoardGrid::centreOf(BoardGrid::cellOf(getPosition())));
        bullet->setBulletDirection(direction);
        bullet->setRunStatus(true);
        bullet->updateGlobalZOrder();
        activeBullets.push_back(bullet);
    }
    attackingStatus = false;
    setEnemyRun(true);
    setAnimationDirection(Direction::None);
}

// ---- the bullets in flight ----

void EnemyBaseBoss::bulletMoveCommand(float dt, TileGrid& board, BomberPlayer* player) {
    for (EnemyBaseBullet* bullet : activeBullets) {
        if (bullet->isVisible() && bullet->getRunStatus()) moveBullet(bullet, dt, board, player);
    }
    for (EnemyBaseBullet* burst : explodedBullets) {
        activeBullets.erase(std::remove(activeBullets.begin(), activeBullets.end(), burst), activeBullets.end());
    }
    explodedBullets.clear();
}

void EnemyBaseBoss::moveBullet(EnemyBaseBullet* bullet, float dt, TileGrid& board, BomberPlayer* player) {
    if (!bullet->getRunStatus()) return;
    if (isBulletStopped(bullet, board, player)) {
        bullet->bulletExplode();
        explodedBullets.push_back(bullet);
    } else {
        flyBullet(bullet, dt);
    }
    bullet->updateGlobalZOrder();
}

// Every test runs, whatever the others found: a bullet that reaches the
// player as it meets a tile both kills and bursts, and one that meets a bomb
// sets it off.
bool EnemyBaseBoss::isBulletStopped(EnemyBaseBullet* bullet, TileGrid& board, BomberPlayer* player) const {
    const Direction direction = bullet->getBulletDirection();
    const bool inBlast = getSurroundings().isInBlast(bullet->getBulletRect());
    const bool atTile = bullet->isEnemyBulletCollidedTile(direction, board);
    const bool atBomb = bullet->isEnemyBulletCollidedBomb(direction);
    const bool atPlayer = bullet->isEnemyBulletCollidedPlayer(direction, player);
    return inBlast || atTile || atBomb || atPlayer;
}

void EnemyBaseBoss::flyBullet(EnemyBaseBullet* bullet, float dt) {
    const float distance = bullet->getBulletSpeed() * dt;
    Vec2 position = bullet->getPosition();
    switch (bullet->getBulletDirection()) {
    case Direction::Right: position.x += distance; break;
    case Direction::Up: position.y += distance; break;
    case Direction::Left: position.x -= distance; break;
    case Direction::Down: position.y -= distance; break;
    case Direction::None: break;
    }
    bullet->setPosition(position);
}
