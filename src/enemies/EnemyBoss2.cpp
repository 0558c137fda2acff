/*
 * Runs the boss of type 21: while alive it wanders, turning at crossings, and uses its gun after
 * each step.
 */
#include "src/enemies/EnemyBoss2.h"

namespace {

constexpr int kType = 21;

}  // namespace

EnemyBoss2* EnemyBoss2::create() { return createOfType(new EnemyBoss2(), kType); }

void EnemyBoss2::initEntity() { initBoss(); }

void EnemyBoss2::enemyMove(float dt, TileGrid& board, BomberPlayer* player) {
    if (getEnemyDeadStatus()) return;
    randomMovingByTurningAtCrossing(dt, board);
    useGun(dt, board, player);
}
