/*
 * Runs the boss of type 22: while alive it chases the player, then uses its gun from where it
 * stands.
 */
#include "src/enemies/EnemyBoss3.h"

namespace {

constexpr int kType = 22;

}  // namespace

EnemyBoss3* EnemyBoss3::create() { return createOfType(new EnemyBoss3(), kType); }

void EnemyBoss3::initEntity() { initBoss(); }

void EnemyBoss3::enemyMove(float dt, TileGrid& board, BomberPlayer* player) {
    if (getEnemyDeadStatus()) return;
    chasePlayer(dt, board, player);
    useGun(dt, board, player);
}
