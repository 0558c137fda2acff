/*
 * Makes the bullet of kind 1, leaving setup and the burst's end to shared helpers.
 */
#include "src/enemies/EnemyBoss1_Bullet.h"

namespace {

constexpr int kKind = 1;

}  // namespace

EnemyBoss1_Bullet* EnemyBoss1_Bullet::create() { return createOfKind(new EnemyBoss1_Bullet(), kKind); }

void EnemyBoss1_Bullet::initEntity() { initBulletOfKind(); }

void EnemyBoss1_Bullet::finishExplode() { finishKindExplode(); }
