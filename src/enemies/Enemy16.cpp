/*
 * Supplies type 15 with its creation and per-frame chase; a dead enemy returns before any chasing
 * is done.
 */
#include "src/enemies/Enemy16.h"

namespace {

constexpr int kType = 15;

}  // namespace

Enemy16* Enemy16::create() { return createOfType(new Enemy16(), kType); }

void Enemy16::initEntity() { initOrdinaryEnemy(); }

void Enemy16::enemyMove(float dt, TileGrid& board, BomberPlayer* player) {
    if (getEnemyDeadStatus()) return;
    chasePlayer(dt, board, player);
}
