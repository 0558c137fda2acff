/*
 * Makes the bullet of kind 4, leaving setup and the burst's end to shared helpers.
 */
#include "src/enemies/EnemyBoss4_Bullet.h"

namespace {

constexpr int kKind = 4;

}  // namespace

EnemyBoss4_Bullet* EnemyBoss4_Bullet::create() { return createOfKind(new EnemyBoss4_Bullet(), kKind); }

void EnemyBoss4_Bullet::initEntity() { initBulletOfKind(); }

void EnemyBoss4_Bullet::finishExplode() { finishKindExplode(); }
