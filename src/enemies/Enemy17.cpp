/*
 * Creates the type 16 enemy and leaves its movement to the shared chase until the dead status is
 * set.
 */
#include "src/enemies/Enemy17.h"

namespace {

constexpr int kType = 16;

}  // namespace

Enemy17* Enemy17::create() { return createOfType(new Enemy17(), kType); }

void Enemy17::initEntity() { initOrdinaryEnemy(); }

void Enemy17::enemyMove(float dt, TileGrid& board, BomberPlayer* player) {
    if (getEnemyDeadStatus()) return;
    chasePlayer(dt, board, player);
}
