/*
 * Runs an enemy of type 19 that chases the player on every move until its dead status is set.
 */
#include "src/enemies/Enemy20.h"

namespace {

constexpr int kType = 19;

}  // namespace

Enemy20* Enemy20::create() { return createOfType(new Enemy20(), kType); }

void Enemy20::initEntity() { initOrdinaryEnemy(); }

void Enemy20::enemyMove(float dt, TileGrid& board, BomberPlayer* player) {
    if (getEnemyDeadStatus()) return;
    chasePlayer(dt, board, player);
}
