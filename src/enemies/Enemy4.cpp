/*
 * Runs an enemy of type 3 that uses the shared idle-then-charge move and stops moving once it is
 * dead.
 */
#include "src/enemies/Enemy4.h"

namespace {

constexpr int kType = 3;

}  // namespace

Enemy4* Enemy4::create() { return createOfType(new Enemy4(), kType); }

void Enemy4::initEntity() { initOrdinaryEnemy(); }

void Enemy4::enemyMove(float dt, TileGrid& board, BomberPlayer* player) {
    if (getEnemyDeadStatus()) return;
    chasePlayerStraightIdle(dt, board, player);
}
