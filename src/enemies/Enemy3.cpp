/*
 * Runs an enemy of type 2 that wanders, turning at crossings; its move ignores the player it is
 * given.
 */
#include "src/enemies/Enemy3.h"

namespace {

constexpr int kType = 2;

}  // namespace

Enemy3* Enemy3::create() { return createOfType(new Enemy3(), kType); }

void Enemy3::initEntity() { initOrdinaryEnemy(); }

void Enemy3::enemyMove(float dt, TileGrid& board, BomberPlayer*) {
    if (getEnemyDeadStatus()) return;
    randomMovingByTurningAtCrossing(dt, board);
}
