/*
 * Builds the type 18 enemy and passes the player to the inherited chase each frame while it is not
 * dead.
 */
#include "src/enemies/Enemy19.h"

namespace {

constexpr int kType = 18;

}  // namespace

Enemy19* Enemy19::create() { return createOfType(new Enemy19(), kType); }

void Enemy19::initEntity() { initOrdinaryEnemy(); }

void Enemy19::enemyMove(float dt, TileGrid& board, BomberPlayer* player) {
    if (getEnemyDeadStatus()) return;
    chasePlayer(dt, board, player);
}
