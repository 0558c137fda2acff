/*
 * Runs an enemy of type 6, whose every move is the shared straight-line charge, skipped once it is
 * dead.
 */
#include "src/enemies/Enemy7.h"

namespace {

constexpr int kType = 6;

}  // namespace

Enemy7* Enemy7::create() { return createOfType(new Enemy7(), kType); }

void Enemy7::initEntity() { initOrdinaryEnemy(); }

void Enemy7::enemyMove(float dt, TileGrid& board, BomberPlayer* player) {
    if (getEnemyDeadStatus()) return;
    chasePlayerStraightIdle(dt, board, player);
}
