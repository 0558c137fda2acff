/*
 * Runs an enemy of type 7 that is set up as an ordinary enemy and charges in straight lines while
 * alive.
 */
#include "src/enemies/Enemy8.h"

namespace {

constexpr int kType = 7;

}  // namespace

Enemy8* Enemy8::create() { return createOfType(new Enemy8(), kType); }

void Enemy8::initEntity() { initOrdinaryEnemy(); }

void Enemy8::enemyMove(float dt, TileGrid& board, BomberPlayer* player) {
    if (getEnemyDeadStatus()) return;
    chasePlayerStraightIdle(dt, board, player);
}
