/*
 * Makes the bullet of kind 3, leaving setup and the burst's end to shared helpers.
 */
#include "src/enemies/EnemyBoss3_Bullet.h"

namespace {

constexpr int kKind = 3;

}  // namespace

EnemyBoss3_Bullet* EnemyBoss3_Bullet::create() { return createOfKind(new EnemyBoss3_Bullet(), kKind); }

void EnemyBoss3_Bullet::initEntity() { initBulletOfKind(); }

void EnemyBoss3_Bullet::finishExplode() { finishKindExplode(); }
