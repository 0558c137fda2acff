/*
 * Gives bullet kind 3 its own class, overriding only setup and the burst's end.
 */
#pragma once

#include "src/enemies/EnemyBaseBullet.h"

// The bullet of EnemyBoss3.
class EnemyBoss3_Bullet : public EnemyBaseBullet {
public:
    static EnemyBoss3_Bullet* create();
    void initEntity() override;
    void finishExplode() override;

private:
    EnemyBoss3_Bullet() = default;
};
