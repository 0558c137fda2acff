/*
 * Gives bullet kind 1 its own class, overriding only setup and the burst's end.
 */
#pragma once

#include "src/enemies/EnemyBaseBullet.h"

// The bullet of EnemyBoss1.
class EnemyBoss1_Bullet : public EnemyBaseBullet {
public:
    static EnemyBoss1_Bullet* create();
    void initEntity() override;
    void finishExplode() override;

private:
    EnemyBoss1_Bullet() = default;
};
