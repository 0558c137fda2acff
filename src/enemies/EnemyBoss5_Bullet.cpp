/*
 * Makes the bullet of kind 5, leaving setup and the burst's end to shared helpers.
 */
#include "src/enemies/EnemyBoss5_Bullet.h"

namespace {

constexpr int kKind = 5;

}  // namespace

EnemyBoss5_Bullet* EnemyBoss5_Bullet::create() { return createOfKind(new EnemyBoss5_Bullet(), kKind); }

void EnemyBoss5_Bullet::initEntity() { initBulletOfKind(); }

void EnemyBoss5_Bullet::finishExplode() { finishKindExplode(); }
