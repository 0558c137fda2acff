/*
 * Runs an enemy of type 5 that chases the player while alive; its heart is rescaled after the
 * ordinary setup, and only if there is one.
 */
#include "src/enemies/Enemy6.h"

using engine::Sprite;

namespace {

constexpr int kType = 5;

}  // namespace

Enemy6* Enemy6::create() { return createOfType(new Enemy6(), kType); }

void Enemy6::initEntity() {
    initOrdinaryEnemy();
    // Its heart is drawn smaller than the others'.
    if (Sprite* heart = getRemainLivesIndicator()) heart->setScale(2.0f / 3);
}

void Enemy6::enemyMove(float dt, TileGrid& board, BomberPlayer* player) {
    if (getEnemyDeadStatus()) return;
    chasePlayer(dt, board, player);
}
