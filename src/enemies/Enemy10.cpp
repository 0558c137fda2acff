/*
 * Builds the type 9 enemy, whose every move is the shared player chase until its dead status is
 * set.
 */
#include "src/enemies/Enemy10.h"

namespace {

constexpr int kType = 9;

}  // namespace

Enemy10* Enemy10::create() { return createOfType(new Enemy10(), kType); }

void Enemy10::initEntity() { initOrdinaryEnemy(); }

void Enemy10::enemyMove(float dt, TileGrid& board, BomberPlayer* player) {
    if (getEnemyDeadStatus()) return;
    chasePlayer(dt, board, player);
}
