/*
 * Connects type 13 with the base class chase, which a dead enemy no longer reaches.
 */
#include "src/enemies/Enemy14.h"

namespace {

constexpr int kType = 13;

}  // namespace

Enemy14* Enemy14::create() { return createOfType(new Enemy14(), kType); }

// Runs from createOfType, after the picture is set.
void Enemy14::initEntity() { initOrdinaryEnemy(); }

void Enemy14::enemyMove(float dt, TileGrid& board, BomberPlayer* player) {
    if (getEnemyDeadStatus()) return;
    chasePlayer(dt, board, player);
}
