/*
 * Runs the boss of type 23: each move of a living one is a chase step followed by its gun.
 */
#include "src/enemies/EnemyBoss4.h"

namespace {

constexpr int kType = 23;

}  // namespace

EnemyBoss4* EnemyBoss4::create() { return createOfType(new EnemyBoss4(), kType); }

void EnemyBoss4::initEntity() { initBoss(); }

void EnemyBoss4::enemyMove(float dt, TileGrid& board, BomberPlayer* player) {
    if (getEnemyDeadStatus()) return;
    chasePlayer(dt, board, player);
    useGun(dt, board, player);
}
