/*
 * Builds the type 1 enemy, which ignores the player and takes the shared crossing walk until it is
 * dead.
 */
#include "src/enemies/Enemy2.h"

namespace {

constexpr int kType = 1;

}  // namespace

Enemy2* Enemy2::create() { return createOfType(new Enemy2(), kType); }

void Enemy2::initEntity() { initOrdinaryEnemy(); }

void Enemy2::enemyMove(float dt, TileGrid& board, BomberPlayer*) {
    if (getEnemyDeadStatus()) return;
    randomMovingByTurningAtCrossing(dt, board);
}
