/*
 * Ties type 11 to the inherited chase; creation runs initEntity only if the type's first picture
 * loads.
 */
#include "src/enemies/Enemy12.h"

namespace {

constexpr int kType = 11;

}  // namespace

Enemy12* Enemy12::create() { return createOfType(new Enemy12(), kType); }

void Enemy12::initEntity() { initOrdinaryEnemy(); }

void Enemy12::enemyMove(float dt, TileGrid& board, BomberPlayer* player) {
    if (getEnemyDeadStatus()) return;
    chasePlayer(dt, board, player);
}
