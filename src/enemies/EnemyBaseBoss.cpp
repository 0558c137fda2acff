#include "src/enemies/EnemyBaseBoss.h"

#include <string>

#include "src/board/FrameAnimation.h"
#include "src/board/GameUtility.h"
#include "src/enemies/EnemyLooks.h"

using namespace engine;

namespace {

constexpr int kAttackFrames = 12;
constexpr float kAttackFrameDelay = 0.04f;
constexpr int kBulletsPerBoss = 5;

// By boss number 1 to 5.
struct BossGun {
    float attachDistance;
    float chaseRadius;  // 0 keeps the ability table's
    bool walksThroughBreakables;
};

constexpr BossGun kGuns[] = {
    {280, 0, false}, {320, 0, false}, {320, 400, false}, {360, 400, false}, {360, 400, true},
};

}  // namespace

void EnemyBaseBoss::initEntity() {
    BaseEnemy::initEntity();
    initHealthBar();
}

void EnemyBaseBoss::initBoss() {
    EnemyBaseBoss::initEntity();
    initWalkAnimations();
    initAttackAnimation();
    applyLookSize();
    const BossGun& gun = kGuns[getEnemyType() - kBossTypeFirst];
    attachDistance = gun.attachDistance;
    if (gun.chaseRadius > 0) setChaseRadius(gun.chaseRadius);
    if (gun.walksThroughBreakables) addEnableThroughCode(1);
    addBulletsToPool();
}

void EnemyBaseBoss::initAttackAnimation() {
    const std::string prefix = std::string(EnemyLooks::ofType(getEnemyType()).name) + "_Attack_";
    attackAnimation = FrameAnimation::once(prefix, kAttackFrames, kAttackFrameDelay);
}

void EnemyBaseBoss::addBulletsToPool() const {
    GameUtility* utility = GameUtility::getInstance();
    switch (getEnemyType() - kBossTypeFirst + 1) {
    case 1: utility->initEnemyBoss1_Bullet(kBulletsPerBoss); break;
    case 2: utility->initEnemyBoss2_Bullet(kBulletsPerBoss); break;
    case 3: utility->initEnemyBoss3_Bullet(kBulletsPerBoss); break;
    case 4: utility->initEnemyBoss4_Bullet(kBulletsPerBoss); break;
    case 5: utility->initEnemyBoss5_Bullet(kBulletsPerBoss); break;
    default: break;
    }
}
