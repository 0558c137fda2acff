/*
 * Sets up the type 10 enemy and hands each frame to the inherited chase unless it is already dead.
 */
#include "src/enemies/Enemy11.h"

namespace {

constexpr int kType = 10;

}  // namespace

Enemy11* Enemy11::create() { return createOfType(new Enemy11(), kType); }

void Enemy11::initEntity() { initOrdinaryEnemy(); }

void Enemy11::enemyMove(float dt, TileGrid& board, BomberPlayer* player) {
    if (getEnemyDeadStatus()) return;
    chasePlayer(dt, board, player);
}
