/*
 * Binds type 17 to the common player chase; if its picture is missing, initEntity is never run.
 */
#include "src/enemies/Enemy18.h"

namespace {

constexpr int kType = 17;

}  // namespace

Enemy18* Enemy18::create() { return createOfType(new Enemy18(), kType); }

void Enemy18::initEntity() { initOrdinaryEnemy(); }

void Enemy18::enemyMove(float dt, TileGrid& board, BomberPlayer* player) {
    if (getEnemyDeadStatus()) return;
    chasePlayer(dt, board, player);
}
