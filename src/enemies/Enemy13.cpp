/*
 * Creates the type 12 enemy and forwards its frames to the common chase, stopping once it is dead.
 */
#include "src/enemies/Enemy13.h"

namespace {

constexpr int kType = 12;

}  // namespace

Enemy13* Enemy13::create() { return createOfType(new Enemy13(), kType); }

void Enemy13::initEntity() { initOrdinaryEnemy(); }

void Enemy13::enemyMove(float dt, TileGrid& board, BomberPlayer* player) {
    if (getEnemyDeadStatus()) return;
    chasePlayer(dt, board, player);
}
