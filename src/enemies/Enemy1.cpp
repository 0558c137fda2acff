/*
 * Builds the type 0 enemy and moves it by the shared crossing walk, which needs no player, until
 * death.
 */
#include "src/enemies/Enemy1.h"

namespace {

constexpr int kType = 0;

}  // namespace

Enemy1* Enemy1::create() { return createOfType(new Enemy1(), kType); }

void Enemy1::initEntity() { initOrdinaryEnemy(); }

void Enemy1::enemyMove(float dt, TileGrid& board, BomberPlayer*) {
    if (getEnemyDeadStatus()) return;
    randomMovingByTurningAtCrossing(dt, board);
}
