/*
 * Makes the bullet of kind 2, leaving setup and the burst's end to shared helpers.
 */
#include "src/enemies/EnemyBoss2_Bullet.h"

namespace {

constexpr int kKind = 2;

}  // namespace

EnemyBoss2_Bullet* EnemyBoss2_Bullet::create() { return createOfKind(new EnemyBoss2_Bullet(), kKind); }

void EnemyBoss2_Bullet::initEntity() { initBulletOfKind(); }

void EnemyBoss2_Bullet::finishExplode() { finishKindExplode(); }
