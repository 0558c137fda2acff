/*
 * Runs an enemy of type 4, with ordinary setup and the shared straight-line charge as its move
 * while alive.
 */
#include "src/enemies/Enemy5.h"

namespace {

constexpr int kType = 4;

}  // namespace

Enemy5* Enemy5::create() { return createOfType(new Enemy5(), kType); }

void Enemy5::initEntity() { initOrdinaryEnemy(); }

void Enemy5::enemyMove(float dt, TileGrid& board, BomberPlayer* player) {
    if (getEnemyDeadStatus()) return;
    chasePlayerStraightIdle(dt, board, player);
}
