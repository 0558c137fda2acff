/*
 * Runs an enemy of type 8 that hands each move to the shared chase unless it is dead.
 */
#include "src/enemies/Enemy9.h"

namespace {

constexpr int kType = 8;

}  // namespace

Enemy9* Enemy9::create() { return createOfType(new Enemy9(), kType); }

void Enemy9::initEntity() { initOrdinaryEnemy(); }

void Enemy9::enemyMove(float dt, TileGrid& board, BomberPlayer* player) {
    if (getEnemyDeadStatus()) return;
    chasePlayer(dt, board, player);
}
