/*
 * Makes the type 14 enemy, which spends each frame on the base class chase while it is not dead.
 */
#include "src/enemies/Enemy15.h"

namespace {

constexpr int kType = 14;

}  // namespace

Enemy15* Enemy15::create() { return createOfType(new Enemy15(), kType); }

void Enemy15::initEntity() { initOrdinaryEnemy(); }

void Enemy15::enemyMove(float dt, TileGrid& board, BomberPlayer* player) {
    if (getEnemyDeadStatus()) return;
    chasePlayer(dt, board, player);
}
