/*
 * Runs the boss of type 24: while alive it takes its chase step before the gun looks for a target.
 */
#include "src/enemies/EnemyBoss5.h"

namespace {

constexpr int kType = 24;

}  // namespace

EnemyBoss5* EnemyBoss5::create() { return createOfType(new EnemyBoss5(), kType); }

void EnemyBoss5::initEntity() { initBoss(); }

void EnemyBoss5::enemyMove(float dt, TileGrid& board, BomberPlayer* player) {
    if (getEnemyDeadStatus()) return;
    chasePlayer(dt, board, player);
    useGun(dt, board, player);
}
