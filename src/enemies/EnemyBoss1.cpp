/*
 * Runs the boss of type 20: while alive it wanders first, then aims and moves its bullets from its
 * new position.
 */
#include "src/enemies/EnemyBoss1.h"

namespace {

constexpr int kType = 20;

}  // namespace

EnemyBoss1* EnemyBoss1::create() { return createOfType(new EnemyBoss1(), kType); }

void EnemyBoss1::initEntity() { initBoss(); }

void EnemyBoss1::enemyMove(float dt, TileGrid& board, BomberPlayer* player) {
    if (getEnemyDeadStatus()) return;
    randomMovingByTurningAtRandomDistance(dt, board);
    useGun(dt, board, player);
}
